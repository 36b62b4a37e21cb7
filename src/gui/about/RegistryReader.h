#pragma once

#include <QString>

// The few values the program reads from the system's registry of installed software.
class RegistryReader
{
public:
    virtual ~RegistryReader() = default;

    // The root of the keys that describe the machine's installed software.
    static QString localMachine() { return QStringLiteral("HKEY_LOCAL_MACHINE"); }

    // Reads the value subKeyRef of the key keyName ("SOFTWARE\Vendor\Product") under keyRoot.
    // True when the value was read: text gives the text, a double word its decimal number,
    // any other type (expandable text too) an empty text. False, with keyVal empty, when the
    // key or the value is missing or cannot be read.
    virtual bool keyValue(const QString &keyRoot, const QString &keyName, const QString &subKeyRef,
                             QString &keyVal) const = 0;
};
