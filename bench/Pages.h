#pragma once

#include <QByteArray>
#include <QString>

// Generated HTML pages for the benchmark: sections of headings,
// paragraphs with links and inline markup, tables and lists, a few
// non-ASCII characters, CR LF line breaks. The same size always gives the
// same bytes.
namespace pages {

// A page of about `bytes` bytes (never fewer). It holds kFirstMarker once,
// near its start, and kLastMarker once, near its end; neither occurs
// anywhere else, in any letter case.
QByteArray generate(qsizetype bytes);

inline const char *const kFirstMarker = "Yak-Onyx";
inline const char *const kLastMarker = "Zebra-Quartz";

} // namespace pages
