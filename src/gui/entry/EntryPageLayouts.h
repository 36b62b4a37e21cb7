#pragma once

#include <QString>

struct EntryControls;
class QWidget;

// The designed layouts of the four entry pages; each fills in the controls it creates.
namespace EntryPageLayouts {

void buildPersonnel(QWidget *page, EntryControls &controls);
void buildActivities(QWidget *page, EntryControls &controls);
void buildFamilies(QWidget *page, EntryControls &controls);
void buildSummary(QWidget *page, EntryControls &controls);

// Names of indexed controls: cboResources_4, lblSummary_13.
QString indexed(const char *name, int index);

} // namespace EntryPageLayouts
