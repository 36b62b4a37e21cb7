#pragma once

#include "ReportContent.h"
#include "ReportPrinter.h"

#include <QObject>
#include <QPrinter>

#include <functional>

class Dialogs;
class QPaintDevice;

// Printer Setup, Print and Export Report as PDF.
class PrintCommands final : public QObject
{
    Q_OBJECT

public:
    using ContentSource = std::function<ReportContent()>;

    PrintCommands(Dialogs &dialogs, ContentSource content, QObject *parent = nullptr);

    // True when the user confirmed the printer dialog.
    bool printerSetup();
    void print();
    void exportPdf();

    // Writes the report to a PDF file; when this fails, whatever was at path is left as it
    // was. Refuses a path that is not a regular file or is the scenario's own file. Returns
    // an empty string on success, otherwise what failed.
    QString writePdf(const QString &path);

    const ReportPrinter &reportPrinter() const { return m_report; }

private:
    QString printOn(QPaintDevice &device, const ReportContent &content);
    void tellFailure(const QString &what);

    Dialogs &m_dialogs;
    ContentSource m_content;
    QPrinter m_printer{QPrinter::HighResolution};
    ReportPrinter m_report;
};
