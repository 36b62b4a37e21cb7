/*
 * Implements PrintSurface for tests by storing each text, line, box and picture in public lists
 * instead of rendering it. Each text keeps the font, colour and page that were current when it was
 * drawn, so tests can check styling and page breaks. newPage advances the page and returns the
 * cursor to the top left.
 */
#pragma once

#include "report/PrintSurface.h"

#include <QList>
#include <QLineF>

// A print surface that records what is drawn. Every character is characterWidth pixels wide
// per point (10 pixels at 10 points unless a test widens the face), every line 20 pixels high.
class RecordingSurface final : public PrintSurface
{
public:
    struct Text
    {
        QPointF at;
        QString text;
        bool bold;
        QString font;
        double size;
        int page;
        QColor colour;
    };
    struct Picture
    {
        QString resource;
        QRectF target;
    };

    // Returned by twipsPerPixelX. A test may change it before printing.
    double twips = 2.4;
    double characterWidth = 1;
    int page = 1;
    bool ended = false;
    QList<Text> texts;
    QList<QLineF> lines;
    QList<QColor> lineColours; // of each of the lines
    QList<QRectF> boxes;
    QList<Picture> pictures;

    double twipsPerPixelX() const override { return twips; }
    // n characters measure n × font size × characterWidth, so 5 characters at 10 points give 50.
    double textWidth(const QString &text) const override { return text.size() * fontSize() * characterWidth; }
    void newPage() override
    {
        ++page;
        currentX = 0;
        currentY = 0;
    }
    void endDoc() override { ended = true; }

    QList<Text> textsOnPage(int number) const
    {
        QList<Text> found;
        for (const Text &text : texts) {
            if (text.page == number)
                found << text;
        }
        return found;
    }
    // Returns the first exact match or null. The pointer is valid only while texts is not changed.
    const Text *find(const QString &text) const
    {
        for (const Text &candidate : texts) {
            if (candidate.text == text)
                return &candidate;
        }
        return nullptr;
    }

protected:
    double lineHeight() const override { return 20; }
    void drawText(QPointF topLeft, const QString &text) override
    {
        texts.append({topLeft, text, fontBold(), fontName(), fontSize(), page, textColour()});
    }
    void drawLine(QPointF from, QPointF to) override
    {
        lines.append(QLineF(from, to));
        lineColours.append(lineColour());
    }
    void drawBox(QPointF corner, QPointF opposite) override { boxes.append(QRectF(corner, opposite)); }
    void drawPicture(const QString &resource, const QRectF &target) override { pictures.append({resource, target}); }
};
