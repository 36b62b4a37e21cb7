#include "ScenarioNotesFile.h"

#include "files/FileOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

namespace ScenarioNotesFile {

namespace {

const QString TitleKey = QStringLiteral("title");
const QString NotesKey = QStringLiteral("notes");

// Nothing when the object holds no such text, or the reason when it holds something else.
std::optional<QString> textIn(const QJsonObject &object, const QString &key, QString &why)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return QString();
    if (!value.isString()) {
        why = QStringLiteral("its %1 is not a text.").arg(key);
        return std::nullopt;
    }
    return value.toString();
}

// The reason the bytes are not a companion, or empty with the notes filled in.
QString parse(const QByteArray &bytes, ScenarioNotes &notes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return error.errorString() + QLatin1Char('.');
    if (!document.isObject())
        return QStringLiteral("it holds no title and notes.");
    QString why;
    const std::optional<QString> title = textIn(document.object(), TitleKey, why);
    const std::optional<QString> text = textIn(document.object(), NotesKey, why);
    if (!title || !text)
        return why;
    notes = {*title, *text};
    return {};
}

QString readInto(const QString &path, ScenarioNotes &notes)
{
    QFile file(path);
    if (!QFileInfo(path).isFile())
        return QStringLiteral("it is not a file.");
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    if (file.size() > MaxSize)
        return QStringLiteral("it is larger than a title and notes can be.");
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return parse(bytes, notes);
}

} // namespace

QString pathFor(const QString &scenarioPath)
{
    return scenarioPath + QStringLiteral(".notes");
}

Reading read(const QString &scenarioPath)
{
    const QString path = pathFor(scenarioPath);
    // QFileInfo::exists() follows a link; one pointing nowhere is still something beside the file.
    if (!QFileInfo(path).exists() && !QFileInfo(path).isSymLink())
        return {};
    ScenarioNotes notes;
    if (const QString why = readInto(path, notes); !why.isEmpty())
        return {{}, QStringLiteral("The title and notes of the scenario could not be read from %1: %2").arg(path, why)};
    return {notes, {}};
}

QString write(const QString &scenarioPath, const ScenarioNotes &notes)
{
    const QString path = pathFor(scenarioPath);
    if (notes.isEmpty()) {
        // Only a file of ours is taken away; anything else of that name is left as it stands.
        QFile stale(path);
        if (QFileInfo(path).isFile() && !stale.remove())
            return stale.errorString();
        return {};
    }
    QJsonObject object;
    object.insert(TitleKey, notes.title);
    object.insert(NotesKey, notes.notes);
    return FileOutput::replace(path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}

} // namespace ScenarioNotesFile
