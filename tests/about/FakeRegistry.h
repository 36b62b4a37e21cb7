#pragma once

#include "about/RegistryReader.h"

#include <QMap>
#include <QStringList>

// A registry of text values under HKEY_LOCAL_MACHINE, set by the test, that records every
// lookup as "key|value name".
class FakeRegistry final : public RegistryReader
{
public:
    QMap<QString, QString> values; // "key|value name" -> text
    mutable QStringList lookups;

    void set(const QString &keyName, const QString &subKeyRef, const QString &text)
    {
        values.insert(keyName + QLatin1Char('|') + subKeyRef, text);
    }

    bool keyValue(const QString &keyRoot, const QString &keyName, const QString &subKeyRef,
                     QString &keyVal) const override
    {
        const QString key = keyName + QLatin1Char('|') + subKeyRef;
        lookups.append(key);
        keyVal.clear();
        if (keyRoot != localMachine() || !values.contains(key))
            return false;
        keyVal = values.value(key);
        return true;
    }
};
