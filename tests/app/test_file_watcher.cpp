#include "app/CrashRecovery.h"
#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "files/DocumentIo.h"
#include "services/AppPaths.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QProcess>
#include <QSignalSpy>
#include <Qsci/qsciscintilla.h>

namespace {

// Another program writes the file (or, with a null text, removes it); the
// call returns when it has ended.
void otherProgram(const QString &path, const char *text)
{
    const QStringList arguments =
        text ? QStringList{"-c", "printf %s \"$2\" > \"$1\"", "sh", path, QString::fromUtf8(text)}
             : QStringList{"-c", "rm -- \"$1\"", "sh", path};
    if (QProcess::execute(QStringLiteral("/bin/sh"), arguments) != 0)
        QTest::qFail("the other program failed", __FILE__, __LINE__);
}

// Another program puts a symbolic link to target where the file was.
void otherProgramLinks(const QString &path, const QString &target)
{
    if (QProcess::execute(QStringLiteral("/bin/sh"),
                          {"-c", "rm -- \"$1\" && ln -s -- \"$2\" \"$1\"", "sh", path, target})
        != 0)
        QTest::qFail("the other program failed", __FILE__, __LINE__);
}

// Another program writes a new file and puts it in the file's place, as
// many editors save.
void otherProgramReplaces(const QString &path, const char *text)
{
    if (QProcess::execute(QStringLiteral("/bin/sh"),
                          {"-c", "printf %s \"$2\" > \"$1.new\" && mv -f -- \"$1.new\" \"$1\"", "sh", path,
                           QString::fromUtf8(text)})
        != 0)
        QTest::qFail("the other program failed", __FILE__, __LINE__);
}

// Runs a shell script with the arguments as $1, $2, ...
void shell(const QString &script, const QStringList &arguments = {})
{
    if (QProcess::execute(QStringLiteral("/bin/sh"), QStringList{"-c", script, "sh"} + arguments) != 0)
        QTest::qFail("the other program failed", __FILE__, __LINE__);
}

QString changedQuestion(const QString &path, bool modified)
{
    return QStringLiteral("The file [") + path + QStringLiteral("] has been changed by another program.\n")
           + (modified ? QStringLiteral("Do you want to reload it and lose the changes in this window?")
                       : QStringLiteral("Do you want to reload it?"));
}

// With a target: the path is now a link to that file, another than the
// one read.
QString replaceQuestion(const QString &path, const QString &target = QString())
{
    return QStringLiteral("The file [") + path
           + QStringLiteral("] has been changed by another program since Tavelo read or saved it.\n")
           + (target.isEmpty() ? QString()
                               : QStringLiteral("It is now a link to the file [") + target
                                     + QStringLiteral("], and replacing it overwrites that file.\n"))
           + QStringLiteral("Do you want to replace it with the text in this window?");
}

// Waits until the frame's file watcher has heard of a change, and lets the
// frame act on it.
bool waitForTheWatcher(QSignalSpy &files, QSignalSpy &folders)
{
    if (!QTest::qWaitFor([&] { return !files.isEmpty() || !folders.isEmpty(); }, 5000))
        return false;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return true;
}

} // namespace

// Files changed or removed by another program while they are open in a
// real frame: the question comes when the document's window is active,
// and no answer loses the text in the window.
class TestFileWatcher : public QObject {
    Q_OBJECT

    static QFileSystemWatcher *watcher(const FrameFixture &f)
    {
        return f.frame->findChild<QFileSystemWatcher *>();
    }

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void reloadAnUnmodifiedDocument()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>old text");
        f.open(path);
        f.editor()->SetSelStart(3);
        f.prompts.answerMessage(MessageAnswer::Yes);
        otherProgram(path, "<p>new");
        QTRY_COMPARE(f.editor()->text(), QStringLiteral("<p>new"));
        QCOMPARE(f.prompts.messageTexts(), QStringList{changedQuestion(path, false)});
        QCOMPARE(f.prompts.messageRequests.constLast().defaultAnswer, MessageAnswer::Yes);
        QVERIFY(!f.active()->isModified());
        QCOMPARE(f.editor()->SelStart(), 3);
        // The document knows the file as it is now: a save asks nothing.
        f.type(QStringLiteral("x"));
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<p>xnew"));
        QCOMPARE(f.prompts.messageRequests.size(), 1);
    }

    void keepingTheTextMarksItChangedAndTheSaveAsks()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>mine");
        f.open(path);
        f.editor()->SetSelStart(f.editor()->length());
        f.type(QStringLiteral("!"));
        f.prompts.answerMessage(MessageAnswer::No);
        otherProgram(path, "<p>theirs");
        QTRY_COMPARE(f.prompts.messageTexts(), QStringList{changedQuestion(path, true)});
        // A modified document is kept unless the user says otherwise.
        QCOMPARE(f.prompts.messageRequests.constLast().defaultAnswer, MessageAnswer::No);
        QCOMPARE(f.editor()->text(), QStringLiteral("<p>mine!"));
        QVERIFY(f.active()->isModified());
        // Undone back to the text as read, it still differs from the file.
        f.editor()->undo();
        QVERIFY(f.active()->isModified());
        QVERIFY(f.activeWindow()->isWindowModified());

        // The save asks before it replaces the other program's file.
        f.prompts.answerMessage(MessageAnswer::No);
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(f.prompts.lastMessage(), replaceQuestion(path));
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<p>theirs"));
        f.prompts.answerMessage(MessageAnswer::Yes);
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<p>mine"));
        QVERIFY(!f.active()->isModified());
        QCOMPARE(f.prompts.messageRequests.size(), 3);
    }

    // The path made to lead to another file (a file replaced by a link, a
    // link re-pointed): the save's question names the file that replacing
    // writes. A link that still leads where it did, to a file another
    // program rewrote or replaced by a new one, is asked about as any
    // changed file is. Only Yes writes, through the link, and the link stays.
    void aPathThatLeadsToAnotherFileIsNamedBeforeItIsWritten_data()
    {
        QTest::addColumn<bool>("readThroughALink"); // page.htm was a link to read.htm
        QTest::addColumn<QString>("change");        // "link": page.htm made a link to other.htm;
                                                    // else how read.htm is written anew
        QTest::addColumn<QString>("written");       // what Yes writes
        QTest::addColumn<bool>("named");            // the question names it
        QTest::newRow("file replaced by a link") << false << "link" << "other.htm" << true;
        QTest::newRow("link made to lead elsewhere") << true << "link" << "other.htm" << true;
        QTest::newRow("link's file rewritten in place") << true << "in place" << "read.htm" << false;
        QTest::newRow("link's file replaced by a new one") << true << "new file" << "read.htm" << false;
    }

    void aPathThatLeadsToAnotherFileIsNamedBeforeItIsWritten()
    {
        QFETCH(bool, readThroughALink);
        QFETCH(QString, change);
        QFETCH(QString, written);
        QFETCH(bool, named);
        FrameFixture f;
        const QString path = f.files.filePath(QStringLiteral("page.htm"));
        const QString read = f.writeFile(QStringLiteral("read.htm"), "<p>mine");
        if (readThroughALink)
            QVERIFY(QFile::link(QStringLiteral("read.htm"), path));
        else
            QVERIFY(QFile::copy(read, path));
        f.writeFile(QStringLiteral("other.htm"), "<p>other");
        const QString target = f.files.filePath(written);
        f.open(path);
        f.prompts.answerMessage(MessageAnswer::No);
        const quint64 readInode = diskStamp(read).inode;
        if (change == QLatin1String("link"))
            otherProgramLinks(path, QStringLiteral("other.htm"));
        else if (change == QLatin1String("in place"))
            otherProgram(read, "<p>theirs");
        else
            otherProgramReplaces(read, "<p>theirs");
        QCOMPARE(diskStamp(read).inode != readInode, change == QLatin1String("new file"));
        const QByteArray before = FrameFixture::readFile(target);
        QTRY_COMPARE(f.prompts.messageTexts(), QStringList{changedQuestion(path, false)});
        QCOMPARE(f.editor()->text(), QStringLiteral("<p>mine"));
        f.type(QStringLiteral("<h1>"));

        const QString question = replaceQuestion(path, named ? QFileInfo(target).canonicalFilePath() : QString());
        f.prompts.answerMessage(MessageAnswer::No);
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(f.prompts.lastMessage(), question);
        QCOMPARE(FrameFixture::readFile(target), before);
        QVERIFY(f.active()->isModified());
        f.prompts.answerMessage(MessageAnswer::Yes);
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(f.prompts.lastMessage(), question);
        QCOMPARE(FrameFixture::readFile(target), QByteArray("<h1><p>mine"));
        QCOMPARE(QFileInfo(path).symLinkTarget(), QFileInfo(target).absoluteFilePath());
        if (written != QLatin1String("read.htm"))
            QCOMPARE(FrameFixture::readFile(read), QByteArray("<p>mine"));
        QVERIFY(!f.active()->isModified());
        QCOMPARE(f.prompts.messageRequests.size(), 3);
        // Saved, the document knows where the path leads: the next change
        // there is asked about without the sentence.
        f.prompts.answerMessage(MessageAnswer::No);
        otherProgramReplaces(target, "<p>later");
        QTRY_COMPARE(f.prompts.messageRequests.size(), 4);
        f.type(QStringLiteral("<h2>"));
        f.prompts.answerMessage(MessageAnswer::No);
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(f.prompts.lastMessage(), replaceQuestion(path));
    }

    void anUnmodifiedDocumentKeptIsKeptLikeAnyChange()
    {
        QDir(CrashRecovery::defaultFolder()).removeRecursively();
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>mine");
        f.open(path);
        f.prompts.answerMessage(MessageAnswer::No);
        otherProgram(path, "<p>theirs");
        QTRY_VERIFY(f.active()->isModified());
        // No file holds this text now: the crash recovery keeps a copy.
        const QStringList copyNames{QStringLiteral("*.tavelo-recovery")};
        QTRY_COMPARE(QDir(CrashRecovery::defaultFolder()).entryList(copyNames, QDir::Files).size(), 1);
        f.prompts.answerMessage(MessageAnswer::Cancel);
        f.choose(QStringLiteral("mnuFClose"));
        QCOMPARE(f.prompts.lastMessage(), QStringLiteral("The text in [") + path
                                              + QStringLiteral("] has changed.\n\rDo you want to save the changes?"));
        QCOMPARE(f.openWindows().size(), 2);
    }

    void aRestoredTextTakesTheFileAsItIsNow()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>on disk");
        // As the crash recovery restores it: the path, no stamp of a read.
        Document &restored = f.frame->NewDocument();
        restored.restoreUnsaved(path, TextEncoding::Utf8, QStringLiteral("<p>restored"), false);
        QSignalSpy files(watcher(f), &QFileSystemWatcher::fileChanged);
        QSignalSpy folders(watcher(f), &QFileSystemWatcher::directoryChanged);
        f.writeFile(QStringLiteral("beside.htm"), "another file in the folder");
        QVERIFY(waitForTheWatcher(files, folders));
        QVERIFY(f.prompts.messageRequests.isEmpty());
        // A change after that is one.
        f.prompts.answerMessage(MessageAnswer::No);
        otherProgram(path, "<p>changed");
        QTRY_COMPARE(f.prompts.messageTexts(), QStringList{changedQuestion(path, true)});
        QCOMPARE(f.editor()->text(), QStringLiteral("<p>restored"));
    }

    void askedWhenItsWindowIsNextActive()
    {
        FrameFixture f;
        const QString a = f.writeFile(QStringLiteral("a.htm"), "<p>a");
        f.open(a);
        DocumentWindow *windowA = f.activeWindow();
        f.open(f.writeFile(QStringLiteral("b.htm"), "<p>b"));
        QSignalSpy files(watcher(f), &QFileSystemWatcher::fileChanged);
        QSignalSpy folders(watcher(f), &QFileSystemWatcher::directoryChanged);
        otherProgram(a, "<p>A");
        QVERIFY(waitForTheWatcher(files, folders));
        QVERIFY(f.prompts.messageRequests.isEmpty()); // b is the active one
        f.prompts.answerMessage(MessageAnswer::Yes);
        f.frame->activate(windowA);
        QTRY_COMPARE(f.prompts.messageTexts(), QStringList{changedQuestion(a, false)});
        QCOMPARE(windowA->Text1()->text(), QStringLiteral("<p>A"));
    }

    void notWhileAnotherQuestionShows()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>a");
        f.open(path);
        QSignalSpy files(watcher(f), &QFileSystemWatcher::fileChanged);
        QSignalSpy folders(watcher(f), &QFileSystemWatcher::directoryChanged);
        QDialog question(f.frame.get());
        question.setModal(true);
        question.show();
        QVERIFY(QTest::qWaitForWindowActive(&question));
        otherProgram(path, "<p>b");
        QVERIFY(waitForTheWatcher(files, folders));
        QVERIFY(f.prompts.messageRequests.isEmpty());
        f.prompts.answerMessage(MessageAnswer::Yes);
        question.close();
        f.frame->activateWindow();
        QTRY_COMPARE(f.prompts.messageTexts(), QStringList{changedQuestion(path, false)});
        QCOMPARE(f.editor()->text(), QStringLiteral("<p>b"));
    }

    void ourOwnSavesRaiseNothing()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>a");
        f.open(path);
        for (int i = 0; i < 2; ++i) {
            QSignalSpy files(watcher(f), &QFileSystemWatcher::fileChanged);
            QSignalSpy folders(watcher(f), &QFileSystemWatcher::directoryChanged);
            f.type(QStringLiteral("x"));
            f.choose(QStringLiteral("mnuFSave"));
            QVERIFY(waitForTheWatcher(files, folders));
            QVERIFY(f.prompts.messageRequests.isEmpty());
        }
        // The save replaced the file: the new one is watched too.
        QVERIFY(watcher(f)->files().contains(path));
        f.prompts.answerMessage(MessageAnswer::Yes);
        otherProgram(path, "<p>theirs");
        QTRY_COMPARE(f.editor()->text(), QStringLiteral("<p>theirs"));
    }

    void removedByAnotherProgram()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>kept");
        f.open(path);
        f.prompts.answerMessage(MessageAnswer::Ok);
        otherProgram(path, nullptr);
        QTRY_COMPARE(f.prompts.messageTexts(),
                     QStringList{QStringLiteral("The file [") + path
                                 + QStringLiteral("] has been deleted or moved by another program.\n"
                                                  "Its text stays in this window; saving it writes the file again.")});
        QCOMPARE(f.prompts.messageRequests.constLast().buttons, MessageButtons::Ok);
        QCOMPARE(f.editor()->text(), QStringLiteral("<p>kept"));
        QVERIFY(f.active()->isModified());
        // Written anew without a question; back again, it is watched again.
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<p>kept"));
        QCOMPARE(f.prompts.messageRequests.size(), 1);
        f.prompts.answerMessage(MessageAnswer::Yes);
        otherProgram(path, "<p>again");
        QTRY_COMPARE(f.editor()->text(), QStringLiteral("<p>again"));
    }

    // The bytes rewritten in place, as many as before, and the time set
    // back (a copy that keeps times, a file system with coarse times): a
    // change all the same. A change of the permissions alone is none.
    void aRewriteThatKeepsSizeAndTimeIsNoticed()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<P>one");
        f.open(path);
        QSignalSpy files(watcher(f), &QFileSystemWatcher::fileChanged);
        QSignalSpy folders(watcher(f), &QFileSystemWatcher::directoryChanged);
        shell(QStringLiteral("chmod 600 \"$1\""), {path});
        QVERIFY(waitForTheWatcher(files, folders));
        f.type(QStringLiteral("y"));
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(FrameFixture::readFile(path), QByteArray("y<P>one"));
        QVERIFY(f.prompts.messageRequests.isEmpty());

        const QByteArray when = QByteArray::number(diskStamp(path).modifiedNs);
        const QString time = QString::fromLatin1(when.left(when.size() - 9) + '.' + when.right(9));
        f.prompts.answerMessage(MessageAnswer::No);
        shell(QStringLiteral("printf %s 'y<p>one' > \"$1\" && touch -d \"@$2\" \"$1\""), {path, time});
        QCOMPARE(diskStamp(path).modifiedNs, f.active()->diskStamp().modifiedNs);
        QTRY_COMPARE(f.prompts.messageTexts(), QStringList{changedQuestion(path, false)});
        f.type(QStringLiteral("x"));
        f.prompts.answerMessage(MessageAnswer::No);
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(f.prompts.lastMessage(), replaceQuestion(path));
        QCOMPARE(FrameFixture::readFile(path), QByteArray("y<p>one"));
    }

    // A reload, asked or quiet, is one step that Edit > Undo takes back:
    // a file emptied by a tool that failed loses nothing.
    void aReloadCanBeUndone_data()
    {
        QTest::addColumn<bool>("quietly");
        QTest::newRow("asked") << false;
        QTest::newRow("quietly") << true;
    }

    void aReloadCanBeUndone()
    {
        QFETCH(bool, quietly);
        FrameFixture f;
        if (quietly)
            f.choose(QStringLiteral("mnuOReloadQuietly"));
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>my good text");
        f.open(path);
        QVERIFY(!f.editor()->canUndo()); // a file read first has no history
        if (!quietly)
            f.prompts.answerMessage(MessageAnswer::Yes);
        otherProgram(path, "");
        QTRY_COMPARE(f.editor()->text(), QString());
        QVERIFY(!f.active()->isModified());
        f.choose(QStringLiteral("mnuEUndo"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<p>my good text"));
        QVERIFY(f.active()->isModified());
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(FrameFixture::readFile(path), QByteArray("<p>my good text"));
        QCOMPARE(f.prompts.messageRequests.size(), quietly ? 0 : 1);
    }

    // The path made to lead to another file, while something still holds
    // the old one open: later changes of the new file are seen.
    void theNewFileOfThePathIsWatched_data()
    {
        QTest::addColumn<bool>("throughALink");
        QTest::newRow("link made to lead elsewhere") << true;
        QTest::newRow("file renamed over it") << false;
    }

    void theNewFileOfThePathIsWatched()
    {
        QFETCH(bool, throughALink);
        FrameFixture f;
        const QString path = f.files.filePath(QStringLiteral("page.htm"));
        const QString a = f.writeFile(QStringLiteral("a.htm"), "<p>a");
        const QString b = f.writeFile(QStringLiteral("b.htm"), "<p>b");
        if (throughALink)
            QVERIFY(QFile::link(QStringLiteral("a.htm"), path));
        else
            QVERIFY(QFile::copy(a, path));
        f.open(path);
        QFile held(path); // as a viewer that keeps the file open
        QVERIFY(held.open(QIODevice::ReadOnly));
        f.prompts.answerMessage(MessageAnswer::Yes);
        if (throughALink)
            shell(QStringLiteral("ln -sfn b.htm \"$1\""), {path});
        else
            shell(QStringLiteral("mv -f -- \"$2\" \"$1\""), {path, b});
        QTRY_COMPARE(f.editor()->text(), QStringLiteral("<p>b"));
        f.prompts.answerMessage(MessageAnswer::Yes);
        otherProgram(path, "<p>b2");
        QTRY_COMPARE(f.editor()->text(), QStringLiteral("<p>b2"));
    }

    // A link to a file in another folder: the file removed there and
    // written again is seen.
    void aLinkedFileInAnotherFolderWrittenAgain()
    {
        FrameFixture f;
        QVERIFY(QDir(f.files.path()).mkpath(QStringLiteral("x")));
        QVERIFY(QDir(f.files.path()).mkpath(QStringLiteral("y")));
        const QString real = f.writeFile(QStringLiteral("y/real.htm"), "<p>one");
        const QString path = f.files.filePath(QStringLiteral("x/page.htm"));
        QVERIFY(QFile::link(real, path));
        f.open(path);
        f.prompts.answerMessage(MessageAnswer::Ok);
        otherProgram(real, nullptr);
        QTRY_COMPARE(f.prompts.messageRequests.size(), 1);
        f.prompts.answerMessage(MessageAnswer::Yes);
        otherProgram(real, "<p>two");
        QTRY_COMPARE(f.editor()->text(), QStringLiteral("<p>two"));
        QCOMPARE(f.prompts.messageRequests.size(), 2);
    }

    // Removed and written again by another program: the window's text
    // has no changes of the user's unless the user made some.
    void removedAndWrittenAgain_data()
    {
        QTest::addColumn<bool>("quietly");
        QTest::addColumn<bool>("edited");
        QTest::newRow("asked") << false << false;
        QTest::newRow("quietly") << true << false;
        QTest::newRow("edited") << true << true;
    }

    void removedAndWrittenAgain()
    {
        QFETCH(bool, quietly);
        QFETCH(bool, edited);
        FrameFixture f;
        if (quietly)
            f.choose(QStringLiteral("mnuOReloadQuietly"));
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>one");
        f.open(path);
        if (edited)
            f.type(QStringLiteral("x"));
        f.prompts.answerMessage(MessageAnswer::Ok);
        otherProgram(path, nullptr);
        QTRY_COMPARE(f.prompts.messageRequests.size(), 1);
        QVERIFY(f.active()->isModified());
        if (!quietly || edited)
            f.prompts.answerMessage(MessageAnswer::Yes);
        otherProgram(path, "<p>two");
        QTRY_COMPARE(f.editor()->text(), QStringLiteral("<p>two"));
        QVERIFY(!f.active()->isModified());
        if (quietly && !edited) {
            QCOMPARE(f.prompts.messageRequests.size(), 1);
        } else {
            QCOMPARE(f.prompts.lastMessage(), changedQuestion(path, edited));
            QCOMPARE(f.prompts.messageRequests.constLast().defaultAnswer,
                     edited ? MessageAnswer::No : MessageAnswer::Yes);
        }
    }

    // Moved away and back: the document is its file's again, and only
    // edits made meanwhile mark it.
    void movedAwayAndBack_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("unedited") << false;
        QTest::newRow("edited") << true;
    }

    void movedAwayAndBack()
    {
        QFETCH(bool, edited);
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>one");
        f.open(path);
        f.prompts.answerMessage(MessageAnswer::Ok);
        shell(QStringLiteral("mv -- \"$1\" \"$1.away\""), {path});
        QTRY_COMPARE(f.prompts.messageRequests.size(), 1);
        QVERIFY(f.active()->isModified());
        if (edited)
            f.type(QStringLiteral("x"));
        shell(QStringLiteral("mv -- \"$1.away\" \"$1\""), {path});
        QTRY_COMPARE(f.active()->isModified(), edited);
        QCOMPARE(f.activeWindow()->isWindowModified(), edited);
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(FrameFixture::readFile(path), QByteArray(edited ? "x<p>one" : "<p>one"));
        QCOMPARE(f.prompts.messageRequests.size(), 1);
    }

    // Something else than a file where the file was: the notice says so,
    // and does not promise that a save writes it again.
    void turnedIntoSomethingElse_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "rm -- \"$1\" && mkdir -- \"$1\"" << "Is a directory";
        QTest::newRow("pipe") << "rm -- \"$1\" && mkfifo -- \"$1\"" << "Not a regular file";
    }

    void turnedIntoSomethingElse()
    {
        QFETCH(QString, script);
        QFETCH(QString, reason);
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>mine");
        f.open(path);
        f.prompts.answerMessage(MessageAnswer::Ok);
        shell(script, {path});
        QTRY_COMPARE(f.prompts.messageTexts(),
                     QStringList{QStringLiteral("The file [") + path + QStringLiteral("] is no longer a file: ")
                                 + reason
                                 + QStringLiteral(".\nIts text stays in this window; save it under another "
                                                  "name with File > Save As.")});
        QCOMPARE(f.editor()->text(), QStringLiteral("<p>mine"));
        QVERIFY(f.active()->isModified());
    }

    // A reload keeps the caret, the first line in sight and the folds.
    void aReloadKeepsTheViewAndTheFolds()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuOReloadQuietly"));
        if (!f.menuItem(QStringLiteral("mnuOFolding"))->isChecked())
            f.choose(QStringLiteral("mnuOFolding"));
        QByteArray text;
        for (int i = 0; i < 300; ++i)
            text += "<div>\n<p>line " + QByteArray::number(i) + "</p>\n</div>\n";
        const QString path = f.writeFile(QStringLiteral("page.htm"), text);
        f.open(path);
        f.frame->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.frame.get()));
        TextBox *box = f.editor();
        auto *editor = box->findChild<QsciScintilla *>(QStringLiteral("editor"));
        QVERIFY(editor);
        box->SetSelStart(box->positionAt(600, 0));
        box->setFirstVisibleLine(590);
        QCoreApplication::processEvents();
        editor->foldLine(300); // a <div> above the lines in sight
        QCOMPARE(editor->SendScintilla(QsciScintillaBase::SCI_GETFOLDEXPANDED, 300), 0L);
        auto firstLine = [&] {
            return editor->SendScintilla(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE, box->firstVisibleLine());
        };
        QCOMPARE(firstLine(), 592L);

        otherProgram(path, (text + "<p>appended\n").constData());
        QTRY_VERIFY(box->text().endsWith(QStringLiteral("<p>appended\n")));
        QCoreApplication::processEvents();
        QCOMPARE(box->caretLine(), 600);
        QCOMPARE(firstLine(), 592L);
        QCOMPARE(editor->SendScintilla(QsciScintillaBase::SCI_GETFOLDEXPANDED, 300), 0L);
    }

    void reloadQuietlyWhenTheOptionSays()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuOReloadQuietly"));
        const QString quiet = f.writeFile(QStringLiteral("quiet.htm"), "<p>1");
        f.open(quiet);
        otherProgram(quiet, "<p>2");
        QTRY_COMPARE(f.editor()->text(), QStringLiteral("<p>2"));
        QVERIFY(f.prompts.messageRequests.isEmpty());
        // A modified document is asked about all the same.
        f.type(QStringLiteral("x"));
        f.prompts.answerMessage(MessageAnswer::No);
        otherProgram(quiet, "<p>3");
        QTRY_COMPARE(f.prompts.messageTexts(), QStringList{changedQuestion(quiet, true)});
        QCOMPARE(f.editor()->text(), QStringLiteral("x<p>2"));

        // An unmodified document behind the active window is reloaded too;
        // the modified one waits for its question.
        const QString behind = f.writeFile(QStringLiteral("behind.htm"), "<p>a");
        f.open(behind);
        DocumentWindow *windowBehind = f.activeWindow();
        f.open(f.writeFile(QStringLiteral("front.htm"), "<p>b"));
        otherProgram(behind, "<p>A2");
        QTRY_COMPARE(windowBehind->Text1()->text(), QStringLiteral("<p>A2"));
        QVERIFY(!windowBehind->document().isModified());
        QCOMPARE(f.prompts.messageRequests.size(), 1);
    }
};

TAVELO_TEST_MAIN(TestFileWatcher)
#include "test_file_watcher.moc"
