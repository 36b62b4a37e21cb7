#pragma once

#include <QString>

#include <array>

class ResultGrid;

// What the printed report shows, read from the main window as it stands when printing.
struct ReportContent
{
    QString scenarioPath;
    std::array<QString, 14> resources;  // the texts of the staff, station and room lists
    std::array<QString, 4> percentages; // the texts of the four percentage lists
    QString totalStaffPerShift;
    QString totalStaffPer24Hours;
    QString maxPeople;
    QString staffUsed;
    std::array<ResultGrid *, 6> grids{}; // T1 to T6
};
