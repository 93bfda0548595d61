#include "app/DocumentWindow.h"
#include "app/FrameToolbar.h"
#include "app/FrameWindow.h"
#include "app/RecentFiles.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMdiArea>
#include <QMimeData>
#include <QSysInfo>
#include <QUrl>

namespace {

// The widget a drop at this widget goes to: the nearest one, from it up,
// that takes drops, as the window system's dispatch finds it.
QWidget *dropTarget(QWidget *widget)
{
    while (widget && !widget->acceptDrops())
        widget = widget->parentWidget();
    return widget;
}

// Drags the data onto the widget's middle and drops it there; true when
// the target took the drop.
bool dragAndDrop(QWidget *at, const QMimeData &data)
{
    QWidget *target = dropTarget(at);
    if (!target)
        return false;
    const QPoint middle = at->mapTo(target, at->rect().center());
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    QDropEvent drop(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

std::unique_ptr<QMimeData> filesData(const QStringList &paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    data->setUrls(urls);
    // File managers send the paths as text too: the editor must not take it.
    data->setText(paths.join(QLatin1Char('\n')));
    return data;
}

// A drag from another program: its addresses as it sends them.
std::unique_ptr<QMimeData> addressData(const QByteArray &addresses)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QStringLiteral("text/uri-list"), addresses);
    return data;
}

// Where the editor component of the active window shows its text.
QWidget *editorViewport(const FrameFixture &f)
{
    auto *editor = f.editor()->findChild<QAbstractScrollArea *>(QStringLiteral("editor"));
    return editor ? editor->viewport() : nullptr;
}

} // namespace

// Files dropped onto a real frame and its document windows open as File >
// Open opens them; a folder or a file that cannot be read is told as on
// the command line.
class TestDrop : public QObject {
    Q_OBJECT

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void ontoADocumentWindowEachFileInItsOwnWindow()
    {
        FrameFixture f;
        loadText(*f.editor(), QStringLiteral("start"));
        const QString a = f.writeFile(QStringLiteral("a.htm"), "<p>a");
        const QString b = f.writeFile(QStringLiteral("b.htm"), "<p>b");
        QVERIFY(dragAndDrop(editorViewport(f), *filesData({a, b})));
        QTRY_COMPARE(f.captions(), (QStringList{"Untitled", a, b}));
        QCOMPARE(f.window(1)->Text1()->text(), QStringLiteral("start")); // no path typed in
        QCOMPARE(f.active()->caption(), b);
        QCOMPARE(f.editor()->text(), QStringLiteral("<p>b"));
        QVERIFY(!f.active()->isModified());
        // As File > Open, the files enter the recent-file list.
        QCOMPARE(f.activeWindow()->recentEntries()->caption(1), b);
        QCOMPARE(f.activeWindow()->recentEntries()->caption(2), a);
    }

    void ontoTheFrameWithNoWindowOpen()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuFClose"));
        QVERIFY(f.openWindows().isEmpty());
        QVERIFY(f.toolbar()->picture(QStringLiteral("imgCutButton"))->isHidden());
        const QString path = f.writeFile(QStringLiteral("page.htm"), "<p>");
        // The empty workspace, then the toolbar.
        QVERIFY(dragAndDrop(f.mdiArea()->viewport(), *filesData({path})));
        QTRY_COMPARE(f.captions(), QStringList{path});
        QVERIFY(!f.toolbar()->picture(QStringLiteral("imgCutButton"))->isHidden());
        QVERIFY(dragAndDrop(f.toolbar(), *filesData({path})));
        QTRY_COMPARE(f.captions(), (QStringList{path, path}));
    }

    void whatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message"); // after the path, or whole when it does not start with ":"
        QTest::newRow("folder") << "folder" << ":\r\nIs a directory";
        QTest::newRow("missing") << "missing.htm" << ":\r\nNo such file or directory";
        QTest::newRow("too large") << "large.htm" << "The file is too large to open.";
    }

    void whatCannotBeOpened()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        FrameFixture f;
        QVERIFY(QDir(f.files.path()).mkdir(QStringLiteral("folder")));
        f.writeFile(QStringLiteral("large.htm"), QByteArray(65001, 'x'));
        const QString path = f.files.filePath(name);
        const QString good = f.writeFile(QStringLiteral("good.htm"), "<p>");
        f.prompts.answerMessage(MessageAnswer::Ok);
        QVERIFY(dragAndDrop(editorViewport(f), *filesData({path, good})));
        // The one that opens still does.
        QTRY_COMPARE(f.captions(), (QStringList{"Untitled", good}));
        const QString expected = message.startsWith(QLatin1Char(':'))
                                     ? QStringLiteral("Can't open file: ") + path + message.mid(1)
                                     : message;
        QCOMPARE(f.prompts.messageTexts(), QStringList{expected});
        QCOMPARE(f.activeWindow()->recentEntries()->caption(1), good);
        QCOMPARE(f.activeWindow()->recentEntries()->caption(2), QStringLiteral("RecentFile2"));
    }

    // A file address names this computer by no host, "localhost" or its
    // own name; the file opens all the same.
    void addressesOfThisComputer_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("no host") << "";
        QTest::newRow("localhost") << "localhost";
        QTest::newRow("its own name") << QSysInfo::machineHostName();
    }

    void addressesOfThisComputer()
    {
        QFETCH(QString, host);
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("my page.htm"), "<p>");
        QUrl address = QUrl::fromLocalFile(path);
        address.setHost(host);
        QVERIFY(dragAndDrop(editorViewport(f), *addressData(address.toEncoded() + "\r\n")));
        QTRY_COMPARE(f.captions(), (QStringList{"Untitled", path}));
        QVERIFY(f.prompts.messageRequests.isEmpty());
    }

    // An address whose escapes are no UTF-8 names a file the path shown
    // cannot: it is refused for its name, as on the command line, and the
    // others of the drop still open.
    void aNameThatIsNoUtf8()
    {
        FrameFixture f;
        const QString good = f.writeFile(QStringLiteral("good.htm"), "<p>");
        const QByteArray folder = QUrl::fromLocalFile(f.files.path()).toEncoded();
        QVERIFY(dragAndDrop(f.mdiArea()->viewport(),
                            *addressData(folder + "/caf%E9.htm\r\n" + QUrl::fromLocalFile(good).toEncoded()
                                         + "\r\n")));
        QTRY_COMPARE(f.captions(), (QStringList{"Untitled", good}));
        const QString shown = QFile::decodeName(QFile::encodeName(f.files.path()) + "/caf\xE9.htm");
        QCOMPARE(f.prompts.messageTexts(),
                 QStringList{QStringLiteral("Can't open file: ") + shown
                             + QStringLiteral("\r\nIts name is not valid UTF-8")});
        QCOMPARE(f.prompts.messageRequests.constFirst().icon, MessageIcon::Exclamation);
    }

    void theLimitItself()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("limit.htm"), QByteArray(65000, 'x'));
        QVERIFY(dragAndDrop(editorViewport(f), *filesData({path})));
        QTRY_COMPARE(f.captions(), (QStringList{"Untitled", path}));
        QCOMPARE(f.editor()->length(), 65000);
    }

    void textStillDropsIntoTheText()
    {
        FrameFixture f;
        QMimeData text;
        text.setText(QStringLiteral("<b>"));
        QVERIFY(dragAndDrop(editorViewport(f), text));
        QCOMPARE(f.editor()->text(), QStringLiteral("<b>"));
        QCOMPARE(f.openWindows().size(), 1);
        // Nor does the frame take text dropped beside the windows.
        QVERIFY(!dragAndDrop(f.mdiArea()->viewport(), text));
    }
};

TAVELO_TEST_MAIN(TestDrop)
#include "test_drop.moc"
