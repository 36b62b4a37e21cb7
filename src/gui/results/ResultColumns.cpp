#include "ResultColumns.h"

namespace ResultColumns {

QList<double> widths(int table)
{
    switch (table) {
    case 4:
        return {2300, 2000};
    case 5:
        return {2300, 3000};
    default:
        return {2300, 1200, 1200, 1400};
    }
}

double tableWidth(int table)
{
    switch (table) {
    case 4:
        return 4300;
    case 5:
        return 5300;
    default:
        return 6100;
    }
}

} // namespace ResultColumns
