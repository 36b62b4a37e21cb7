#pragma once

#include <QString>
#include <QWidget>

class QSvgRenderer;

// A picture drawn from vector artwork at whatever size the widget has, so it stays sharp.
class SvgPicture final : public QWidget
{
    Q_OBJECT

public:
    SvgPicture(const QString &resource, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSvgRenderer *m_renderer;
};
