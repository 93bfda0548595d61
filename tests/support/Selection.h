#pragma once

#include "edit/TextBox.h"
#include "support/TextBoxText.h"

#include <QTest>

// A text box's selection as one comparable value: start and length.
struct Selection {
    int start;
    int length;
};

inline Selection selectionOf(const TextBox &box)
{
    return {box.SelStart(), box.SelLength()};
}

inline bool operator==(const Selection &a, const Selection &b)
{
    return a.start == b.start && a.length == b.length;
}

namespace QTest {
template <>
inline char *toString(const Selection &selection)
{
    return qstrdup(QByteArray::number(selection.start) + "+" + QByteArray::number(selection.length));
}
} // namespace QTest
