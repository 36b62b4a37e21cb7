#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A disk of a few kilobytes (a tmpfs mounted on a temporary folder) that the test fills to
// the last byte, so that writing fails as it does on a full disk. Mounting needs root, as
// in CI; elsewhere isMounted() is false and the test skips.
class FullDisk
{
public:
    FullDisk();
    ~FullDisk();
    Q_DISABLE_COPY_MOVE(FullDisk)

    bool isMounted() const { return m_mounted; }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }
    // Puts a file on the disk while there is still room.
    void put(const QString &name, const QByteArray &content) const;
    // Takes every byte that is left but room (the disk counts in pages of 4096 bytes).
    void fill(qint64 room = 0) const;

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

#define ROSTREL_REQUIRE_FULL_DISK(disk)                                                                             \
    if (!(disk).isMounted())                                                                                        \
    QSKIP("A full disk is made by mounting a small tmpfs, which needs root; not possible here")
