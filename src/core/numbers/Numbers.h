#pragma once

#include <QByteArrayView>
#include <QString>

// Number reading and writing shared by the data file, the scenario key and the totals.
namespace Numbers {

// The decimal number at the start of a text: optional sign, digits, decimal point and
// exponent, with blanks ignored; 0 when the text does not start with a number.
double leading(QByteArrayView text);
double leading(const QString &text);

// Nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);

// Plain decimal: whole numbers without a decimal part, others with up to 15 significant digits.
QString plainText(double value);

} // namespace Numbers
