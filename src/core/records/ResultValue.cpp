#include "ResultValue.h"

#include "numbers/Numbers.h"

ResultValue ResultValue::fromField(QByteArrayView field)
{
    if (field == "na" || field == "NA")
        return {QStringLiteral("NA"), std::nullopt};
    return {QString::fromLatin1(field), Numbers::leading(field)};
}
