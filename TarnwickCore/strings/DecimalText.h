// Numbers written with a fixed count of decimals exactly as C's printf("%.Nf") writes them:
// the shortest correct rounding of the binary value, so an exact tie goes to the even digit
// (2460310.515625 to five decimals is 2460310.51562, 1.25 to one is 1.2). Qt's own formatting
// rounds such ties up, which makes a readout disagree with every other tool.
#pragma once

#include <QtCore/QString>

class QLocale;

namespace DecimalText {

// `value` with `decimals` digits after a "." (0 to 17), "-" for negatives, no grouping; "nan",
// "inf" or "-inf" when it is not finite. The same text whatever the process's locale.
QString fixed(double value, int decimals);

// The same with a leading "+" for zero and positive values, as "%+.Nf" writes them.
QString fixedSigned(double value, int decimals);

// fixed() with `locale`'s decimal separator and minus sign, for amounts inside sentences.
QString localized(double value, int decimals, const QLocale& locale);

} // namespace DecimalText
