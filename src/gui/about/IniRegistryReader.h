#pragma once

#include "RegistryReader.h"

// The registry of a Linux machine: a system-wide settings file of the program, in INI format,
// that keeps the keys under HKEY_LOCAL_MACHINE, one section per key:
//
//     [SOFTWARE\Microsoft\Shared Tools\MSINFO]
//     PATH=REG_SZ:/usr/bin/sysinfo-tool
//
//     [SOFTWARE\Microsoft\Shared Tools Location]
//     MSINFO=REG_SZ:/usr/lib/sysinfo
//
// Sections are named by the key's path with backslashes as in the registry; QSettings reads
// a backslash in a section name as the separator of nested groups, so the key is looked up
// with slashes. Names are case-sensitive, and a '%' in a name is written %25.
// A value is TYPE:data, TYPE one of REG_SZ, REG_EXPAND_SZ, REG_DWORD (data in decimal, or in
// hexadecimal after 0x), REG_BINARY and REG_MULTI_SZ. In the data a backslash is written
// twice, and data holding a comma goes in double quotes: QSettings reads a single backslash
// as an escape and an unquoted comma as the separator of a list.
class IniRegistryReader final : public RegistryReader
{
public:
    explicit IniRegistryReader(QString path = defaultPath());

    static QString defaultPath() { return QStringLiteral("/etc/rostrel-vodozerezor/registry.ini"); }

    bool keyValue(const QString &keyRoot, const QString &keyName, const QString &subKeyRef,
                     QString &keyVal) const override;

private:
    QString m_path;
};
