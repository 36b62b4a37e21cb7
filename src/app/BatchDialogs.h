#pragma once

#include "Dialogs.h"

#include <QStringList>

// The dialogs of a run without windows: the one file to open is known in advance, every
// message is kept for the caller to report, and nothing is ever confirmed.
class BatchDialogs final : public Dialogs
{
public:
    explicit BatchDialogs(QString fileToOpen);

    const QStringList &messages() const { return m_messages; }

    Answer showMessage(const Message &message) override;
    QString getOpenFileName(const FileChoice &choice) override;
    QString getSaveFileName(const FileChoice &choice) override;
    bool showPrintDialog(QPrinter &printer, const QString &title) override;
    void beep() override;
    bool startProgram(const QString &path) override;

private:
    QString m_fileToOpen;
    QStringList m_messages;
};
