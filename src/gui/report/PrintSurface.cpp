#include "PrintSurface.h"

void PrintSurface::print(const QString &text, Ending ending)
{
    if (!text.isEmpty())
        drawText({currentX, currentY}, text);
    if (ending == Ending::KeepPosition) {
        currentX += textWidth(text);
        return;
    }
    currentX = 0;
    currentY += lineHeight();
}

void PrintSurface::printWrapped(const QString &text, double left, double right)
{
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && left + textWidth(longer) > right) {
            currentX = left;
            print(line, Ending::EndLine);
            line = word;
        } else {
            line = longer;
        }
    }
    currentX = left;
    print(line, Ending::EndLine);
}
