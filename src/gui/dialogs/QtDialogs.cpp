#include "QtDialogs.h"

#include "MessageTitle.h"
#include "ScenarioNotesDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>

namespace {

// "Rostrel Scenarios (*.RSC)|*.RSC" -> "Rostrel Scenarios (*.RSC)"; Qt reads the pattern
// from the parentheses of the description.
QString qtFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i].section(QLatin1String(" ("), 0, 0), parts[i + 1]);
    return filters.join(QLatin1String(";;"));
}

QMessageBox::Icon qtIcon(Dialogs::Icon icon)
{
    switch (icon) {
    case Dialogs::Icon::Information: return QMessageBox::Information;
    case Dialogs::Icon::Warning: return QMessageBox::Warning;
    case Dialogs::Icon::Critical: return QMessageBox::Critical;
    case Dialogs::Icon::Question: return QMessageBox::Question;
    case Dialogs::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QtDialogs::QtDialogs(QSettings &settings)
    : m_folder(settings)
{
}

QString QtDialogs::chooseFile(const FileChoice &choice, bool toSave)
{
    QFileDialog dialog(QApplication::activeWindow(), choice.title, m_folder.start(), qtFilter(choice.filter));
    dialog.setAcceptMode(toSave ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(toSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(choice.defaultSuffix);
    if (!choice.suggestedName.isEmpty())
        dialog.selectFile(choice.suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    m_folder.remember(chosen);
    return chosen;
}

Dialogs::Answer QtDialogs::showMessage(const Message &message)
{
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if (message.buttons == Buttons::YesNo)
        buttons = QMessageBox::Yes | QMessageBox::No;
    else if (message.buttons == Buttons::YesNoCancel)
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(qtIcon(message.icon), message.title.isEmpty() ? MessageTitle::application() : message.title,
                    message.text, buttons, QApplication::activeWindow());
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    // Escape and the box's close button answer Cancel where there is one.
    case QMessageBox::Cancel: return Answer::Cancel;
    default: break;
    }
    return message.buttons == Buttons::Ok ? Answer::Ok : Answer::No;
}

QString QtDialogs::getOpenFileName(const FileChoice &choice)
{
    return chooseFile(choice, false);
}

QString QtDialogs::getSaveFileName(const FileChoice &choice)
{
    return chooseFile(choice, true);
}

bool QtDialogs::showPrintDialog(QPrinter &printer, const QString &title)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

std::optional<ScenarioNotes> QtDialogs::editScenarioNotes(const ScenarioNotes &notes)
{
    ScenarioNotesDialog dialog(notes, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.edited();
}

void QtDialogs::beep()
{
    QApplication::beep();
}

bool QtDialogs::startProgram(const QString &path)
{
    return QProcess::startDetached(path, {});
}
