#pragma once

#include "wizards/builders/TagFields.h"

#include <QTest>

// Reading back what a builder wrote: the start tag of `element` that the
// builder writes for `fields`, read back into its wizard's fields and
// written again, comes out as it was, with nothing left over. A builder
// table calls this on each of its rows. Nothing to do where the builder
// writes no such tag.
template <typename Fields>
void verifyRoundTrip(const Fields &fields, const char *element)
{
    const Markup built = buildWizardMarkup(fields);
    for (const QString &text : {built.opening, built.closing}) {
        for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
            const std::optional<StartTag> tag = readStartTag(text, at);
            if (!tag || tag->name != QLatin1String(element))
                continue;
            const QString written = text.mid(tag->start, tag->end - tag->start);
            const std::optional<TagReading> reading = readTagFields(*tag);
            QVERIFY2(reading, qPrintable("not read back: " + written));
            QVERIFY2(std::holds_alternative<Fields>(reading->fields),
                     qPrintable("read back for another wizard: " + written));
            const QString leftOver = reading->kept.isEmpty() ? QString() : reading->kept[0].writtenName;
            QVERIFY2(leftOver.isNull(), qPrintable("left over: " + leftOver + " in " + written));
            const std::optional<QString> again = rewriteStartTag(*tag, reading->kept, reading->fields);
            QVERIFY(again);
            QCOMPARE(*again, written);
            return;
        }
    }
}
