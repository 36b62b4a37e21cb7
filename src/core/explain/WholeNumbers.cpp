#include "WholeNumbers.h"

#include <QLocale>

#include <cmath>

namespace WholeNumbers {

QString withSeparators(double value)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(qlonglong(std::llround(value)));
}

} // namespace WholeNumbers
