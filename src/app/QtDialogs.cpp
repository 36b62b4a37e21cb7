#include "QtDialogs.h"

#include "MessageTitle.h"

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

QString chooseFile(const Dialogs::FileChoice &choice, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(QApplication::activeWindow(), choice.title, QString(), qtFilter(choice.filter));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(choice.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

Dialogs::Answer QtDialogs::showMessage(const Message &message)
{
    const bool yesNo = message.buttons == Buttons::YesNo;
    QMessageBox box(qtIcon(message.icon), message.title.isEmpty() ? MessageTitle::application() : message.title,
                    message.text, yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    const int answer = box.exec();
    if (!yesNo)
        return Answer::Ok;
    return answer == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString QtDialogs::getOpenFileName(const FileChoice &choice)
{
    return chooseFile(choice, QFileDialog::AcceptOpen);
}

QString QtDialogs::getSaveFileName(const FileChoice &choice)
{
    return chooseFile(choice, QFileDialog::AcceptSave);
}

bool QtDialogs::showPrintDialog(QPrinter &printer, const QString &title)
{
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogs::beep()
{
    QApplication::beep();
}

bool QtDialogs::startProgram(const QString &path)
{
    return QProcess::startDetached(path, {});
}
