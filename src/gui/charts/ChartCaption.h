#pragma once

#include <QString>

class QDate;
struct ScenarioInputs;

// The line under a copied or saved picture of the charts: once pasted into a document, the
// picture no longer stands beside the scenario and the status bar that explained it.
namespace ChartCaption {

// The staff per shift as the program names scenarios ("1/3/5"), the assumption set as the
// status bar names it ("shipped" or the set's name), and the day.
QString text(const ScenarioInputs &inputs, const QString &assumptions, const QDate &date);

} // namespace ChartCaption
