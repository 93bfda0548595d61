/*
 * Checks the frame builders: the size lists, the FRAMESET tag with its no-frames text, and the
 * single FRAME tag. frameSizeList turns a row of boxes into the value of the rows or cols
 * attribute, so it is tested alone before the sets that contain such lists. Set and frame are then
 * compared as whole text, and their start tags go through verifyRoundTrip, which matches the
 * element name exactly and so passes over NOFRAMES.
 */
#include "wizards/builders/FrameMarkup.h"

#include "RoundTrip.h"

#include <QTest>

Q_DECLARE_METATYPE(FrameSetFields::SizeList)
Q_DECLARE_METATYPE(FrameSetFields)
Q_DECLARE_METATYPE(FrameSourceFields)

class TestFrameMarkup : public QObject {
    Q_OBJECT

private slots:
    void sizeLists_data()
    {
        QTest::addColumn<FrameSetFields::SizeList>("sizes");
        QTest::addColumn<QString>("list");
        using L = FrameSetFields::SizeList;
        QTest::newRow("design rows") << L{"10", "80", "10"} << "10%, 80%, 10%";
        QTest::newRow("nothing filled") << L{} << "";
        // Separators go between filled boxes only, so an empty first box leaves no comma in front.
        QTest::newRow("first box empty: no leading separator") << L{"", "80", "20"} << "80%, 20%";
        QTest::newRow("gaps between") << L{"25", "", "50", "", "25"} << "25%, 50%, 25%";
        QTest::newRow("only the last") << L{"", "", "", "", "5"} << "5%";
        // A percent sign is added to whatever is typed, without checking for one already there.
        // The blank box becomes a blank and a percent sign, which explains the two blanks after
        // the first comma.
        QTest::newRow("typed % gets another, a blank is a size")
            << L{"30%", " ", "*"} << "30%%,  %, *%";
    }

    void sizeLists()
    {
        QFETCH(FrameSetFields::SizeList, sizes);
        QFETCH(QString, list);
        QCOMPARE(frameSizeList(sizes), list);
    }

    void frameSets_data()
    {
        QTest::addColumn<FrameSetFields>("fields");
        QTest::addColumn<QString>("opening");
        const QString noFrames = "<NOFRAMES>This page contains frames. Your Browser Does Not "
                                 "Support Frames.</NOFRAMES>\r\n";

        QTest::newRow("worked example: untouched")
            << FrameSetFields{} << "\r\n<FRAMESET rows=\"10%, 80%, 10%\">\r\n" + noFrames;

        // A filled column box is not written while its switch is off. The NOFRAMES element stays
        // even when its text is empty.
        FrameSetFields off;
        off.writeRows = false;
        off.columns[0] = "50";
        off.noFramesText = "";
        QTest::newRow("both switches off, empty no-frames text")
            << off << "\r\n<FRAMESET>\r\n<NOFRAMES></NOFRAMES>\r\n";

        // The switch, not the content, decides whether the attribute appears: with no column
        // filled it is written with an empty value.
        FrameSetFields both;
        both.rows = {"", "80", "20"};
        both.writeColumns = true;
        QTest::newRow("rows from box 1, columns switched on with nothing filled")
            << both << "\r\n<FRAMESET rows=\"80%, 20%\" cols=\"\">\r\n" + noFrames;

        FrameSetFields columns;
        columns.writeRows = false;
        columns.writeColumns = true;
        columns.columns = {"20", "80"};
        // This text is element content, so it is inserted as typed, and its quotes are not
        // escaped.
        columns.noFramesText = "<A HREF=\"plain.htm\">Plain</A>";
        QTest::newRow("columns only, markup in the no-frames text")
            << columns
            << "\r\n<FRAMESET cols=\"20%, 80%\">\r\n<NOFRAMES><A HREF=\"plain.htm\">Plain</A>"
               "</NOFRAMES>\r\n";
    }

    void frameSets()
    {
        QFETCH(FrameSetFields, fields);
        QFETCH(QString, opening);
        const Markup markup = buildFrameSetMarkup(fields);
        QCOMPARE(markup.opening, opening);
        QCOMPARE(markup.closing, QString("</FRAMESET>\r\n"));
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
        verifyRoundTrip(fields, "frameset");
    }

    void frames_data()
    {
        QTest::addColumn<FrameSourceFields>("fields");
        QTest::addColumn<QString>("opening");

        // The source is written even when empty, unlike scrolling and the name. Both margins
        // default to "1", so an untouched wizard writes them.
        QTest::newRow("untouched: the source stays, empty")
            << FrameSourceFields{} << "\r\n<FRAME src=\"\" marginwidth=\"1\" marginheight=\"1\">\r\n";
        // The initialisers follow the order of the tag: source, scrolling, no resize, margin
        // width, margin height, name.
        QTest::newRow("everything")
            << FrameSourceFields{"menu/left.htm", "auto", true, "0", "4", "left"}
            << "\r\n<FRAME src=\"menu/left.htm\" scrolling=\"auto\" NORESIZE marginwidth=\"0\" "
               "marginheight=\"4\" name=\"left\">\r\n";
        QTest::newRow("margins emptied")
            << FrameSourceFields{"a b.htm", "no", false, "", "", ""}
            << "\r\n<FRAME src=\"a b.htm\" scrolling=\"no\">\r\n";
    }

    void frames()
    {
        QFETCH(FrameSourceFields, fields);
        QFETCH(QString, opening);
        const Markup markup = buildFrameSourceMarkup(fields);
        QCOMPARE(markup.opening, opening);
        QCOMPARE(markup.closing, QString("</FRAME>\r\n"));
        // The name has to match in full, so a FRAMESET tag would not be taken for a frame.
        verifyRoundTrip(fields, "frame");
    }
};

QTEST_APPLESS_MAIN(TestFrameMarkup)
#include "test_framemarkup.moc"
