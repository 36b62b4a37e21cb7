#include "LastLine.h"

QByteArray lastLine(QByteArrayView content)
{
    if (content.endsWith("\r\n"))
        content.chop(2);
    else if (content.endsWith('\r'))
        content.chop(1);
    const qsizetype lastEnd = content.lastIndexOf('\r');
    if (lastEnd < 0)
        return content.toByteArray();
    qsizetype start = lastEnd + 1;
    if (start < content.size() && content[start] == '\n')
        ++start;
    return content.sliced(start).toByteArray();
}
