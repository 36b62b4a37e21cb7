#include "IniRegistryReader.h"

#include <QSettings>
#include <QStringList>

namespace {

// The decimal text of a double word given in decimal or, after 0x, in hexadecimal.
bool readDoubleWord(const QString &data, QString &text)
{
    bool ok = false;
    const bool hex = data.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const uint number = (hex ? data.mid(2) : data).toUInt(&ok, hex ? 16 : 10);
    if (ok)
        text = QString::number(number);
    return ok;
}

} // namespace

IniRegistryReader::IniRegistryReader(QString path)
    : m_path(std::move(path))
{
}

bool IniRegistryReader::keyValue(const QString &keyRoot, const QString &keyName, const QString &subKeyRef,
                                    QString &keyVal) const
{
    keyVal.clear();
    if (keyRoot != localMachine())
        return false;

    // The key is opened for reading only. Asking for write access just to read a value fails
    // for users without administrator rights, and the About box then told them System Info
    // was unavailable. A const QSettings that is never set is never written back.
    const QSettings registry(m_path, QSettings::IniFormat);
    if (registry.status() != QSettings::NoError)
        return false;
    QString key = keyName;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QVariant stored = registry.value(key + QLatin1Char('/') + subKeyRef);
    if (!stored.isValid())
        return false;
    const QString value = stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(QLatin1Char(','))
                                                                     : stored.toString();

    const qsizetype colon = value.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    const QStringView type = QStringView(value).left(colon);
    const QString data = value.mid(colon + 1);
    if (type == QLatin1String("REG_SZ")) {
        keyVal = data;
        return true;
    }
    if (type == QLatin1String("REG_DWORD"))
        return readDoubleWord(data, keyVal);
    // Read, but only text and numbers are passed on.
    return type == QLatin1String("REG_EXPAND_SZ") || type == QLatin1String("REG_BINARY")
        || type == QLatin1String("REG_MULTI_SZ");
}
