#include "ClinicDayRun.h"

#include "DataSetWriter.h"

#include <QThread>

#include <exception>

ClinicDayRun::ClinicDayRun(QObject *parent)
    : QObject(parent)
{
}

ClinicDayRun::~ClinicDayRun()
{
    if (m_thread) {
        m_cancel = true;
        m_thread->wait();
    }
}

bool ClinicDayRun::isRunning() const
{
    return m_thread != nullptr;
}

void ClinicDayRun::cancel()
{
    m_cancel = true;
}

void ClinicDayRun::start(const ClinicDayScenario &scenario, const rostrel::model::ClinicDayPlan &plan)
{
    start(scenario, plan, rostrel::model::threadsOfThisMachine());
}

void ClinicDayRun::start(const ClinicDayScenario &scenario, const rostrel::model::ClinicDayPlan &plan, int threads)
{
    if (m_thread)
        return;
    m_cancel = false;
    m_outcome = Outcome::Failed;
    m_result = {};
    m_problems.clear();
    m_failure.clear();
    m_thread.reset(QThread::create([this, scenario, plan, threads] {
        rostrel::model::GenerationControl control;
        control.cancel = &m_cancel;
        // Emitted on the worker thread, delivered queued on the starter's.
        control.progress = [this](std::int64_t done, std::int64_t total) { Q_EMIT progressed(done, total); };
        try {
            m_result = rostrel::model::simulateClinicDay(scenario.clinic, plan, control, threads);
            m_outcome = Outcome::Simulated;
        } catch (const rostrel::model::GenerationCancelled &) {
            m_outcome = Outcome::Cancelled;
        } catch (const rostrel::model::DayPlanError &error) {
            m_problems = error.problems();
            m_outcome = Outcome::Refused;
        } catch (const std::exception &error) {
            m_failure = QString::fromStdString(error.what());
        }
    }));
    connect(m_thread.get(), &QThread::finished, this, &ClinicDayRun::finish);
    m_thread->start();
}

void ClinicDayRun::finish()
{
    m_thread->wait();
    m_thread.reset();
    Q_EMIT finished(m_outcome);
}
