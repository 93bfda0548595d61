/*
 * Ends one run of the editor with documents open, starts the next, and checks which documents,
 * carets and active window return. The settings file carries the session from run to run: closing
 * a frame or terminating a child program writes it, and a later StartUp, frame or storedSession
 * reads it. Most tests therefore call runWithTwoFiles first, change the files or the store while
 * nothing is running, and then start again. Answers to messages are queued before the step that
 * asks for them, because the asking happens inside that step. The tests of the system's end run
 * the program as a child process, so that it can receive a real SIGTERM.
 */
#include "app/CrashRecovery.h"
#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "app/Session.h"
#include "app/StartUp.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "services/ExternalPrograms.h"
#include "support/ChildProcess.h"
#include "support/DialogInput.h"
#include "support/EndedRun.h"
#include "support/FileBytes.h"
#include "support/FileSystemFaults.h"
#include "support/FrameFixture.h"
#include "support/ProgramSetting.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSettings>

namespace {

bool startQuestionShows()
{
    // The window is looked up by name and may not exist at all, so a question that was never
    // created counts as not showing, just like a hidden one.
    auto *question = DialogInput::windowNamed<StartQuestion>(QStringLiteral("Quest1frm"));
    return question && question->isVisible();
}

// One open window as the tests compare it. Equality needs both parts, so a document that returns
// with its caret at 0 instead of 3 fails the comparison.
struct Shown {
    QString caption;
    int caret;
    bool operator==(const Shown &other) const { return caption == other.caption && caret == other.caret; }
};

// Reads the session through a settings store built for this call, so the result comes from the
// settings file and not from a store that a frame still holds. The prompts are declared first
// because locals are destroyed in reverse order, which keeps them alive as long as the store made
// with them.
SessionState storedSession()
{
    ScriptedPrompts prompts;
    SettingsStore settings(prompts, AppPaths::settingsFile());
    return Session(settings).load();
}

// Keeps the order of openWindows, so comparing two of these lists checks the order of the
// documents as well as their captions and carets.
QList<Shown> shown(const FrameWindow &frame)
{
    QList<Shown> result;
    for (DocumentWindow *window : frame.openWindows())
        result.append({window->document().caption(), window->Text1()->SelStart()});
    return result;
}

} // namespace

QT_BEGIN_NAMESPACE
namespace QTest {
template <>
char *toString(const Shown &shown)
{
    // The text from qPrintable lives only until the end of the statement, so it is copied to the
    // heap. QTest frees the copy with delete[], which matches qstrdup.
    return qstrdup(qPrintable(QStringLiteral("%1 at %2").arg(shown.caption).arg(shown.caret)));
}
} // namespace QTest
QT_END_NAMESPACE

// Options > Reopen Documents at Start, through a real frame's end and the
// next start of the program.
class TestSession : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // The folder lasts as long as the test object, not just for one test. A test that removes
    // a.htm does no harm to the next, which writes the file again under the same name.
    QString file(const char *name, const QByteArray &bytes)
    {
        return writeFileIn(folder_, QLatin1String(name), bytes);
    }

    // A run that ends with a.htm (caret 3) and b.htm (caret 5) open, a
    // active, and an untitled text answered No at the end.
    void runWithTwoFiles(bool restoreSession, const QString &a, const QString &b)
    {
        FrameFixture f;
        // Choosing the item toggles the option. It turns it on here because init removed the
        // settings file, so the option starts off.
        if (restoreSession)
            f.choose(QStringLiteral("mnuORestoreSession"));
        // The two carets differ from each other and from 0, so a swapped or forgotten position
        // shows up in the comparison.
        f.open(a)->textBox()->SetSelStart(3);
        f.open(b)->textBox()->SetSelStart(5);
        f.choose(QStringLiteral("mnuFNew"));
        f.type(QStringLiteral("not kept"));
        // The active document is neither the last file opened nor the last window made. A restore
        // that simply left its last window active would be caught.
        f.frame->activate(f.window(2));
        f.prompts.answerMessage(MessageAnswer::No); // the untitled text
        QVERIFY(f.frame->close());
    }

private slots:
    void init()
    {
        // Without a settings file the option is off and no session is stored, whatever the test
        // before left behind.
        QFile::remove(AppPaths::settingsFile());
        FrameFixture::keepProgramsFromAsking();
    }

    void theDocumentsComeBackInsteadOfTheStartQuestion()
    {
        const QString a = file("a.htm", "<p>first file");
        const QString b = file("b.htm", "<p>second file");
        runWithTwoFiles(true, a, b);

        ScriptedPrompts prompts;
        StartUp startUp(prompts, 0);
        startUp.start();
        // The frame may appear only after start has returned, so this runs the event loop until it
        // does. The pointer is tested first because frame() is null until then.
        QTRY_VERIFY(startUp.frame() && startUp.frame()->isVisible());
        QVERIFY(!startQuestionShows());
        // The empty start window gave way; the active one is active again.
        QCOMPARE(shown(*startUp.frame()), (QList<Shown>{{a, 3}, {b, 5}}));
        // The first file is expected here although b.htm comes last in the list, so the active
        // window must come from the stored session and not from the order of opening.
        QCOMPARE(startUp.frame()->activeWindow()->document().caption(), a);
        QVERIFY(prompts.messageRequests.isEmpty());
    }

    void offTheStartQuestionKeepsItsPlace()
    {
        const QString a = file("a.htm", "<p>first file");
        const QString b = file("b.htm", "<p>second file");
        runWithTwoFiles(false, a, b);
        // With the option off the session is not written at all, rather than written and ignored
        // at the next start.
        QVERIFY(!QSettings(AppPaths::settingsFile(), QSettings::IniFormat).childGroups().contains("Session"));

        ScriptedPrompts prompts;
        StartUp startUp(prompts, 0);
        startUp.start();
        QTRY_VERIFY(startQuestionShows());
        // No frame exists while the question waits. This differs from
        // nothingComesBackAndTheQuestionIsAsked, where trying to restore has already made one.
        QVERIFY(!startUp.frame());
    }

    // Three runs in a row: the first stores two documents, the second turns the option off and
    // ends, and the third turns it on again and must find nothing.
    void turnedOffNothingIsKeptForLater()
    {
        const QString a = file("a.htm", "<p>first file");
        const QString b = file("b.htm", "<p>second file");
        runWithTwoFiles(true, a, b);
        {
            FrameFixture f;
            // The option was stored as on by the run before, so the same choice now turns it off.
            f.choose(QStringLiteral("mnuORestoreSession"));
            QVERIFY(!f.menuItem(QStringLiteral("mnuORestoreSession"))->isChecked());
            QVERIFY(f.frame->close());
        }
        {
            FrameFixture f;
            f.choose(QStringLiteral("mnuORestoreSession"));
            // The option is on again at this point, so a result of 0 means the old session is gone
            // from the store and not merely hidden by the option.
            QCOMPARE(f.frame->restoreSession(), 0);
            QCOMPARE(f.captions(), QStringList{"Untitled"});
        }
    }

    void aFileGoneSinceSaysSoAndTheRestOpen()
    {
        const QString a = file("a.htm", "<p>first file");
        const QString b = file("b.htm", "<p>second file");
        runWithTwoFiles(true, a, b);
        // The missing file is also the one stored as active, so the restore has to cope with an
        // active entry that cannot be opened.
        QVERIFY(QFile::remove(a));

        ScriptedPrompts prompts;
        prompts.answerMessage(MessageAnswer::Ok);
        StartUp startUp(prompts, 0);
        startUp.start();
        QTRY_VERIFY(startUp.frame() && startUp.frame()->isVisible());
        QCOMPARE(prompts.messageTexts(),
                 QStringList{QStringLiteral("Can't open file: ") + a + QStringLiteral("\r\nNo such file or directory")});
        // The other file still gets its own caret, 5; the failed entry before it does not shift
        // the positions.
        QCOMPARE(shown(*startUp.frame()), (QList<Shown>{{b, 5}}));
        QVERIFY(!startQuestionShows());
    }

    // A damaged entry count (as large as it can be) reads the entries
    // there are, at once, the active one among them.
    void aDamagedCountReadsTheEntriesThereAre()
    {
        const QString a = file("a.htm", "<p>first file");
        const QString b = file("b.htm", "<p>second file");
        runWithTwoFiles(true, a, b);
        {
            // The inner block destroys this QSettings before storedSession reads the file, and its
            // destructor writes the changes out.
            QSettings store(AppPaths::settingsFile(), QSettings::IniFormat);
            store.setValue(QStringLiteral("Session/Documents/size"), 2147483647);
            // The run stored a.htm, entry 0, as active. Setting 1 makes the check below tell a
            // value that was read from a default of 0.
            store.setValue(QStringLiteral("Session/Active"), 1);
        }
        const SessionState state = storedSession();
        QCOMPARE(state.documents.size(), 2);
        QCOMPARE(state.documents.at(0).path, a);
        QCOMPARE(state.documents.at(1).path, b);
        QCOMPARE(state.active, 1);
    }

    void nothingComesBackAndTheQuestionIsAsked()
    {
        const QString a = file("a.htm", "<p>first file");
        const QString b = file("b.htm", "<p>second file");
        runWithTwoFiles(true, a, b);
        QVERIFY(QFile::remove(a));
        QVERIFY(QFile::remove(b));

        ScriptedPrompts prompts;
        // One answer for each of the two missing files, since each is reported in a message of its
        // own.
        prompts.answerMessage(MessageAnswer::Ok);
        prompts.answerMessage(MessageAnswer::Ok);
        StartUp startUp(prompts, 0);
        startUp.start();
        QTRY_VERIFY(startQuestionShows());
        QCOMPARE(prompts.messageRequests.size(), 2);
        // A frame was made for the restore, and with nothing opened it keeps its empty untitled
        // window behind the question.
        QCOMPARE(shown(*startUp.frame()), (QList<Shown>{{QStringLiteral("Untitled"), 0}}));
    }

    void withFilesNamedTheSessionComesFirstAndNothingTwice()
    {
        const QString a = file("a.htm", "<p>first file");
        const QString b = file("b.htm", "<p>second file");
        const QString c = file("c.htm", "<p>third");
        runWithTwoFiles(true, a, b);

        ScriptedPrompts prompts;
        StartUp startUp(prompts, 0);
        startUp.startWithFiles({c, b});
        FrameWindow *frame = startUp.frame();
        // The session holds a and b, the arguments name c and b. The session's a comes first with
        // caret 3; b is opened once, in its place among the arguments, and at 0 instead of the
        // stored 5.
        QCOMPARE(shown(*frame), (QList<Shown>{{a, 3}, {c, 0}, {b, 0}}));
        QCOMPARE(frame->activeWindow()->document().caption(), b);
    }

    // A second copy started while the first runs: the first one's
    // documents stay the first one's, open there alone, and its session
    // is the one kept. Once it has ended, the next start brings them back,
    // the second copy still running.
    void aSecondCopyLeavesTheSessionToTheFirst()
    {
        const QString a = file("a.htm", "<p>first file");
        const QString b = file("b.htm", "<p>second file");
        const QString c = file("c.htm", "<p>third");
        runWithTwoFiles(true, a, b);

        ScriptedPrompts prompts1;
        StartUp first(prompts1, 0);
        first.start();
        QTRY_VERIFY(first.frame() && first.frame()->isVisible());
        QCOMPARE(shown(*first.frame()), (QList<Shown>{{a, 3}, {b, 5}}));

        ScriptedPrompts prompts2;
        StartUp second(prompts2, 0);
        second.startWithFiles({c});
        // The option is on for this copy as well, yet it opens only the file it was given, because
        // the first copy holds the session.
        QCOMPARE(shown(*second.frame()), (QList<Shown>{{c, 0}}));

        // Makes b.htm active, where the earlier run had stored a.htm. The active index therefore
        // becomes 1, which shows that the session found later was written by this close.
        first.frame()->activate(first.frame()->openWindows().back());
        QVERIFY(first.frame()->close());
        ScriptedPrompts prompts3;
        StartUp third(prompts3, 0);
        third.start();
        QTRY_VERIFY(third.frame() && third.frame()->isVisible());
        QCOMPARE(shown(*third.frame()), (QList<Shown>{{a, 3}, {b, 5}}));
        QCOMPARE(third.frame()->activeWindow()->document().caption(), b);

        // The second copy ends last, with c.htm open. The stored session must still be a and b, so
        // its close may not write over it.
        QVERIFY(second.frame()->close());
        const SessionState kept = storedSession();
        QCOMPARE(kept.documents.size(), 2);
        QCOMPARE(kept.documents.at(0).path, a);
        QCOMPARE(kept.documents.at(1).path, b);
        QCOMPARE(kept.active, 1);
    }

    void theSystemsEndKeepsThemToo()
    {
        // The temporary QSettings is destroyed at the end of the statement and writes the option
        // out, so the child program finds it on when it starts.
        QSettings(AppPaths::settingsFile(), QSettings::IniFormat)
            .setValue(QStringLiteral("Options/RestoreSession"), true);
        const QString a = file("a.htm", "<p>first file");
        ChildProgram tavelo({a});
        QVERIFY2(tavelo.waitForLine("shown frmMDI"), "the program did not start");
        tavelo.process.terminate(); // SIGTERM: no window is closed, no question asked
        QVERIFY(tavelo.process.waitForFinished(10000));
        // The default action of SIGTERM would kill the process; an exit code of 0 shows that the
        // program caught the signal and ended in its own way.
        QCOMPARE(tavelo.process.exitCode(), 0);
        const SessionState kept = storedSession();
        QCOMPARE(kept.documents.size(), 1);
        QCOMPARE(kept.documents.at(0).path, a);
        QCOMPARE(kept.active, 0);
    }

    // A store that refuses the session when the system ends the program:
    // no message waits for an answer, and the program ends.
    void theSystemsEndAsksNothingOfAStoreThatRefuses()
    {
        QSettings(AppPaths::settingsFile(), QSettings::IniFormat)
            .setValue(QStringLiteral("Options/RestoreSession"), true);
        const QString a = file("a.htm", "<p>first file");
        ChildProgram tavelo({a}, QStringLiteral("typed"));
        QVERIFY2(tavelo.waitForLine("typed"), "the program did not start");
        // Taken once the program is up, so anything it writes while starting is already included
        // and only a write made at its end would change the bytes.
        const QByteArray before = FrameFixture::readFile(AppPaths::settingsFile());
        ImmutableFolder immutable(AppPaths::configDir());
        if (!immutable.marked())
            QSKIP("only root marks a folder immutable");
        tavelo.process.terminate();
        QVERIFY(tavelo.process.waitForFinished(10000));
        QCOMPARE(tavelo.process.exitCode(), 0);
        // The child reports a dialog it shows as a line starting with "modal ", the same lines the
        // next test waits for.
        QVERIFY2(!tavelo.process.readAll().contains("modal "), "a message was shown as the program ended");
        QCOMPARE(FrameFixture::readFile(AppPaths::settingsFile()), before);
        QDir(CrashRecovery::defaultFolder()).removeRecursively();
    }

    // Told by the system to end while the start still asks (the restore
    // question, the dialog choosing the browser), before the last run's
    // documents are back: the session stored stays theirs.
    void theSystemsEndDuringTheStartLeavesTheSession_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<QByteArray>("asking");
        // The first row starts without arguments and stops at the question about recovered work;
        // the second names a file and stops at the choice of a browser.
        QTest::newRow("restore question") << false << QByteArray("modal Tavelo");
        QTest::newRow("browser dialog, with a file") << true << QByteArray("modal Select Browser");
    }

    void theSystemsEndDuringTheStartLeavesTheSession()
    {
        QFETCH(bool, withFile);
        QFETCH(QByteArray, asking);
        const QString a = file("a.htm", "<p>first file");
        const QString b = file("b.htm", "<p>second file");
        runWithTwoFiles(true, a, b);
        QStringList arguments;
        if (withFile) {
            arguments << file("c.htm", "<p>third");
            QVERIFY(QFile::remove(ExternalPrograms::settingsFilePath(ProgramSetting::Browser)));
        } else {
            // Emptied first, so that the copy planted on the next line is the only one the start
            // can ask about.
            QDir(CrashRecovery::defaultFolder()).removeRecursively();
            QVERIFY(leaveCopyOfEndedRun(QStringLiteral("lost work")));
        }
        ChildProgram tavelo(arguments);
        QVERIFY2(tavelo.waitForLine(asking), "the start did not ask");
        tavelo.process.terminate();
        QVERIFY(tavelo.process.waitForFinished(10000));
        QCOMPARE(tavelo.process.exitCode(), 0);
        const SessionState kept = storedSession();
        QCOMPARE(kept.documents.size(), 2);
        QCOMPARE(kept.documents.at(0).path, a);
        QCOMPARE(kept.documents.at(1).path, b);
        // The entries and the active index are still those of runWithTwoFiles. In the row with a
        // file, c.htm must not have entered the session either.
        QCOMPARE(kept.active, 0);
        FrameFixture::keepProgramsFromAsking();
    }
};

TAVELO_PROGRAM_TEST_MAIN(TestSession)
#include "test_session.moc"
