#pragma once

class PrintSurface;
struct ClinicDayReport;

// A simulated clinic day on one Letter page, to pin up beside the rota: the figures, then the
// day in the two charts of the window. Positions are device pixels of a 600 dpi page.
namespace ClinicDayPrinter {

void print(PrintSurface &printer, const ClinicDayReport &report);

} // namespace ClinicDayPrinter
