/*
 * Prints text at the current position, then either moves right past it or starts a new line at x
 * zero.
 */
#include "PrintSurface.h"

void PrintSurface::print(const QString &text, Ending ending)
{
    if (!text.isEmpty())
        drawText({CurrentX, CurrentY}, text);
    if (ending == Ending::KeepPosition) {
        CurrentX += textWidth(text);
        return;
    }
    CurrentX = 0;
    CurrentY += lineHeight();
}
