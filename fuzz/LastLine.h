#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The last line of a file as Open reads it, worked out from the end of the file rather than
// line by line as the program does: lines end at CR LF, CR or LF, and a line end at the very end
// of the file closes the last line instead of starting an empty one.
QByteArray lastLine(QByteArrayView content);
