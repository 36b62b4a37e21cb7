/*
 * Turns a button's tag into an int help id: numbers are taken as they are, text is trimmed and
 * parsed in the C locale, and anything else fails, as does a value outside int's range.
 */
#include "TagNumber.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

TagNumber failure(const char *description)
{
    return {0, QString::fromLatin1(description)};
}

bool isArithmetic(const QVariant &tag)
{
    switch (tag.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

TagNumber readTagNumber(const QVariant &tag)
{
    if (!tag.isValid())
        return {};
    double number = 0;
    if (isArithmetic(tag)) {
        number = tag.toDouble();
    } else if (tag.typeId() == QMetaType::QString || tag.typeId() == QMetaType::QByteArray) {
        bool ok = false;
        // The C locale keeps the decimal point a dot whatever the user's locale, so "2.5" reads as
        // 2.5 and then rounds to 2.
        number = QLocale::c().toDouble(tag.toString().trimmed(), &ok);
        if (!ok)
            return failure("Type mismatch");
    } else {
        return failure("Type mismatch");
    }
    // nearbyint rounds half to even in the default rounding mode; NaN fails both comparisons.
    const double whole = std::nearbyint(number);
    // Compared as doubles, so 2147483647.4 rounds to 2147483647 and passes, while 2147483648
    // fails.
    if (!(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max()))
        return failure("Overflow");
    return {int(whole), std::nullopt};
}
