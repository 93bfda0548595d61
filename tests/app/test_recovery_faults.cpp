// Recovery copies that cannot be written where they belong: a second
// private place takes them, and when neither does, the user is told once
// and the status bar shows it for as long as no copy is kept.

#include "app/CrashRecovery.h"
#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "app/StartUp.h"
#include "edit/TextBox.h"
#include "support/EndedRun.h"
#include "support/FileBytes.h"
#include "support/FileSystemFaults.h"
#include "support/FrameFixture.h"
#include "support/PrivateFile.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include <cerrno>

namespace {

QStringList copiesIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.tavelo-recovery")}, QDir::Files);
}

QLabel *recoveryNote(const FrameFixture &f)
{
    return f.frame->findChild<QLabel *>(QStringLiteral("statusRecovery"));
}

} // namespace

class TestRecoveryFaults : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QFile::remove(CrashRecovery::defaultFolder()); // a file standing in its place
        QDir(CrashRecovery::defaultFolder()).removeRecursively();
        QDir(CrashRecovery::fallbackFolder()).removeRecursively();
    }

    // Both folders full (small mounts): the user is told once, and the
    // status bar shows it for as long as no copy is kept.
    void aFullRecoveryFolderIsToldOnceAndShownUntilACopyIsKept()
    {
        FrameFixture f;
        const QString primary = CrashRecovery::defaultFolder();
        const QString fallback = CrashRecovery::fallbackFolder();
        const QString told = QStringLiteral("Can't keep a recovery copy of the unsaved changes:\r\n") + primary
                             + QStringLiteral(": ") + systemMessage(ENOSPC) + QStringLiteral("\r\n") + fallback
                             + QStringLiteral(": ") + systemMessage(ENOSPC)
                             + QStringLiteral("\r\nUntil a copy can be kept, save your documents to keep your work.");
        QLabel *note = recoveryNote(f);
        QVERIFY(note && !note->isVisible());
        SmallMount primaryMount(primary, "64k");
        SmallMount fallbackMount(fallback, "64k");
        if (!primaryMount.mounted() || !fallbackMount.mounted())
            QSKIP("mounting a small file system needs root");
        {
            QVERIFY(primaryMount.fill() && fallbackMount.fill());
            f.type(QStringLiteral("unsaved"));
            QTRY_COMPARE_WITH_TIMEOUT(f.prompts.messageTexts(), QStringList{told}, 5000);
            QVERIFY(f.prompts.messageRequests.constFirst().icon == MessageIcon::Exclamation);
            QVERIFY(note->isVisible());
            QCOMPARE(note->text(), QStringLiteral("No recovery copy"));
            QCOMPARE(note->toolTip(), told);
            // Told once: later attempts, and the copies the system's end
            // asks for, add no message.
            f.type(QStringLiteral(" more"));
            QVERIFY(!f.frame->recovery().keepNow(f.active()));
            f.frame->recovery().writeAll();
            QCOMPARE(f.prompts.messageRequests.size(), 1);
            QVERIFY(note->isVisible());
            QVERIFY(copiesIn(primary).isEmpty() && copiesIn(fallback).isEmpty());
            primaryMount.makeRoom();
            fallbackMount.makeRoom();
        }
        // Room again: the next copy is kept and the note goes.
        f.type(QStringLiteral("!"));
        QTRY_COMPARE_WITH_TIMEOUT(copiesIn(primary).size(), 1, 5000);
        QTRY_VERIFY(!note->isVisible());
        QCOMPARE(f.prompts.messageRequests.size(), 1);

        // A new refusal after that is worth a new message.
        QVERIFY(primaryMount.fill() && fallbackMount.fill());
        f.type(QStringLiteral("?"));
        QTRY_COMPARE_WITH_TIMEOUT(f.prompts.messageRequests.size(), 2, 5000);
        QVERIFY(note->isVisible());
        // Saved, the document needs no copy: the note goes.
        f.prompts.answerFile(f.files.filePath(QStringLiteral("kept.htm")));
        f.choose(QStringLiteral("mnuFSave"));
        QVERIFY(!note->isVisible());
    }

    // Copies are written beside the typing: a refusal that comes back
    // after the document was saved is out of date, and says nothing. The
    // copy's first open in either folder is held until the save has come,
    // and every open there is then refused.
    void aRefusalThatComesAfterTheSaveSaysNothing()
    {
        FrameFixture f;
        const QStringList folders = {CrashRecovery::defaultFolder(), CrashRecovery::fallbackFolder()};
        for (const QString &folder : folders)
            QVERIFY(QDir().mkpath(folder));
        HeldOpens refusing(folders, HeldOpens::Answer::Refuse, 500);
        if (!refusing.watching())
            QSKIP("holding a file's opening needs root (fanotify)");
        f.type(QStringLiteral("unsaved"));
        QTRY_VERIFY_WITH_TIMEOUT(refusing.holding(), 5000);
        f.prompts.answerFile(f.files.filePath(QStringLiteral("kept.htm")));
        f.choose(QStringLiteral("mnuFSave"));
        QVERIFY(!f.active()->isModified());
        // The save waited for the copy, whose refusal came meanwhile.
        QVERIFY(refusing.answered());
        QCoreApplication::processEvents(); // the refusal's report, posted before the save went on
        QVERIFY(f.prompts.messageRequests.isEmpty());
        QVERIFY(!recoveryNote(f)->isVisible());
        QVERIFY(copiesIn(folders.at(0)).isEmpty() && copiesIn(folders.at(1)).isEmpty());
    }

    // Each document's copies have a writer of their own: saving one
    // document does not wait for another's copy to be written, held here
    // until the save is over (or for at most 20 s, so that a save that
    // waits for it fails rather than hangs).
    void aSaveDoesNotWaitForAnotherDocumentsCopy()
    {
        FrameFixture f;
        const QString primary = CrashRecovery::defaultFolder();
        f.type(QStringLiteral("first"));
        QTRY_COMPARE_WITH_TIMEOUT(copiesIn(primary).size(), 1, 5000);
        DocumentWindow *first = f.frame->activeWindow();
        f.choose(QStringLiteral("mnuFNew"));
        HeldOpens holding({primary}, HeldOpens::Answer::Allow, 20000);
        if (!holding.watching())
            QSKIP("holding a file's opening needs root (fanotify)");
        f.type(QStringLiteral("second"));
        QTRY_VERIFY_WITH_TIMEOUT(holding.holding(), 5000);
        f.frame->activate(first);
        f.prompts.answerFile(f.files.filePath(QStringLiteral("first.htm")));
        f.choose(QStringLiteral("mnuFSave"));
        QVERIFY(!first->document().isModified());
        QVERIFY(holding.holding());
        holding.release();
        QTRY_VERIFY_WITH_TIMEOUT(holding.answered(), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(copiesIn(primary).size(), 1, 5000); // the second's
        QVERIFY(f.prompts.messageRequests.isEmpty());
    }

    // The data folder refuses for real (a file stands where its recovery
    // folder belongs): the runtime folder takes the copy without a word,
    // and the next start offers it back.
    void theRuntimeFolderTakesTheCopiesTheDataFolderRefuses()
    {
        const QString primary = CrashRecovery::defaultFolder();
        const QString fallback = CrashRecovery::fallbackFolder();
        QVERIFY(!fallback.isEmpty());
        QVERIFY(writeBytes(primary, QByteArray())); // a file standing where the folder belongs
        QString caption;
        {
            FrameFixture f;
            const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>saved</p>\r\n");
            f.open(path);
            caption = path;
            f.type(QStringLiteral("typed "));
            QTRY_COMPARE_WITH_TIMEOUT(copiesIn(fallback).size(), 1, 5000);
            QVERIFY(f.prompts.messageRequests.isEmpty());
            QVERIFY(!recoveryNote(f)->isVisible());
            QCOMPARE(permissionBits(fallback), 0700);
            QCOMPARE(permissionBits(fallback + QLatin1Char('/') + copiesIn(fallback).constFirst()), 0600);

            // As if the run had been killed: the copy of a process that is
            // gone.
            const QString name = copiesIn(fallback).constFirst();
            QVERIFY(QFile::copy(fallback + QLatin1Char('/') + name,
                                fallback + QLatin1Char('/') + copyNameOfEndedRun(name)));
        }
        RestoringStart next;
        QCOMPARE(next.prompts.messageTexts(), QStringList{kRestoreOneQuestion});
        DocumentWindow *restored = next.restored();
        QCOMPARE(restored->document().caption(), caption);
        QCOMPARE(restored->Text1()->text(), QStringLiteral("typed <p>saved</p>\r\n"));
    }
};

TAVELO_TEST_MAIN(TestRecoveryFaults)
#include "test_recovery_faults.moc"
