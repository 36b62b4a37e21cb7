#include "AssumptionSet.h"

namespace {

const QByteArray kNamePrefix = QByteArrayLiteral("# Assumption set: ");

} // namespace

QByteArray AssumptionSet::toIniFile() const
{
    // A name spanning lines would end the note early; it is one line on screen anyway.
    QString oneLine = name;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return kNamePrefix + oneLine.toUtf8() + '\n' + parameterText;
}

AssumptionSet AssumptionSet::fromIniFile(const QByteArray &file, const QString &fallbackName)
{
    if (!file.startsWith(kNamePrefix))
        return {fallbackName, file};
    const qsizetype lineEnd = file.indexOf('\n');
    const QByteArray nameLine = file.mid(kNamePrefix.size(), lineEnd < 0 ? -1 : lineEnd - kNamePrefix.size());
    return {QString::fromUtf8(nameLine).trimmed(), lineEnd < 0 ? QByteArray() : file.mid(lineEnd + 1)};
}

QString AssumptionSet::shown(const QString &name)
{
    if (name.size() <= ShownNameLength)
        return name;
    return name.left(ShownNameLength - 1) + QChar(0x2026);
}

QString AssumptionSet::shownOrShipped(const QString &name)
{
    return name.isEmpty() ? QStringLiteral("shipped") : shown(name);
}
