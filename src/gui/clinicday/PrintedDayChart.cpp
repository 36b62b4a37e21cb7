#include "PrintedDayChart.h"

#include "ClinicDayCharts.h"
#include "clinicday/ClinicDayCurves.h"
#include "report/PrintedText.h"
#include "report/PrintSurface.h"

#include <QList>

#include <algorithm>
#include <cmath>

namespace PrintedDayChart {

namespace {

using Ending = PrintSurface::Ending;
using PrintedText::setFont;

constexpr double Gap = 40;
constexpr double KeyLineLength = 160;
constexpr QRgb GridColour = 0xc8c8c8;
constexpr double CurveWeight = 3;

void printAt(PrintSurface &printer, double x, double y, const QString &text)
{
    printer.currentX = x;
    printer.currentY = y;
    printer.print(text, Ending::KeepPosition);
}

// A round step (1, 2 or 5 times a power of ten) that divides 0 to top into at most five parts.
double countStep(double top)
{
    const double rough = top / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * power >= rough)
            return multiple * power;
    }
    return 10.0 * power;
}

// The key's entries in rows no wider than the area; each entry is a short line of the curve's
// colour and its name.
QList<QList<qsizetype>> keyRows(const PrintSurface &printer, const DayChart &chart, double width)
{
    QList<QList<qsizetype>> rows{{}};
    double used = 0;
    for (qsizetype i = 0; i < chart.curves.size(); ++i) {
        const double entry = KeyLineLength + Gap + printer.textWidth(chart.curves[i].name) + 3 * Gap;
        if (!rows.last().isEmpty() && used + entry > width) {
            rows.append(QList<qsizetype>());
            used = 0;
        }
        rows.last().append(i);
        used += entry;
    }
    return rows;
}

void drawKey(PrintSurface &printer, const DayChart &chart, const QList<QList<qsizetype>> &rows, double left, double top)
{
    const double line = printer.lineSpacing();
    double y = top;
    for (const QList<qsizetype> &row : rows) {
        double x = left;
        for (qsizetype curve : row) {
            printer.setLineColour(ClinicDayCharts::curveColour(curve));
            printer.line({x, y + line / 2}, {x + KeyLineLength, y + line / 2});
            printAt(printer, x + KeyLineLength + Gap, y, chart.curves[curve].name);
            x = printer.currentX + 3 * Gap;
        }
        y += line;
    }
    printer.setLineColour(Qt::black);
}

} // namespace

void draw(PrintSurface &printer, const DayChart &chart, const QRectF &area)
{
    setFont(printer, 10, true);
    printAt(printer, area.left(), area.top(), chart.title);
    setFont(printer, 8, false);
    const double line = printer.lineSpacing();
    const QList<QList<qsizetype>> rows = keyRows(printer, chart, area.width());

    const QRectF extent = chart.extent();
    const double step = countStep(extent.bottom() * 1.1);
    const double top = std::ceil(extent.bottom() * 1.1 / step) * step;
    const QString widestCount = QString::number(top, 'f', 0);
    // Counted name above the counts, hours and their name below, then the key.
    const QRectF plot(QPointF(area.left() + printer.textWidth(widestCount) + Gap, area.top() + 3 * line),
                      QPointF(area.right() - printer.textWidth(QStringLiteral("00")) / 2,
                              area.bottom() - (2 + rows.size()) * line - 2 * Gap));
    const auto at = [&](QPointF point) {
        return QPointF(plot.left() + (point.x() - extent.left()) / extent.width() * plot.width(),
                       plot.bottom() - point.y() / top * plot.height());
    };

    printAt(printer, area.left(), plot.top() - 1.5 * line, chart.counted);
    for (double count = 0; count <= top + step / 2; count += step) {
        const double y = at({extent.left(), count}).y();
        const QString label = QString::number(count, 'f', 0);
        printAt(printer, plot.left() - Gap - printer.textWidth(label), y - line / 2, label);
        if (count > 0) {
            printer.setLineColour(QColor(GridColour));
            printer.line({plot.left(), y}, {plot.right(), y});
            printer.setLineColour(Qt::black);
        }
    }
    // A label every hour, or every other hour on a long day, so that they never run together.
    const int hourStep = extent.width() > 14 ? 2 : 1;
    for (int hour = int(std::ceil(extent.left())); hour <= int(std::floor(extent.right())); hour += hourStep) {
        const double x = at({double(hour), 0}).x();
        printer.line({x, plot.bottom()}, {x, plot.bottom() + Gap});
        const QString label = QString::number(hour);
        printAt(printer, x - printer.textWidth(label) / 2, plot.bottom() + Gap, label);
    }
    const QString hours = QStringLiteral("Hour of the day");
    printAt(printer, plot.center().x() - printer.textWidth(hours) / 2, plot.bottom() + Gap + line, hours);
    printer.box(plot.topLeft(), plot.bottomRight());

    printer.setLineWeight(CurveWeight);
    for (qsizetype i = 0; i < chart.curves.size(); ++i) {
        printer.setLineColour(ClinicDayCharts::curveColour(i));
        const QList<QPointF> &points = chart.curves[i].points;
        for (qsizetype p = 1; p < points.size(); ++p)
            printer.line(at(points[p - 1]), at(points[p]));
    }
    drawKey(printer, chart, rows, plot.left(), plot.bottom() + Gap + 2 * line + Gap);
    printer.setLineWeight(1);
    setFont(printer, 10, false);
}

} // namespace PrintedDayChart
