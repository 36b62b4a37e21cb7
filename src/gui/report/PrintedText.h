#pragma once

#include <QString>
#include <QStringList>

#include <span>

class PrintSurface;

// The face and the headings that the one-page printouts share, so that they read as one family.
namespace PrintedText {

void setFont(PrintSurface &printer, double points, bool bold);
// A bold heading a gap below the text before it, at left; what follows is in the body's size.
void heading(PrintSurface &printer, const QString &text, double left, double gap);
// One line of a table: each cell at left plus its column's offset; ends the line.
void row(PrintSurface &printer, double left, std::span<const double> columnX, const QStringList &cells);

} // namespace PrintedText
