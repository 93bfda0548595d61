// Reading what is not a plain file, through every way a file is opened:
// a pipe without a writer must not freeze the program, a device without
// an end must not fill its memory, and the limits count the bytes there
// are, not the length the system reports.

#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "app/StartUp.h"
#include "app/StatusLine.h"
#include "edit/TextBox.h"
#include "files/DocumentIo.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stands guard over an open that must return. Should it still run when
// the time is up, the guard says so and ends the test program: a pipe's
// reader is let go first (the guard opens the writing end, so a read that
// waits for a writer ends), then the program ends with the message, so a
// reader that never ends cannot outlast the guard.
class MustReturn {
public:
    MustReturn(const QString &path, int seconds)
        : path_(QFile::encodeName(path)), thread_([this, seconds] { watch(seconds); })
    {
    }
    ~MustReturn()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            returned_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

private:
    void watch(int seconds)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (wake_.wait_for(lock, std::chrono::seconds(seconds), [this] { return returned_; }))
            return;
        std::fprintf(stderr, "FAIL: opening %s did not return within %d s\n", path_.constData(), seconds);
        const int writer = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0)
            ::close(writer);
        std::_Exit(3);
    }

    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool returned_ = false;
    std::thread thread_;
};

QDialog *shownImport()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("ImportTxtfrm") && window->isVisible())
            return qobject_cast<QDialog *>(window);
    return nullptr;
}

QString importBoxText()
{
    QDialog *dialog = shownImport();
    return dialog ? dialog->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText()
                  : QStringLiteral("<no dialog>");
}

// Import Text > Open, the dialog answering path.
// The captions of the windows a start has open.
QStringList captionsIn(const StartUp &startUp)
{
    QStringList captions;
    for (DocumentWindow *window : startUp.frame()->openWindows())
        captions << window->document().caption();
    return captions;
}

void importFile(FrameFixture &f, const QString &path)
{
    if (!shownImport())
        f.choose(QStringLiteral("importtxtmnu"));
    QDialog *dialog = shownImport();
    if (!dialog) {
        QTest::qFail("Import Text did not open", __FILE__, __LINE__);
        return;
    }
    f.prompts.answerFile(path);
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
}

QByteArray utf16(const QString &text, bool little)
{
    QStringEncoder encoder(little ? QStringEncoder::Utf16LE : QStringEncoder::Utf16BE);
    return (little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF")) + QByteArray(encoder.encode(text));
}

} // namespace

class TestReading : public QObject {
    Q_OBJECT

private slots:
    void whatIsNotARegularFileIsRefusedAtOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("kind");
        for (const char *way : {"File > Open", "command line", "Import Text", "recent file"})
            for (const char *kind : {"pipe", "/dev/zero", "/dev/urandom"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(way), QLatin1String(kind))))
                    << QString::fromLatin1(way) << QString::fromLatin1(kind);
    }

    void whatIsNotARegularFileIsRefusedAtOnce()
    {
        QFETCH(QString, way);
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = kind;
        if (kind == QLatin1String("pipe")) {
            path = dir.filePath(QStringLiteral("pipe.htm"));
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }

        if (way == QLatin1String("command line")) {
            FrameFixture::keepProgramsFromAsking();
            ScriptedPrompts prompts;
            StartUp startUp(prompts, 0);
            {
                MustReturn guard(path, 10);
                startUp.startWithFiles({path});
            }
            QCOMPARE(prompts.messageTexts(), QStringList{QStringLiteral("Can't open file: ") + path
                                                         + QStringLiteral("\r\nNot a regular file")});
            QCOMPARE(captionsIn(startUp), QStringList{QStringLiteral("Untitled")});
            prompts.allowUnscriptedMessages = true;
            return;
        }

        FrameFixture f;
        if (way == QLatin1String("File > Open")) {
            MustReturn guard(path, 10);
            f.open(path);
        } else if (way == QLatin1String("Import Text")) {
            importFile(f, f.writeFile(QStringLiteral("before.txt"), "kept"));
            {
                MustReturn guard(path, 10);
                importFile(f, path);
            }
            QCOMPARE(importBoxText(), QStringLiteral("kept\n"));
        } else {
            // An entry of the list whose file has become a pipe or a device
            // since.
            const QString listed = f.writeFile(QStringLiteral("listed.htm"), "<p>");
            f.open(listed);
            f.frame->activeWindow()->closeWindow();
            QVERIFY(QFile::remove(listed));
            if (kind == QLatin1String("pipe"))
                QVERIFY(QFile::rename(path, listed));
            else
                QVERIFY(QFile::link(kind, listed));
            path = listed;
            MustReturn guard(path, 10);
            f.choose(QStringLiteral("mnuRecentFile(1)"));
        }
        QCOMPARE(f.prompts.messageTexts(),
                 QStringList{QStringLiteral("Can't open file: ") + path + QStringLiteral("\r\nNot a regular file")});
        QCOMPARE(f.captions(), QStringList{QStringLiteral("Untitled")});
    }

    // The limits are kept by what is read, whatever length the system
    // reports: a file of the proc file system reports none, and holds
    // more than either limit.
    void theLimitsCountTheBytesRead()
    {
        const QString path = QStringLiteral("/proc/self/smaps");
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0 || info.st_size != 0)
            QSKIP("no proc file system here");
        QVERIFY(readDocumentFile(path).decoded.utf8.size() > 65000);

        FrameFixture f;
        f.open(path);
        QCOMPARE(f.prompts.messageTexts(), QStringList{QStringLiteral("The file is too large to open.")});
        QCOMPARE(f.captions(), QStringList{QStringLiteral("Untitled")});
        importFile(f, f.writeFile(QStringLiteral("before.txt"), "kept"));
        importFile(f, path);
        QCOMPARE(f.prompts.lastMessage(), QStringLiteral("File too large import"));
        QCOMPARE(importBoxText(), QStringLiteral("kept\n"));
    }

    // A name that is not UTF-8 (a page unpacked from an old archive)
    // cannot be carried as our paths are: refused with a message, not
    // shown as an empty new page whose save writes another file.
    void aNameNotInUtf8IsRefused()
    {
        QTemporaryDir folder;
        const QByteArray name = QFile::encodeName(folder.path()) + "/caf\xe9.htm";
        const QByteArray page = "<p>important</p>\r\n";
        {
            const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            QVERIFY(fd >= 0);
            QCOMPARE(::write(fd, page.constData(), size_t(page.size())), ssize_t(page.size()));
            ::close(fd);
        }
        const QByteArray fine = QFile::encodeName(folder.path()) + "/caf\xc3\xa9.htm";
        const QByteArray dash = "-page.htm";
        char program[] = "tavelo", optionsEnd[] = "--";
        char *argv[] = {program, const_cast<char *>(name.constData()), const_cast<char *>(fine.constData()),
                        optionsEnd, const_cast<char *>(dash.constData()), nullptr};
        const CommandLine line = readCommandLine(5, argv);
        QVERIFY(line.action == CommandLine::Action::Run);
        const QString shown = folder.path() + QStringLiteral("/caf\ufffd.htm");
        QCOMPARE(line.unusableNames, QStringList{shown});
        QCOMPARE(line.files, (QStringList{folder.path() + QStringLiteral("/caf\u00e9.htm"),
                                          QDir::current().absoluteFilePath(QStringLiteral("-page.htm"))}));

        FrameFixture::keepProgramsFromAsking();
        ScriptedPrompts prompts;
        StartUp startUp(prompts, 0);
        startUp.startWithFiles({}, line.unusableNames);
        QCOMPARE(prompts.messageTexts(), QStringList{QStringLiteral("Can't open file: ") + shown
                                                     + QStringLiteral("\r\nIts name is not valid UTF-8")});
        QCOMPARE(captionsIn(startUp), QStringList{QStringLiteral("Untitled")});
        prompts.allowUnscriptedMessages = true;
    }

    void utf16IsReadAndWrittenAsUtf16_data()
    {
        QTest::addColumn<bool>("little");
        QTest::addColumn<QString>("encodingName");
        QTest::newRow("little-endian") << true << QStringLiteral("UTF-16 LE with BOM");
        QTest::newRow("big-endian") << false << QStringLiteral("UTF-16 BE with BOM");
    }

    void utf16IsReadAndWrittenAsUtf16()
    {
        QFETCH(bool, little);
        QFETCH(QString, encodingName);
        FrameFixture f;
        const QString text = QStringLiteral("<p>caf\u00e9 \u20ac \U0001F600</p>\r\n");
        const QByteArray bytes = utf16(text, little);
        const QString path = f.writeFile(QStringLiteral("wide.htm"), bytes);
        f.open(path);
        QVERIFY(f.prompts.messageRequests.isEmpty());
        QCOMPARE(f.editor()->text(), text);
        QCOMPARE(f.frame->findChild<QLabel *>(QStringLiteral("statusEncoding"))->text(), encodingName);
        // Unchanged, it saves byte for byte; typed into, it stays UTF-16.
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(FrameFixture::readFile(path), bytes);
        f.type(QStringLiteral("<h1>"));
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(FrameFixture::readFile(path), utf16(QStringLiteral("<h1>") + text, little));
    }
};

TAVELO_TEST_MAIN(TestReading)
#include "test_reading_faults.moc"
