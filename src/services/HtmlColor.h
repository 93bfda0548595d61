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

// A colour as the colour dialog reports it, in HTML form: pure red gives
// "FF0000".
QString colorToHtmlHex(const QColor &color);
