#pragma once

#include <QColor>

// Colours of the window designs, written there as &H00BBGGRR&.
namespace Colours {

inline QColor fromBgr(unsigned bgr)
{
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline QColor lightYellow() { return fromBgr(0xC0FFFF); }
inline QColor lightBlue() { return fromBgr(0xFFC0C0); }
inline QColor lightGreen() { return fromBgr(0x80FF80); }
inline QColor darkGrey() { return fromBgr(0x404040); }
inline QColor darkBlue() { return fromBgr(0x800000); }
inline QColor darkRed() { return fromBgr(0x000080); }
inline QColor grey() { return fromBgr(0x808080); }
inline QColor silver() { return fromBgr(0xC0C0C0); }
// The designs' pure red and light grey read below 4.5:1 on white and on the window's grey;
// these keep their hue, darkened until they read.
inline QColor red() { return fromBgr(0x0000D0); }
inline QColor quietText() { return fromBgr(0x666666); }

} // namespace Colours
