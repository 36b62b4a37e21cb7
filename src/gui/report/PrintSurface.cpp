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
