#pragma once

#include <QString>

// What a PDF says, as pdftotext lays it out: the way tests read back what the program printed.
namespace PdfText {

// The text of one page (counted from 1), or of every page when page is 0; on failure a text
// in angle brackets that no check expects.
QString of(const QString &pdf, int page = 0);

} // namespace PdfText
