#pragma once

#include "table/TableLoadResult.h"

#include <QWidget>

class QProgressBar;

// The window shown while the data file is read: the splash artwork and a progress bar that
// stays hidden until loading starts.
class SplashWindow final : public QWidget
{
    Q_OBJECT

public:
    explicit SplashWindow(QWidget *parent = nullptr);

    QProgressBar &pb() const { return *m_pb; }

    // Shows the window and reads the data file at path with its bar moving; the window stays
    // up for whoever waits on the table next.
    TableLoadResult loadTable(const QString &path);

private:
    QProgressBar *m_pb;
};
