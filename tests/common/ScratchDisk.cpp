#include "ScratchDisk.h"

#include <QFile>
#include <QProcess>

#include <algorithm>

namespace {

bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace

ScratchDisk::ScratchDisk(qint64 kilobytes)
{
    m_mounted = m_folder.isValid()
        && run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                         QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"),
                                         m_folder.path()});
}

ScratchDisk::~ScratchDisk()
{
    if (m_mounted && !run(QStringLiteral("umount"), {m_folder.path()}))
        qWarning("could not unmount the test disk at %s", qPrintable(m_folder.path()));
}

void ScratchDisk::put(const QString &name, const QByteArray &content) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.flush())
        qFatal("cannot put %s on the test disk", qPrintable(name));
}

void ScratchDisk::makeReadOnly() const
{
    if (!run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), m_folder.path()}))
        qFatal("cannot make the test disk read-only");
}

void ScratchDisk::fill(qint64 room) const
{
    QFile filler(filePath(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        qFatal("cannot fill the test disk");
    // Large pieces first, then single bytes, until not even one more fits.
    for (const qint64 piece : {qint64(4096), qint64(1)}) {
        const QByteArray bytes(piece, 'f');
        while (filler.write(bytes) == piece) {
        }
    }
    if (room > 0 && !filler.resize(std::max(qint64(0), filler.size() - room)))
        qFatal("cannot make room on the test disk");
}
