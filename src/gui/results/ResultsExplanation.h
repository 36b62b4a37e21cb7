#pragma once

#include "explain/ModelParameters.h"
#include "resulttables/ResultTables.h"

#include <QObject>
#include <QString>

#include <array>

class QFrame;
class QLabel;
struct ScenarioInputs;
struct ScenarioRecord;

// What the results page says in words beside its figures: what limits the clinic, how long a
// vaccinated family spends in it, and the units of the tables whose captions give none.
class ResultsExplanation final : public QObject
{
    Q_OBJECT

public:
    using Frames = std::array<QFrame *, ResultTables::Count>;
    struct Figures
    {
        QLabel *maxPeople;
        QLabel *staffUsed;
        QLabel *staffAvailable;
    };

    // frames: the result tabs' frames, People Treated first.
    ResultsExplanation(const Frames &frames, const Figures &figures, QObject *parent);

    // dataFileName: the data file the record came from; the model's parameters lie beside it.
    void show(const ScenarioRecord &record, const ScenarioInputs &inputs, const QString &dataFileName);
    void clear();

private:
    void addUnitNotes(const Frames &frames);
    const ModelParameters &parametersBeside(const QString &dataFileName);

    Figures m_figures;
    QLabel *m_limit = nullptr;
    QLabel *m_doorToDoor = nullptr;
    QString m_parametersFile;
    ModelParameters m_parameters;
};
