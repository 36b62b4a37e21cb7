#pragma once

class PrintSurface;
struct BriefingContent;

// The briefing laid out on one Letter page. Positions are device pixels of a 600 dpi page.
namespace BriefingPrinter {

inline constexpr double PageWidth = 5100;
inline constexpr double PageHeight = 6600;
inline constexpr double Margin = 450;

void print(PrintSurface &printer, const BriefingContent &content);

} // namespace BriefingPrinter
