#include "AssumptionFile.h"

#include "files/FileOutput.h"

#include "ParameterText.h"

#include <QFile>
#include <QFileInfo>

namespace AssumptionFile {

QString write(const AssumptionSet &set, const QString &path)
{
    return FileOutput::replace(path, set.toIniFile());
}

ReadResult read(const QString &path)
{
    QFile file(path);
    const QString fileName = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("%1 cannot be read: %2").arg(fileName, file.errorString())};
    const AssumptionSet set = AssumptionSet::fromIniFile(file.readAll(), QFileInfo(path).completeBaseName());
    const std::optional<rostrel::model::ParameterProblem> problem =
        rostrel::model::findParameterProblem(set.parameterText.toStdString(), fileName.toStdString());
    if (problem)
        return {std::nullopt, QStringLiteral("%1: %2").arg(fileName, QString::fromStdString(problem->message))};
    return {set, {}};
}

} // namespace AssumptionFile
