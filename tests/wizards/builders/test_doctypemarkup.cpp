/*
 * Checks the page skeleton that the document type wizard inserts and the entries its list offers.
 * The chosen text is either replaced by the full DOCTYPE line of a matching entry or written as it
 * stands, and the same fixed skeleton follows in both cases. The block table therefore varies only
 * the first line, and the slot adds kSkeleton to it before comparing.
 */
#include "wizards/builders/DocTypeMarkup.h"

#include <QTest>

namespace {
// The eight lines after the document type line, as a user sees them.
const QString kSkeleton = QStringLiteral("\r\n<HTML>\r\n<HEAD>\r\n<TITLE> Enter your Title </TITLE>\r\n"
                                         "</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>");
} // namespace

class TestDocTypeMarkup : public QObject {
    Q_OBJECT

private slots:
    void block_data()
    {
        QTest::addColumn<QString>("docType");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("NetScape") << "NetScape"
                                  << "<!DOCTYPE HTML PUBLIC \"-//Netscape Comm. Corp.//DTD HTML//EN\">";
        QTest::newRow("Microsoft") << "Microsoft"
                                   << "<!DOCTYPE HTML PUBLIC \"-//Microsoft Corp.//DTD HTML//EN\">";
        QTest::newRow("HTML 3.0") << "HTML 3.0" << "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 3.0//EN\">";
        QTest::newRow("HTML 2.0") << "HTML 2.0" << "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">";
        QTest::newRow("HTML 2.0 Strict")
            << "HTML 2.0 Strict" << "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0 Strict Level//EN\">";
        // The skeleton begins with a line break, so with an empty first line the block starts with
        // a blank line.
        QTest::newRow("empty entry: an empty first line") << "" << "";
        // Entries match only as a whole and with the same case and blanks. This row and the next
        // ones are near misses that have to come out unchanged.
        QTest::newRow("other case is not an entry") << "html 3.0" << "html 3.0";
        QTest::newRow("extra blanks are not an entry") << " HTML 3.0" << " HTML 3.0";
        QTest::newRow("a prefix of an entry") << "HTML 2" << "HTML 2";
        QTest::newRow("an entry and more") << "HTML 2.0 Strict " << "HTML 2.0 Strict ";
        QTest::newRow("anything typed") << "<!DOCTYPE html>" << "<!DOCTYPE html>";
    }

    void block()
    {
        QFETCH(QString, docType);
        QFETCH(QString, firstLine);
        const Markup markup = buildDocTypeMarkup({docType});
        QCOMPARE(markup.opening, firstLine + kSkeleton);
        QCOMPARE(markup.closing, QString()); // in front of any selection
        QVERIFY(markup.insertion == Markup::Insertion::InsertMarkup);
        // All eight breaks come from the skeleton, since no first line in the table contains one.
        QCOMPARE(markup.opening.count(QStringLiteral("\r\n")), 8); // nine lines
        QVERIFY(markup.opening.endsWith(QStringLiteral("</HTML>")));
    }

    void listEntries()
    {
        // The order counts as well as the content, with the empty entry first.
        QCOMPARE(docTypeEntries(), QStringList({"", "NetScape", "Microsoft", "HTML 3.0", "HTML 2.0",
                                                "HTML 2.0 Strict"}));
    }
};

QTEST_APPLESS_MAIN(TestDocTypeMarkup)
#include "test_doctypemarkup.moc"
