#include "app/FileCommands.h"
#include "app/FrameWindow.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QAction>
#include <QFile>

// Options > LF Line Breaks for New Documents: what Enter gives and what
// ends the file of a new document; a file read keeps its own.
class TestLineBreaks : public QObject {
    Q_OBJECT

    // Types "a", Enter, "b" into the active document and saves it to path.
    static void typeAndSave(FrameFixture &f, const QString &path)
    {
        f.type(QStringLiteral("a"));
        f.key(Qt::Key_Return);
        f.type(QStringLiteral("b"));
        f.prompts.answerFile(path);
        f.choose(QStringLiteral("mnuFSave"));
    }

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void newDocumentsFollowTheOption_data()
    {
        QTest::addColumn<bool>("lf");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("shown");
        QTest::newRow("off: CR LF") << false << QByteArray("a\r\nb\r\n") << QStringLiteral("CR LF");
        QTest::newRow("on: LF") << true << QByteArray("a\nb\n") << QStringLiteral("LF");
    }

    void newDocumentsFollowTheOption()
    {
        QFETCH(bool, lf);
        QFETCH(QByteArray, written);
        QFETCH(QString, shown);
        FrameFixture f;
        if (lf)
            f.choose(QStringLiteral("mnuOLineBreakLf"));
        f.choose(QStringLiteral("mnuFNew"));
        f.prompts.allowUnscriptedMessages = true; // the start question after New is not a prompt
        QCOMPARE(f.statusField(QStringLiteral("statusLineBreak")), shown);
        const QString path = f.files.filePath(QStringLiteral("new.htm"));
        typeAndSave(f, path);
        QCOMPARE(FrameFixture::readFile(path), written);
    }

    void theStartWindowAndANamedNewFileToo()
    {
        {
            FrameFixture f;
            f.choose(QStringLiteral("mnuOLineBreakLf"));
        }
        FrameFixture f; // the choice came back with the new run
        QVERIFY(f.menuItem(QStringLiteral("mnuOLineBreakLf"))->isChecked());
        const QString start = f.files.filePath(QStringLiteral("start.htm"));
        typeAndSave(f, start);
        QCOMPARE(FrameFixture::readFile(start), QByteArray("a\nb\n"));

        // A name on the command line that does not exist yet.
        const QString named = f.files.filePath(QStringLiteral("named.htm"));
        QVERIFY(f.frame->files().openFromCommandLine(named));
        f.type(QStringLiteral("x"));
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(FrameFixture::readFile(named), QByteArray("x\n"));
    }

    void anExistingDocumentKeepsItsLineBreaks()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuOLineBreakLf"));
        const QString path = f.writeFile(QStringLiteral("old.htm"), "x\r\ny\r\n");
        f.open(path);
        f.editor()->SetSelStart(f.editor()->length());
        f.type(QStringLiteral("z"));
        f.key(Qt::Key_Return);
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(FrameFixture::readFile(path), QByteArray("x\r\ny\r\nz\r\n"));
        // A file that has no line break at all keeps CR LF for what is added.
        const QString single = f.writeFile(QStringLiteral("single.htm"), "one");
        f.open(single);
        QCOMPARE(f.statusField(QStringLiteral("statusLineBreak")), QStringLiteral("CR LF"));
    }
};

TAVELO_TEST_MAIN(TestLineBreaks)
#include "test_line_breaks.moc"
