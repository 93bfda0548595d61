/*
 * Checks the HEAD block built from the document fields: which lines appear, in which order and
 * with which spacing. Cases start from default fields or from a given date, set what they are
 * about and state the whole expected block. The block's own two tags are written even when every
 * field is empty.
 */
#include "wizards/builders/HeadMarkup.h"

#include <QTest>

Q_DECLARE_METATYPE(HeadFields)

namespace {
// Everything but the date keeps its default, so the expected block shows what the date alone adds.
HeadFields dated(const QString &date)
{
    HeadFields f;
    f.creationDate = date;
    return f;
}
} // namespace

class TestHeadMarkup : public QObject {
    Q_OBJECT

private slots:
    void block_data()
    {
        QTest::addColumn<HeadFields>("fields");
        QTest::addColumn<QString>("expected");

        // The date is written as given, here and in the ISO form further down; the builder imposes
        // no format.
        QTest::newRow("first opening, OK at once")
            << dated("5/6/24")
            << "<HEAD>\r\n<META HTTP-EQUIV=\"Creation-Date\" CONTENT=\"5/6/24\">\r\n</HEAD>\r\n";
        QTest::newRow("date cleared too") << HeadFields() << "<HEAD>\r\n</HEAD>\r\n";

        HeadFields all = dated("2024-06-05");
        all.title = "My page";
        all.isIndex = true;
        all.keywords = "a, b";
        all.description = "About";
        all.baseUrl = "http://x.org/";
        all.target = "_top";
        // The order is BASE, ISINDEX, keywords, description, date, title, whatever order the
        // fields are set in. The blanks around some closing brackets differ from line to line and
        // are part of the expected text.
        QTest::newRow("every field, in the fixed order")
            << all
            << "<HEAD>\r\n"
               "<BASE HREF=\"http://x.org/\" TARGET=\"_top\" > \r\n"
               "<ISINDEX>\r\n"
               "<META NAME=\"keywords\" CONTENT=\"a, b\" > \r\n"
               "<META NAME=\"description\" CONTENT=\"About\"> \r\n"
               "<META HTTP-EQUIV=\"Creation-Date\" CONTENT=\"2024-06-05\">\r\n"
               "<TITLE>My page</TITLE>\r\n"
               "</HEAD>\r\n";

        HeadFields base;
        base.baseUrl = "http://x.org/";
        QTest::newRow("base without a target")
            << base << "<HEAD>\r\n<BASE HREF=\"http://x.org/\" > \r\n</HEAD>\r\n";

        // The target is an attribute of the BASE line, and an empty base address drops that line
        // as a whole.
        HeadFields target;
        target.target = "_top";
        QTest::newRow("a target without a base is ignored") << target << "<HEAD>\r\n</HEAD>\r\n";

        HeadFields title;
        title.title = "T";
        title.description = "D";
        QTest::newRow("title comes last")
            << title
            << "<HEAD>\r\n<META NAME=\"description\" CONTENT=\"D\"> \r\n<TITLE>T</TITLE>\r\n</HEAD>\r\n";

        HeadFields blanks;
        blanks.title = " ";
        blanks.keywords = "\"<>";
        blanks.title = " \"x\" ";
        QTest::newRow("a blank is content; a quote as &quot; in a value, as typed in the title")
            << blanks
            << "<HEAD>\r\n<META NAME=\"keywords\" CONTENT=\"&quot;<>\" > \r\n<TITLE> \"x\" </TITLE>\r\n</HEAD>\r\n";
    }

    void block()
    {
        QFETCH(HeadFields, fields);
        QFETCH(QString, expected);
        const Markup markup = buildHeadMarkup(fields);
        // The two parts are compared joined, so the test does not fix where the builder splits the
        // block.
        QCOMPARE(markup.opening + markup.closing, expected);
        // The block takes the place of the selected text instead of going around it.
        QVERIFY(markup.insertion == Markup::Insertion::ReplaceSelection);
    }
};

QTEST_APPLESS_MAIN(TestHeadMarkup)
#include "test_headmarkup.moc"
