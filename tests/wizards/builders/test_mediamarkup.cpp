/*
 * Checks two builders for embedded media: background sound, written as BGSOUND, EMBED or both, and
 * Java applets with their parameter rows. Sound tags are expected in front of the selected text,
 * the applet behind it. The helpers fill in the fields a case needs, and each row states the
 * complete text with its line breaks.
 */
#include "wizards/builders/AppletMarkup.h"
#include "wizards/builders/BackgroundSoundMarkup.h"

#include "RoundTrip.h"

#include <QTest>

Q_DECLARE_METATYPE(BackgroundSoundFields)
Q_DECLARE_METATYPE(AppletFields)

namespace {
// Sets all four fields, so no sound case depends on a default.
BackgroundSoundFields sound(const QString &source, const QString &loop, bool bgsound, bool embed)
{
    BackgroundSoundFields f;
    f.source = source;
    f.loop = loop;
    f.bgsound = bgsound;
    f.embed = embed;
    return f;
}

// Gives an applet with four unticked, empty parameter rows.
AppletFields appletOf(const QString &code, const QString &width, const QString &height)
{
    AppletFields f;
    f.code = code;
    f.width = width;
    f.height = height;
    // The cases assign to parameters[0] up to parameters[3] by index, so all four entries must
    // exist beforehand.
    for (int i = 0; i < 4; ++i)
        f.parameters << AppletParameter{false, QString(), QString()};
    return f;
}
} // namespace

class TestMediaMarkup : public QObject {
    Q_OBJECT

private slots:
    void backgroundSound_data()
    {
        QTest::addColumn<BackgroundSoundFields>("fields");
        QTest::addColumn<QString>("text");

        // Each tag brings a line break before and after itself, which leaves an empty line between
        // the two.
        QTest::newRow("worked example")
            << sound("snd/tune.wav", "-1", true, true)
            << "\r\n<BGSOUND src=\"snd/tune.wav\" loop=\"-1\">\r\n\r\n<EMBED src=\"snd/tune.wav\">\r\n";
        QTest::newRow("loop emptied")
            << sound("a.wav", "", true, true)
            << "\r\n<BGSOUND src=\"a.wav\">\r\n\r\n<EMBED src=\"a.wav\">\r\n";
        // The loop count belongs to BGSOUND alone: the "3" is given but does not appear.
        QTest::newRow("EMBED alone, never a loop")
            << sound("a.wav", "3", false, true) << "\r\n<EMBED src=\"a.wav\">\r\n";
        // The source is written even when empty, whereas an empty loop is left out.
        QTest::newRow("BGSOUND alone, empty source written")
            << sound("", "-1", true, false) << "\r\n<BGSOUND src=\"\" loop=\"-1\">\r\n";
        QTest::newRow("neither: nothing") << sound("a.wav", "-1", false, false) << "";
    }

    void backgroundSound()
    {
        QFETCH(BackgroundSoundFields, fields);
        QFETCH(QString, text);
        const Markup markup = buildBackgroundSoundMarkup(fields);
        QCOMPARE(markup.opening, text); // in front of the selection
        QCOMPARE(markup.closing, QString());
        // With neither tag chosen the markup must count as empty, although a source and a loop are
        // filled in.
        QCOMPARE(markup.isEmpty(), text.isEmpty());
        verifyRoundTrip(fields, "bgsound");
    }

    void applet_data()
    {
        QTest::addColumn<AppletFields>("fields");
        QTest::addColumn<QString>("text");

        // A parameter line is indented by five blanks and ends its own line, so the closing tag
        // starts a new one.
        AppletFields example = appletOf("Ticker.class", "300", "300");
        example.parameters[0] = {true, "speed", "5"};
        QTest::newRow("worked example")
            << example
            << "<APPLET code=\"Ticker.class\" width=\"300\" height=\"300\">\r\n"
               "     <PARAM name=\"speed\" value=\"5\">\r\n"
               "</APPLET>";
        // Width and height are left out one by one when empty; the line break after the opening
        // tag stays even without parameters.
        QTest::newRow("size emptied")
            << appletOf("a.class", "", "") << "<APPLET code=\"a.class\">\r\n</APPLET>";
        QTest::newRow("empty class written")
            << appletOf("", "300", "") << "<APPLET code=\"\" width=\"300\">\r\n</APPLET>";

        // The tick decides, not the content: rows 0 and 2 are filled in but unticked and must not
        // appear.
        AppletFields rows = appletOf("a.class", "", "");
        rows.parameters[0] = {false, "zero", "0"};
        rows.parameters[1] = {true, "one", "1"};
        rows.parameters[2] = {false, "two", "2"};
        rows.parameters[3] = {true, "three", "3"};
        QTest::newRow("only ticked rows, in row order")
            << rows
            << "<APPLET code=\"a.class\">\r\n"
               "     <PARAM name=\"one\" value=\"1\">\r\n"
               "     <PARAM name=\"three\" value=\"3\">\r\n"
               "</APPLET>";

        // The reverse case: a ticked row is written even though its name and value are empty.
        AppletFields empty = appletOf("a.class", "", "");
        empty.parameters[2] = {true, "", ""};
        QTest::newRow("a ticked empty row as it is")
            << empty << "<APPLET code=\"a.class\">\r\n     <PARAM name=\"\" value=\"\">\r\n</APPLET>";
    }

    void applet()
    {
        QFETCH(AppletFields, fields);
        QFETCH(QString, text);
        const Markup markup = buildAppletMarkup(fields);
        QCOMPARE(markup.opening, QString()); // after the selection
        // The whole element is in the closing part; the selected text stays outside it, in front.
        QCOMPARE(markup.closing, text);
        verifyRoundTrip(fields, "applet");
    }
};

QTEST_APPLESS_MAIN(TestMediaMarkup)
#include "test_mediamarkup.moc"
