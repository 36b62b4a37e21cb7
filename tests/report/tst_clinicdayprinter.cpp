// The clinic day's printed page: the figures, then the window's two charts drawn for the page.
#include "RecordingSurface.h"
#include "clinicday/ClinicDayPrinter.h"
#include "clinicday/ClinicDayReport.h"
#include "report/BriefingPrinter.h"

#include <QTest>

#include <algorithm>

namespace {

using namespace rostrel::model;

// A curve as the page draws it: lines of one colour, each starting where the last one ended.
struct Trace
{
    QColor colour;
    QList<QPointF> points;
};

// The traces of two segments or more, in the order drawn; a key's single stroke is none.
QList<Trace> tracesOn(const RecordingSurface &page)
{
    QList<Trace> traces;
    Trace current;
    const auto close = [&] {
        if (current.points.size() > 2)
            traces << current;
        current = {};
    };
    for (qsizetype i = 0; i < page.lines.size(); ++i) {
        const QLineF &line = page.lines[i];
        const QColor colour = page.lineColours[i];
        if (!current.points.isEmpty() && (colour != current.colour || line.p1() != current.points.last()))
            close();
        if (current.points.isEmpty())
            current = {colour, {line.p1()}};
        current.points << line.p2();
    }
    close();
    return traces;
}

qsizetype highestAt(const Trace &trace)
{
    const auto highest = std::min_element(trace.points.begin(), trace.points.end(),
                                          [](QPointF a, QPointF b) { return a.y() < b.y(); });
    return highest - trace.points.begin();
}

// Two hours from 08:00 in eight steps; families wait at two stations, one of them never
// more or less than one.
ClinicDayReport twoStationDay()
{
    ClinicDayReport report;
    report.scenarioPath = QStringLiteral("clinic.RSC");
    ClinicDayResult &result = report.result;
    result.firstStepMinute = 8 * 60;
    result.stepMinutes = 15;
    StationDay &triage = result.stations[indexOf(Station::Triage)];
    triage.visited = true;
    triage.meanQueueByStep = {0, 2, 6, 3, 0, 0, 0, 0};
    StationDay &vaccinator = result.stations[indexOf(Station::Vaccinator)];
    vaccinator.visited = true;
    vaccinator.meanQueueByStep = {1, 1, 1, 1, 1, 1, 1, 1};
    result.meanPeopleOnSiteByStep = {0, 10, 30, 45, 20, 10, 5, 0};
    result.meanPeopleInObservationByStep = {0, 2, 8, 12, 9, 4, 1, 0};
    return report;
}

} // namespace

class TestClinicDayPrinter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chartsFollowTheFiguresOnOnePage();
    void curvesTraceTheDay();
};

void TestClinicDayPrinter::chartsFollowTheFiguresOnOnePage()
{
    RecordingSurface page;
    ClinicDayPrinter::print(page, twoStationDay());
    QVERIFY(page.ended);
    QCOMPARE(page.page, 1);
    const RecordingSurface::Text *figures = page.find(QStringLiteral("Door to door"));
    const RecordingSurface::Text *queues = page.find(QStringLiteral("Families waiting at each station"));
    const RecordingSurface::Text *onSite = page.find(QStringLiteral("People on site"));
    QVERIFY(figures && queues && onSite);
    QVERIFY(figures->at.y() < queues->at.y());
    QVERIFY(queues->at.y() < onSite->at.y());
    // The curves' names are keyed.
    for (const QString &name : {QStringLiteral("Triage"), QStringLiteral("Vaccination"), QStringLiteral("On site"),
                                QStringLiteral("In observation")})
        QVERIFY2(page.find(name), qPrintable(name));

    const QRectF printable(QPointF(BriefingPrinter::Margin, BriefingPrinter::Margin),
                           QPointF(BriefingPrinter::PageWidth - BriefingPrinter::Margin,
                                   BriefingPrinter::PageHeight - BriefingPrinter::Margin));
    for (const QLineF &line : page.lines)
        QVERIFY(printable.contains(line.p1()) && printable.contains(line.p2()));
    for (const RecordingSurface::Text &text : page.texts)
        QVERIFY2(printable.contains(text.at) && text.at.y() + 20 <= printable.bottom(), qPrintable(text.text));
}

void TestClinicDayPrinter::curvesTraceTheDay()
{
    RecordingSurface page;
    ClinicDayPrinter::print(page, twoStationDay());
    const QList<Trace> traces = tracesOn(page);
    // Two stations visited, then on site and in observation.
    QCOMPARE(traces.size(), 4);
    const double peopleTitle = page.find(QStringLiteral("People on site"))->at.y();
    for (qsizetype i = 0; i < traces.size(); ++i) {
        const QList<QPointF> &points = traces[i].points;
        QCOMPARE(points.size(), 8);
        // Every 15 minutes along the hours, the same in both curves of a chart.
        const Trace &first = traces[i < 2 ? 0 : 2];
        for (qsizetype step = 0; step < points.size(); ++step)
            QCOMPARE(points[step].x(), first.points[step].x());
        QVERIFY(std::adjacent_find(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.x() >= b.x(); })
                == points.end());
        for (const QPointF &point : points)
            QVERIFY(i < 2 ? point.y() < peopleTitle : point.y() > peopleTitle);
    }
    QVERIFY(traces[0].colour != traces[1].colour);
    QVERIFY(traces[2].colour != traces[3].colour);

    const Trace &triage = traces[0];
    QCOMPARE(highestAt(triage), 2);
    QCOMPARE(triage.points.first().y(), triage.points.last().y());
    // One family all day is a flat line above none.
    const Trace &vaccination = traces[1];
    QVERIFY(std::all_of(vaccination.points.begin(), vaccination.points.end(),
                        [&](QPointF point) { return point.y() == vaccination.points.first().y(); }));
    QVERIFY(vaccination.points.first().y() < triage.points.first().y());
    QCOMPARE(highestAt(traces[2]), 3);
    QVERIFY(traces[2].points[3].y() < traces[3].points[3].y());
}

QTEST_MAIN(TestClinicDayPrinter)
#include "tst_clinicdayprinter.moc"
