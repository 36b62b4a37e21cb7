#include "DataSetSize.h"

#include "DataSetWriter.h"
#include "ParameterFile.h"

#include <QLocale>

#include <exception>

namespace DataSetSize {

std::optional<Estimate> of(const QByteArray &parameterText)
{
    try {
        const rostrel::model::ParameterSet read = rostrel::model::parseParameters(parameterText.toStdString(), "parameters");
        // The rows are counted and sampled as the computation will enumerate them.
        return Estimate{rostrel::model::scenarioCount(read.dataSet),
                        rostrel::model::estimatedDataSetBytes(rostrel::model::ClinicModel(read.clinic), read.dataSet)};
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

QString describe(const Estimate &estimate)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return QStringLiteral("%1 %2, about %3")
        .arg(english.toString(qulonglong(estimate.rows)),
             estimate.rows == 1 ? QStringLiteral("row") : QStringLiteral("rows"),
             english.formattedDataSize(qint64(estimate.bytes), 0, QLocale::DataSizeSIFormat));
}

} // namespace DataSetSize
