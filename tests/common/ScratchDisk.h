#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A small disk of the test's own (a tmpfs mounted on a temporary folder), to be filled to
// the last byte, so that writing fails as on a full disk, or made read-only, as an installed
// program's folder is. Mounting needs root, as in CI; elsewhere isMounted() is false and
// the test skips.
class ScratchDisk
{
public:
    explicit ScratchDisk(qint64 kilobytes = 64);
    ~ScratchDisk();
    Q_DISABLE_COPY_MOVE(ScratchDisk)

    bool isMounted() const { return m_mounted; }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }
    // Puts a file on the disk while there is still room.
    void put(const QString &name, const QByteArray &content) const;
    // Takes every byte that is left but room (the disk counts in pages of 4096 bytes).
    void fill(qint64 room = 0) const;
    // From now on nothing can be written to the disk.
    void makeReadOnly() const;

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};

#define ROSTREL_REQUIRE_SCRATCH_DISK(disk)                                                                             \
    if (!(disk).isMounted())                                                                                        \
    QSKIP("The test's own disk is a tmpfs mounted for it, which needs root; not possible here")
