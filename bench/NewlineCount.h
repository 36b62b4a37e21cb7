#pragma once

#include <QString>

// The floor for any line-by-line reader: large reads of the file and memchr for each line
// feed, nothing else. Loading is judged against this figure measured in the same run.
// Throws std::runtime_error when the file cannot be read.
qint64 countNewlines(const QString &path);
