#pragma once

#include <QString>

class QColor;

// The hexadecimal text of a colour value as the colour dialog reports it
// (blue in the high byte, red in the low byte, no leading zeros) turned
// into the six-digit red-green-blue form of HTML colour attributes:
// "FF" (red) gives "FF0000", "800000" (dark blue) gives "000080". A text
// shorter than six is padded with leading zeros; of a longer one only the
// first six characters count. Any text is accepted.
QString ColorToHtmlHex(const QString &text);

// Qt's colours are red-green-blue; the colour dialog of the wizards
// reports a colour value with blue in the high byte and red in the low
// byte. These convert between the two.
uint colorValueOf(const QColor &color);
QColor colorOfValue(uint value);

// A colour in HTML form through ColorToHtmlHex of its colour value's
// hexadecimal text: pure red gives "FF0000".
QString htmlHexOfColor(const QColor &color);
