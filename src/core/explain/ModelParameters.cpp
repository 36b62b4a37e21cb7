#include "ModelParameters.h"

#include "assumptions/AssumptionSet.h"

#include "ParameterFile.h"

#include <QFile>
#include <QFileInfo>

#include <exception>

ModelParameters ModelParameters::fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ModelParameters missing;
        missing.m_problem = QStringLiteral("%1 cannot be read: %2").arg(QFileInfo(path).fileName(), file.errorString());
        return missing;
    }
    return fromText(file.readAll(), QFileInfo(path).fileName());
}

ModelParameters ModelParameters::fromText(const QByteArray &text, const QString &source)
{
    ModelParameters parameters;
    parameters.m_assumptionSetName = AssumptionSet::fromIniFile(text, QString()).name;
    try {
        const rostrel::model::ParameterSet read =
            rostrel::model::parseParameters(text.toStdString(), source.toStdString());
        parameters.m_clinic = read.clinic;
        parameters.m_dataSet = read.dataSet;
    } catch (const std::exception &error) {
        // The model refuses with ParameterError, but nothing it throws may stop the results page.
        parameters.m_problem = QString::fromStdString(error.what());
    }
    return parameters;
}
