#pragma once

#include <QDateTime>
#include <QLocale>

#include <functional>

class PrintSurface;
struct ReportContent;

// The three-page report: the scenario with its floor plan; the figures and tables T1 to T3;
// tables T4 to T6. Positions are device pixels of a 600 dpi page.
class ReportPrinter
{
public:
    static constexpr double LeftMargin = 300;
    // A Letter page, 8.5 inches wide.
    static constexpr double PageWidth = 5100;

    using Clock = std::function<QDateTime()>;
    explicit ReportPrinter(Clock clock = &QDateTime::currentDateTime, QLocale locale = QLocale());

    void printReport(PrintSurface &printer, const ReportContent &content);
    void printPageHeader(PrintSurface &printer, double margin, const ReportContent &content);
    void printScenarioPage(PrintSurface &printer, double margin, const ReportContent &content);

    int pageNumber() const { return m_pageNumber; }
    // "mm/dd/yy  hh:mm" with the user's own date and time separators.
    QString headerTimestamp() const;

private:
    void printResultsPage(PrintSurface &printer, const ReportContent &content);
    void printTablesPage(PrintSurface &printer, const ReportContent &content);
    void printStationLayout(PrintSurface &printer, double margin, const ReportContent &content);
    void printTable(PrintSurface &printer, const ReportContent &content, int table, double y);

    Clock m_clock;
    QLocale m_locale;
    int m_pageNumber = 0;
};
