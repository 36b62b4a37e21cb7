#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Tab and Shift+Tab take the focus out of a widget holding it, as out of any field, and
// Shift+Tab from the next one brings it back: a grid that walked its cells with Tab would hold
// someone without a mouse inside it. Call from a test function; the window must be active.
inline void verifyTabPassesThrough(QWidget *widget)
{
    QCOMPARE(QApplication::focusWidget(), widget);
    QTest::keyClick(widget, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != widget);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), widget);
    QTest::keyClick(widget, Qt::Key_Backtab);
    QVERIFY(QApplication::focusWidget() != widget);
}
