#pragma once

#include <QPageLayout>
#include <QString>

class QPageSize;
class QPaintDevice;
struct ComparisonTable;

// The comparison's page put on a printer or into a PDF file; whatever fails is returned as one
// line for the caller to tell, an empty string when all went well.
namespace ComparisonOutput {

// How to turn a page of this size so that the comparison prints as large as it can.
QPageLayout::Orientation orientationFor(const ComparisonTable &table, const QPageSize &pageSize);

QString printOn(QPaintDevice &device, const ComparisonTable &table);

// When this fails, whatever was at path is left as it was.
QString writePdf(const QString &path, const ComparisonTable &table);

} // namespace ComparisonOutput
