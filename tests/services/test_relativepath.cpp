/*
 * Checks the conversions between full paths and relative addresses. MakeRelativePath turns a
 * picked path into an address seen from the document's folder, ResolveRelativePath leads an
 * address back to a full path, and DecodeRelativeAddress decodes an address without adding the
 * folder. A slot ending in _data fills the table for the slot of the same name, which runs once
 * per row and reads it with QFETCH. Converted addresses also go back through ResolveRelativePath,
 * so the first two functions must agree. Input that can't be converted is expected back unchanged.
 */
#include "services/RelativePath.h"
#include "support/TestMain.h"

class TestRelativePath : public QObject {
    Q_OBJECT

    // A relative address made from a picked path leads back to it.
    static void verifyLeadsBack(const QString &relative, const QString &document,
                                const QString &picked)
    {
        // Two results say nothing about the way back: one equal to the picked path was not
        // converted, and an empty one stands for the document's own folder, which
        // ResolveRelativePath hands back empty. A failing QCOMPARE leaves only this helper, not
        // its caller, so callers should have no later step that relies on it.
        if (relative != picked && !relative.isEmpty())
            QCOMPARE(ResolveRelativePath(relative, document), picked);
    }

private slots:
    void driveLetterPaths_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("expected");

        // The values must be streamed in the order of the addColumn calls. All three are strings,
        // so Qt would not notice two of them swapped.
        const auto row = [](const char *name, const char *document, const char *picked,
                            const char *expected) {
            QTest::newRow(name) << QString::fromLatin1(document) << QString::fromLatin1(picked)
                                << QString::fromLatin1(expected);
        };
        row("no backslash", "C:\\web\\site\\a.htm", "page2.htm", "page2.htm");
        row("empty", "C:\\web\\site\\a.htm", "", "");
        row("backslash only first", "C:\\web\\a.htm", "\\b.gif", "\\b.gif");
        row("same file", "C:\\web\\site\\a.htm", "C:\\web\\site\\a.htm", "a.htm");
        row("same folder k=3", "C:\\web\\site\\a.htm", "C:\\web\\site\\b.gif", "b.gif");
        row("same folder k=2", "C:\\web\\a.htm", "C:\\web\\b.gif", "b.gif");
        row("same folder at top", "C:\\a.htm", "C:\\b.gif", "b.gif");
        row("down one", "C:\\web\\site\\a.htm", "C:\\web\\site\\img\\b.gif", "img/b.gif");
        row("down one k=2", "C:\\web\\a.htm", "C:\\web\\img\\b.gif", "img/b.gif");
        row("down one at top", "C:\\a.htm", "C:\\img\\b.gif", "img/b.gif");
        row("up one", "C:\\web\\site\\sub\\a.htm", "C:\\web\\site\\b.gif", "../b.gif");
        row("up two", "C:\\web\\site\\sub\\a.htm", "C:\\web\\b.gif", "../../b.gif");
        row("up one deeper", "C:\\a\\b\\c\\x.htm", "C:\\a\\b\\x.htm", "../x.htm");
        row("sibling", "C:\\web\\site\\a\\x.htm", "C:\\web\\site\\b\\y.gif", "../b/y.gif");
        row("sibling img", "C:\\web\\site\\sub\\a.htm", "C:\\web\\site\\img\\b.gif",
            "../img/b.gif");
        row("sibling at top", "C:\\a\\x.htm", "C:\\b\\y.gif", "../b/y.gif");
        // Folders w and s are shared. The document lies two folders further down, in a and q, so
        // two climbs come first, then b/r/y.gif.
        row("k=3 m-k=2", "C:\\w\\s\\a\\q\\x.htm", "C:\\w\\s\\b\\r\\y.gif", "../../b/r/y.gif");
        // Folder names are compared with case: web and Web differ, so only the drive is shared and
        // both document folders are climbed out of.
        row("case differs", "C:\\web\\site\\a.htm", "C:\\Web\\site\\b.gif",
            "../../Web/site/b.gif");
        // Without a closing backslash web counts as a name inside the drive's root, so the address
        // climbs out of the folder and names it. With the backslash, two rows down, it is the
        // folder itself and nothing is left to write.
        row("own folder from inside", "C:\\web\\a.htm", "C:\\web", "../web");
        row("trailing backslash", "C:\\web\\a.htm", "C:\\web\\img\\", "img/");
        row("own folder trailing backslash", "C:\\web\\a.htm", "C:\\web\\", "");
        // No relative address can cross drives, and an untitled document has no folder to start
        // from, so the picked path comes back unchanged.
        row("other drive", "D:\\web\\a.htm", "C:\\web\\b.gif", "C:\\web\\b.gif");
        row("untitled", "Untitled", "C:\\web\\b.gif", "C:\\web\\b.gif");
        row("untitled slot", "Untitled:2", "C:\\web\\b.gif", "C:\\web\\b.gif");
        row("document with slashes", "/home/ann/a.htm", "C:\\web\\b.gif", "C:\\web\\b.gif");
    }

    void driveLetterPaths()
    {
        QFETCH(QString, document);
        QFETCH(QString, picked);
        QFETCH(QString, expected);
        QCOMPARE(MakeRelativePath(picked, document), expected);
        verifyLeadsBack(expected, document, picked);
    }

    void nativePaths_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("expected");

        const auto row = [](const char *name, const QString &document, const QString &picked,
                            const QString &expected) {
            QTest::newRow(name) << document << picked << expected;
        };
        const QString doc = QStringLiteral("/home/ann/site/a.htm");
        row("down one", doc, "/home/ann/site/img/b.gif", "img/b.gif");
        row("up one", doc, "/home/ann/b.gif", "../b.gif");
        row("same folder", doc, "/home/ann/site/b.gif", "b.gif");
        row("same file", doc, doc, "a.htm");
        row("sibling", "/home/ann/site/sub/a.htm", "/home/ann/site/img/b.gif", "../img/b.gif");
        row("only the root shared", "/home/ann/a.htm", "/srv/www/b.gif", "../../srv/www/b.gif");
        row("document at the root", "/a.htm", "/img/b.gif", "img/b.gif");
        row("case differs", "/home/Ann/a.htm", "/home/ann/b.gif", "../ann/b.gif");
        row("own folder trailing slash", doc, "/home/ann/site/", "");
        row("folder trailing slash", doc, "/home/ann/site/img/", "img/");
        row("blanks and dots kept", doc, "/home/ann/site/my pics/a b.c.gif",
            "my pics/a b.c.gif");
        // What a browser would read otherwise: an escape, a fragment, a
        // query, a "/" or a scheme.
        row("'%', '#' and '?' escaped", doc, "/home/ann/site/img/menu#2 100%?.gif",
            "img/menu%232 100%25%3F.gif");
        // On these paths a backslash is an ordinary character of a name. Written plainly it would
        // part the address there, so it goes out as %5C. In a shared folder, as in the next row,
        // it drops out and needs no escape.
        row("a backslash in a name escaped", doc, "/home/ann/site/a\\b.gif", "a%5Cb.gif");
        row("a backslash in a folder's name", "/home/ann/my\\site/a.htm", "/home/ann/my\\site/img/b.gif",
            "img/b.gif");
        // Written as a:b.gif the address would read as scheme a. The leading ./ puts a slash
        // before the colon; after a climb the ../ already does that.
        row("':' in the first part", doc, "/home/ann/site/a:b.gif", "./a:b.gif");
        row("':' after a climb", "/home/ann/site/sub/a.htm", "/home/ann/site/a:b.gif", "../a:b.gif");
        row("the same file, escaped", "/home/ann/site/a#1.htm", "/home/ann/site/a#1.htm", "a%231.htm");
        row("bare name", doc, "page2.htm", "page2.htm");
        row("relative typed", doc, "img/b.gif", "img/b.gif");
        row("slash only first", doc, "/b.gif", "/b.gif");
        row("web address", doc, "http://example.com/a/b.gif", "http://example.com/a/b.gif");
        row("file address", doc, "file:///home/ann/site/b.gif", "file:///home/ann/site/b.gif");
        row("web address with backslash", "C:\\web\\a.htm", "http://example.com\\b.gif",
            "http://example.com\\b.gif");
        row("untitled", "Untitled", "/home/ann/b.gif", "/home/ann/b.gif");
        row("untitled slot", "Untitled:3", "/home/ann/b.gif", "/home/ann/b.gif");
        row("no document", QString(), "/home/ann/b.gif", "/home/ann/b.gif");
        row("document with backslashes", "C:\\web\\a.htm", "/home/ann/b.gif",
            "/home/ann/b.gif");

        // Far deeper than twenty folders.
        QString deep;
        for (int i = 0; i < 30; ++i)
            deep += QStringLiteral("/d%1").arg(i);
        row("deep down", deep + "/a.htm", deep + "/x/y/b.gif", "x/y/b.gif");
        // Of the thirty folders d0 and d1 are shared, which leaves 30 - 2 = 28 climbs.
        row("deep up", deep + "/a.htm", "/d0/d1/b.gif", QStringLiteral("../").repeated(28) + "b.gif");
        QString deepWindows = QStringLiteral("C:");
        for (int i = 0; i < 30; ++i)
            deepWindows += QStringLiteral("\\d%1").arg(i);
        row("deep drive letter", deepWindows + "\\a.htm", deepWindows + "\\img\\b.gif",
            "img/b.gif");
    }

    void nativePaths()
    {
        QFETCH(QString, document);
        QFETCH(QString, picked);
        QFETCH(QString, expected);
        QCOMPARE(MakeRelativePath(picked, document), expected);
        verifyLeadsBack(expected, document, picked);
    }

    // The file an address leads to, for the path box of a tag's address.
    void resolvedAddresses_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");

        const auto row = [](const char *name, const QString &document, const QString &address,
                            const QString &expected) {
            QTest::newRow(name) << document << address << expected;
        };
        const QString doc = QStringLiteral("/home/ann/site/a.htm");
        row("a name", doc, "page2.htm", "/home/ann/site/page2.htm");
        row("down", doc, "pics/b.gif", "/home/ann/site/pics/b.gif");
        // Step by step from /home/ann/site: pics is entered and left again, the second .. leaves
        // site, then img is entered. The single dots change nothing.
        row("dots as a browser reads them", doc, "./pics/../../img/./b.gif", "/home/ann/img/b.gif");
        // Four climbs from a folder three deep: the fourth has nowhere to go and is dropped.
        row("never above the root", doc, "../../../../b.gif", "/b.gif");
        row("a folder", doc, "pics/", "/home/ann/site/pics/");
        row("a climb to a folder", doc, "pics/..", "/home/ann/site/");
        row("a backslash parts an address", doc, "pics\\b.gif", "/home/ann/site/pics/b.gif");
        // The %5C ends up as a backslash inside the name, while the plain backslash one row up
        // parts folders. The address therefore has to be split before its escapes are decoded.
        row("escapes decoded", doc, "my%20pics/a%25b%23%3F%5C.gif", "/home/ann/site/my pics/a%b#?\\.gif");
        // %C3 and %A9 are two bytes of one UTF-8 character, so escapes can't be turned into
        // characters one at a time.
        row("UTF-8 escapes", doc, "caf%C3%A9.gif", "/home/ann/site/caf\u00E9.gif");
        row("escaped dots climb too", doc, "pics/%2E%2e/b.gif", "/home/ann/site/b.gif");
        row("a '%' that starts no escape", doc, "100%.gif", "/home/ann/site/100%.gif");
        row("':' after a dot part", doc, "./a:b.gif", "/home/ann/site/a:b.gif");
        // The result takes its separators from the document: backslashes after a drive letter,
        // although the address has slashes.
        row("drive letters", "C:\\web\\site\\a.htm", "../img/b.gif", "C:\\web\\img\\b.gif");
        row("never above the drive", "C:\\web\\a.htm", "..\\..\\b.gif", "C:\\b.gif");
        // Not a relative address, or nothing to resolve it against.
        row("empty", doc, "", "");
        row("web address", doc, "http://example.com/b.gif", "http://example.com/b.gif");
        row("other scheme", doc, "mailto:ann@example.com", "mailto:ann@example.com");
        row("a drive path", doc, "C:\\web\\b.gif", "C:\\web\\b.gif");
        row("a scheme-like first part", doc, "a:b.gif", "a:b.gif");
        row("from the root", doc, "/srv/b.gif", "/srv/b.gif");
        row("from the root, backslash", doc, "\\b.gif", "\\b.gif");
        // An address with a fragment or query comes back whole; neither is cut off to resolve the
        // rest.
        row("a fragment", doc, "page2.htm#part", "page2.htm#part");
        row("only a fragment", doc, "#top", "#top");
        row("a query", doc, "cgi/go?x=1", "cgi/go?x=1");
        row("untitled", "Untitled", "pics/b.gif", "pics/b.gif");
        row("untitled slot", "Untitled:3", "pics/b.gif", "pics/b.gif");
        row("no document", QString(), "pics/b.gif", "pics/b.gif");
    }

    void resolvedAddresses()
    {
        QFETCH(QString, document);
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(ResolveRelativePath(address, document), expected);
    }

    // The path an address names from its document's folder, with the
    // folder left out.
    void decodedAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a name") << "b.gif" << "b.gif";
        QTest::newRow("escapes decoded") << "my%20pics/a%25b%23%3F%5C.gif" << "my pics/a%b#?\\.gif";
        QTest::newRow("UTF-8 escapes") << "caf%C3%A9.gif" << "caf\u00E9.gif";
        QTest::newRow("a '%' that starts no escape") << "100%.gif" << "100%.gif";
        QTest::newRow("a backslash parts it") << "pics\\b.gif" << "pics/b.gif";
        // The escaped dots are decoded but not folded away, unlike in ResolveRelativePath.
        QTest::newRow("dots for the file system") << "./pics/%2E%2E/b.gif" << "./pics/../b.gif";
        // No relative address.
        QTest::newRow("empty") << "" << "";
        // The escapes in these inputs show that an address that isn't relative, or has a fragment
        // or query, isn't decoded even in part.
        QTest::newRow("web address") << "http://example.com/a%20b.gif" << "http://example.com/a%20b.gif";
        QTest::newRow("a drive path") << "C:\\web\\a%20b.gif" << "C:\\web\\a%20b.gif";
        QTest::newRow("from the root") << "/srv/a%20b.gif" << "/srv/a%20b.gif";
        QTest::newRow("a fragment") << "a%20b.htm#part" << "a%20b.htm#part";
        QTest::newRow("a query") << "cgi/go?x=%31" << "cgi/go?x=%31";
    }

    void decodedAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(DecodeRelativeAddress(address), expected);
    }

    // C:\web\img\b.gif typed character by character beside C:\web\a.htm.
    void typedCharacterByCharacter()
    {
        const QString document = QStringLiteral("C:\\web\\a.htm");
        const QString typed = QStringLiteral("C:\\web\\img\\b.gif");
        const QStringList expected = {
            "C", "C:", "../", "../w", "../we", "../web", "", "i", "im", "img", "img/",
            "img/b", "img/b.", "img/b.g", "img/b.gi", "img/b.gif",
        };
        QStringList shown;
        for (int length = 1; length <= typed.size(); ++length)
            shown << MakeRelativePath(typed.left(length), document);
        QCOMPARE(shown, expected);
    }
};

// The class is declared in a .cpp file, so the code moc makes for its Q_OBJECT has to be included
// below; without it the test doesn't link.
TAVELO_TEST_MAIN(TestRelativePath)
#include "test_relativepath.moc"
