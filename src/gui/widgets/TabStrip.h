#pragma once

#include <QWidget>

class QTabBar;

// A row of tabs over a framed client area in which the owner places its own page frames.
// Selecting a tab from code runs the same handling as a click, even for the selected tab.
class TabStrip final : public QWidget
{
    Q_OBJECT

public:
    explicit TabStrip(QWidget *parent = nullptr);

    void addTab(const QString &caption, const QString &key, const QString &toolTip);
    int count() const;
    int selectedIndex() const;
    void select(int index);
    QString key(int index) const;
    QString caption(int index) const;
    QString toolTip(int index) const;
    QTabBar *tabBar() const { return m_bar; }

    // The area under the row of tabs, inside the border, in the parent's coordinates.
    QRect clientArea() const;
    // The same for the strip at another place and size.
    QRect clientAreaWithin(const QRect &geometry) const;

Q_SIGNALS:
    void tabSelected(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QTabBar *m_bar;
    int m_barHeight = 0;
};
