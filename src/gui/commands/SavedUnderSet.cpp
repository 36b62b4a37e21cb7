#include "SavedUnderSet.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

namespace {

// Encoded whole, so that the path's separators do not split it into settings groups.
QString keyOf(const QString &scenarioPath)
{
    const QString canonical = QFileInfo(scenarioPath).canonicalFilePath();
    if (canonical.isEmpty())
        return {};
    return QStringLiteral("ScenarioAssumptions/") + QString::fromLatin1(QUrl::toPercentEncoding(canonical));
}

} // namespace

SavedUnderSet::SavedUnderSet(QSettings &settings)
    : m_settings(settings)
{
}

void SavedUnderSet::remember(const QString &scenarioPath, const QString &assumptions)
{
    if (const QString key = keyOf(scenarioPath); !key.isEmpty())
        m_settings.setValue(key, assumptions);
}

QString SavedUnderSet::of(const QString &scenarioPath) const
{
    const QString key = keyOf(scenarioPath);
    return key.isEmpty() ? QString() : m_settings.value(key).toString();
}
