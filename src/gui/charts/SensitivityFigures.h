#pragma once

#include <QTableWidget>

struct ResultTable;

// The people-treated chart's figures as a read-only grid with real column headers, for a
// planner who reads the Sensitivity tab by ear or would rather see the numbers.
class SensitivityFigures final : public QTableWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SensitivityFigures)

public:
    explicit SensitivityFigures(QWidget *parent = nullptr);

    // Replaces the captions and rows with the table's.
    void setFigures(const ResultTable &table);
};
