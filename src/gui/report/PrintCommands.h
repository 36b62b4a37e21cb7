#pragma once

#include "reportcontent/ReportContent.h"
#include "ReportPrinter.h"

#include <QObject>
#include <QPrinter>

#include <functional>

class Dialogs;

// Printer Setup, Print, Export Report as PDF and Export Results as CSV.
class PrintCommands final : public QObject
{
    Q_OBJECT

public:
    // May throw DataFileError when the scenario's record cannot be read.
    using ContentSource = std::function<ReportContent()>;

    PrintCommands(Dialogs &dialogs, ContentSource content, QObject *parent = nullptr);

    // True when the user confirmed the printer dialog.
    bool printerSetup();
    void print();
    void exportPdf();
    void exportCsv();

    const ReportPrinter &reportPrinter() const { return m_report; }

private:
    // Runs one output of the report; returns what failed, or an empty string.
    QString output(const std::function<QString(const ReportContent &)> &write);
    void tellFailure(const QString &what);

    Dialogs &m_dialogs;
    ContentSource m_content;
    QPrinter m_printer{QPrinter::HighResolution};
    ReportPrinter m_report;
};
