#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QWidget;
class SvgPicture;

// Places named controls at designed twips positions inside one container.
class PageBuilder
{
public:
    explicit PageBuilder(QWidget *container);

    QWidget *container() const { return m_container; }

    QLabel *label(const QString &name, const QString &caption, double left, double top, double width, double height);
    QComboBox *dropDown(const QString &name, double left, double top, double width);
    QGroupBox *frame(const QString &name, const QString &title, double left, double top, double width, double height);
    QFrame *band(const QString &name, const QColor &colour, double left, double top, double width, double height);
    SvgPicture *picture(const QString &name, const QString &resource, double left, double top, double width,
                        double height);

    static void setBackground(QWidget *widget, const QColor &colour);
    static void setTextColour(QWidget *widget, const QColor &colour);
    static void setFont(QWidget *widget, double points, bool bold = false);
    // Gives the widget the font, and a label the width its caption needs in it.
    static void setFont(QWidget *widget, const QFont &font);
    static void fitCaption(QLabel *label);
    // A figure the keyboard stops at, so that a screen reader says it with the caption that labels it.
    static void makeReadable(QLabel *figure);

private:
    QWidget *m_container;
};
