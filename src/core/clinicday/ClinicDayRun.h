#pragma once

#include "ClinicDayResult.h"
#include "ClinicDayScenario.h"
#include "ClinicDaySimulation.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <vector>

class QThread;

// Simulates a clinic day off the caller's thread, so that the window keeps answering while
// the replications run, and can be stopped half-way.
class ClinicDayRun final : public QObject
{
    Q_OBJECT

public:
    // Refused: the plan has problems (see problems()); nothing was simulated.
    enum class Outcome { Simulated, Cancelled, Refused, Failed };
    Q_ENUM(Outcome)

    explicit ClinicDayRun(QObject *parent = nullptr);
    // Stops a simulation still running and waits for its thread.
    ~ClinicDayRun() override;
    Q_DISABLE_COPY_MOVE(ClinicDayRun)

    // One simulation at a time; a start while one runs is ignored. threads: how many
    // replications run at once.
    void start(const ClinicDayScenario &scenario, const rostrel::model::ClinicDayPlan &plan, int threads);
    // As many replications at once as the machine has cores.
    void start(const ClinicDayScenario &scenario, const rostrel::model::ClinicDayPlan &plan);
    void cancel();
    bool isRunning() const;

    // Of the last simulation that finished.
    const rostrel::model::ClinicDayResult &result() const { return m_result; }
    const std::vector<rostrel::model::DayPlanProblem> &problems() const { return m_problems; }
    QString failure() const { return m_failure; }

Q_SIGNALS:
    // Replications done and in all, delivered on the thread that started the simulation.
    void progressed(qint64 done, qint64 total);
    void finished(ClinicDayRun::Outcome outcome);

private:
    void finish();

    std::atomic<bool> m_cancel = false;
    std::unique_ptr<QThread> m_thread;
    // The worker owns these until its thread has finished.
    Outcome m_outcome = Outcome::Failed;
    rostrel::model::ClinicDayResult m_result;
    std::vector<rostrel::model::DayPlanProblem> m_problems;
    QString m_failure;
};
