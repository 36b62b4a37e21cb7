#include "LastLine.h"

QByteArray lastLine(QByteArrayView content)
{
    if (content.endsWith("\r\n"))
        content.chop(2);
    else if (content.endsWith('\r') || content.endsWith('\n'))
        content.chop(1);
    qsizetype start = content.size();
    while (start > 0 && content[start - 1] != '\r' && content[start - 1] != '\n')
        --start;
    return content.sliced(start).toByteArray();
}
