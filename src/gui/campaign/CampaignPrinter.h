#pragma once

class PrintSurface;
struct CampaignInputs;
struct CampaignPlan;

// A campaign plan for a director: a first page that says in a minute what to open, what it
// takes and when it is done, then the sites' table, on as many Letter pages as it needs.
// Positions are device pixels of a 600 dpi page.
namespace CampaignPrinter {

void print(PrintSurface &printer, const CampaignInputs &inputs, const CampaignPlan &plan);

} // namespace CampaignPrinter
