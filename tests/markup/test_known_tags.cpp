#include "markup/KnownTags.h"
#include "support/TestMain.h"

// The names tag completion offers: those the markup menus and the wizards
// write, and no others.
class TestKnownTags : public QObject {
    Q_OBJECT

private slots:
    void elementsOfTheMenusAndTheWizards()
    {
        const TagVocabulary known = knownTags();
        // From the menus' insertions, "<P><BANNER>" and the comment before
        // "<OVERLAY>" included.
        for (const char *name : {"B", "TT", "KBD", "BLOCKQUOTE", "DIR", "DL", "LH", "BANNER", "P",
                                 "OVERLAY", "STYLE", "NOBR", "WBR", "PRE", "BLINK", "FN", "SPOT"})
            QVERIFY2(known.elements.contains(QLatin1String(name)), name);
        // From the wizards only.
        for (const char *name : {"MARQUEE", "FRAMESET", "FRAME", "NOFRAMES", "APPLET", "PARAM", "SELECT",
                                 "OPTION", "TEXTAREA", "FONT", "FIG", "CREDIT", "H1", "H6", "MAP", "AREA"})
            QVERIFY2(known.elements.contains(QLatin1String(name)), name);
        // Neither writes these.
        for (const char *name : {"SPAN", "LINK", "OBJECT", "!--", "!DOCTYPE"})
            QVERIFY2(!known.elements.contains(QLatin1String(name)), name);
        QStringList sortedOnce = known.elements;
        QCOMPARE(sortedOnce.removeDuplicates(), 0);
        sortedOnce.sort();
        QCOMPARE(known.elements, sortedOnce);
    }

    void attributesOfAnElement()
    {
        const TagVocabulary known = knownTags();
        // BORDER from the menu's "<TABLE BORDER>" and the table wizard alike.
        QCOMPARE(known.attributes.value(QStringLiteral("TABLE")),
                 (QStringList{"BORDER", "CELLPADDING", "CELLSPACING", "WIDTH"}));
        QCOMPARE(known.attributes.value(QStringLiteral("A")),
                 (QStringList{"HREF", "NAME", "REL", "REV", "TARGET", "TITLE"}));
        QCOMPARE(known.attributes.value(QStringLiteral("TD")), (QStringList{"COLSPAN", "ROWSPAN"}));
        QVERIFY(known.attributes.value(QStringLiteral("IMG")).contains(QStringLiteral("USEMAP")));
        QVERIFY(!known.attributes.contains(QStringLiteral("B")));
    }
};

TAVELO_TEST_MAIN(TestKnownTags)
#include "test_known_tags.moc"
