#include "app/DocumentWindow.h"
#include "app/FileCommands.h"
#include "app/FrameWindow.h"
#include "app/PreviewDock.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "services/ExternalPrograms.h"
#include "support/EnginePage.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSettings>
#include <QTcpServer>
#include <QToolButton>
#include <QUdpSocket>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <unistd.h>

namespace {

const int kWait = 20000;

PreviewDock *pane(const FrameFixture &f)
{
    return f.frame->findChild<PreviewDock *>(QStringLiteral("PreviewDock"));
}

QWebEnginePage *page(const FrameFixture &f)
{
    return enginePageIn(pane(f));
}

QString notice(const FrameFixture &f)
{
    return pane(f)->findChild<QLabel *>(QStringLiteral("lblPreviewNotice"))->text();
}

// The page's body text as the engine has it, once it equals `expected`.
bool showsText(const FrameFixture &f, const QString &expected)
{
    return spinUntil([&] {
        return evaluateIn(page(f), QStringLiteral("document.body ? document.body.innerText : ''")).toString()
               == expected;
    }, kWait);
}

// Waits until the page shows the document at this path (or an untitled
// one), loaded with all it holds, and stays so for a moment: the pane
// refreshes a moment after a change or a switch of windows.
bool complete(const FrameFixture &f, const QString &path)
{
    auto loaded = [&] {
        return !page(f)->isLoading()
               && evaluateIn(page(f), QStringLiteral("decodeURIComponent(location.pathname) + ' ' + document.readyState"))
                          .toString()
                      == path + QStringLiteral(" complete");
    };
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!spinUntil(loaded, kWait))
            return false;
        evaluateIn(page(f), QStringLiteral("window.tavelo_test_mark = true"));
        spinUntil([] { return false; }, 250);
        if (loaded() && evaluateIn(page(f), QStringLiteral("window.tavelo_test_mark === true")).toBool())
            return true;
    }
    return false;
}

// Opens the page and shows it in the pane; its script reports there by a
// title that begins with "done". The title, or nothing when none came.
QString reportOf(FrameFixture &f, const QString &path)
{
    f.open(path);
    f.key(Qt::Key_F9);
    if (!complete(f, path))
        return QString();
    const auto title = [&f] { return evaluateIn(page(f), QStringLiteral("document.title")).toString(); };
    return spinUntil([&] { return title().startsWith(QLatin1String("done")); }, kWait) ? title() : QString();
}

void writePicture(const QString &path, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(path, "PNG"));
}

void setBrowser(const QByteArray &path)
{
    QFile file(ExternalPrograms::settingsFilePath(ProgramSetting::Browser));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(path + "\r\n");
}

// A click of the user's at the middle of the element the script finds.
void clickElement(const FrameFixture &f, const QString &selector)
{
    const QJsonObject box = jsonIn(page(f), QStringLiteral("(function () { var r = document.querySelector('%1')"
                                                           ".getBoundingClientRect(); return {x: r.left + r.width / 2,"
                                                           " y: r.top + r.height / 2}; })()")
                                                .arg(selector))
                                .toObject();
    QWidget *target = pane(f)->findChild<QWebEngineView *>()->focusProxy();
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                      QPoint(int(box.value(QLatin1String("x")).toDouble()), int(box.value(QLatin1String("y")).toDouble())));
}

// Where the element with this id stands in the view and whether the outline
// Show in Preview draws is around it; empty while there is no outline.
QJsonObject outlinedElement(const FrameFixture &f, const QString &id)
{
    return jsonIn(page(f), QStringLiteral(
        "(function () { var o = document.getElementById('tavelo-outline'), e = document.getElementById('%1');"
        " if (!o) return null; var a = o.getBoundingClientRect(), b = e.getBoundingClientRect();"
        " return {inView: b.top >= 0 && b.bottom <= innerHeight,"
        " around: a.left <= b.left && a.top <= b.top && a.right >= b.right && a.bottom >= b.bottom}; })()")
        .arg(id)).toObject();
}

} // namespace

// The preview pane of a real frame: opened by its key and menu item, it
// shows the active document as it is typed, from its own folder.
class TestPreviewPane : public QObject {
    Q_OBJECT

    bool sandboxVariableSet_ = false;

private slots:
    // As root the pane turns the engine's sandbox off itself, and it does
    // so here as for a user who never set the variable.
    void initTestCase()
    {
        if (::geteuid() == 0)
            qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        sandboxVariableSet_ = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    }

    void init()
    {
        QSettings store(AppPaths::settingsFile(), QSettings::IniFormat);
        store.remove(QStringLiteral("Preview"));
    }

    void showsTheTextAsItIsTypedAndSaysAnUntitledDocumentResolvesNothing()
    {
        FrameFixture f;
        QVERIFY(!pane(f)->isPaneOpen());
        QVERIFY(!page(f)); // no engine until the pane first opens
        f.key(Qt::Key_F9);
        QVERIFY(pane(f)->isPaneOpen());
        QVERIFY(f.menuItem(QStringLiteral("mnuWPreviewPane"))->isChecked());
        f.type(QStringLiteral("<p>Hello <b>there</b>"));
        QVERIFY(showsText(f, QStringLiteral("Hello there")));
        QCOMPARE(notice(f), QStringLiteral("Untitled: relative addresses resolve against nothing until the document is saved."));
        // A relative picture of an untitled document names no file.
        f.type(QStringLiteral("<img src=\"tavelo-test.png\">"));
        QVERIFY(spinUntil([&] { return evaluateIn(page(f), QStringLiteral("document.images.length")).toInt() == 1; }, kWait));
        QVERIFY(complete(f, QStringLiteral("untitled-1")));
        QCOMPARE(evaluateIn(page(f), QStringLiteral("document.images[0].naturalWidth")).toInt(), 0);

        // The page's scripts run; what it would say in a dialog goes to the
        // pane's notice line, and nothing stops the typing.
        f.type(QStringLiteral("<script>alert('from the page')</script>"));
        QVERIFY(spinUntil([&] { return notice(f) == QLatin1String("The page says: from the page"); }));
        QVERIFY(f.prompts.messageRequests.isEmpty());

        f.choose(QStringLiteral("mnuWPreviewPane"));
        QVERIFY(!pane(f)->isPaneOpen());
        // Closed, it does not follow; opened again it shows the text as it stands.
        f.type(QStringLiteral("<i>again</i>"));
        f.key(Qt::Key_F9);
        QVERIFY(showsText(f, QStringLiteral("Hello thereagain")));
    }

    void resolvesRelativeAddressesInTheDocumentsFolderAndFollowsTheActiveWindow()
    {
        FrameFixture f;
        QDir(f.files.path()).mkpath(QStringLiteral("my site/pictures"));
        writePicture(f.files.filePath(QStringLiteral("my site/pictures/red dot.png")), 7, 5);
        f.writeFile(QStringLiteral("my site/look.css"), "p { color: rgb(0, 128, 0) }");
        f.writeFile(QStringLiteral("my site/frame.htm"), "<p id=inner>in the frame</p>");
        const QString first = f.writeFile(QStringLiteral("my site/first #1.htm"),
                                          "<link rel=stylesheet href=\"look.css\">"
                                          "<p>first</p><img src=\"pictures/red%20dot.png\">"
                                          "<iframe src=\"frame.htm\"></iframe>");
        const QString second = f.writeFile(QStringLiteral("second.htm"), "<p>second</p>");
        f.open(first);
        f.key(Qt::Key_F9);
        QVERIFY(showsText(f, QStringLiteral("first")));
        QVERIFY(complete(f, first));
        const QJsonObject seen = jsonIn(page(f), QStringLiteral(
            "{width: document.images[0].naturalWidth, height: document.images[0].naturalHeight,"
            " colour: getComputedStyle(document.querySelector('p')).color,"
            " frame: document.querySelector('iframe').contentDocument.getElementById('inner').textContent}")).toObject();
        QCOMPARE(seen.value(QLatin1String("width")).toInt(), 7);
        QCOMPARE(seen.value(QLatin1String("height")).toInt(), 5);
        QCOMPARE(seen.value(QLatin1String("colour")).toString(), QStringLiteral("rgb(0, 128, 0)"));
        QCOMPARE(seen.value(QLatin1String("frame")).toString(), QStringLiteral("in the frame"));
        QVERIFY(notice(f).endsWith(QDir::toNativeSeparators(f.files.filePath(QStringLiteral("my site")))));

        DocumentWindow *firstWindow = f.frame->activeWindow();
        f.open(second);
        QVERIFY(showsText(f, QStringLiteral("second")));
        f.frame->activate(firstWindow);
        QVERIFY(showsText(f, QStringLiteral("first")));
        // Nothing was written beside the documents.
        QCOMPARE(QDir(f.files.filePath(QStringLiteral("my site"))).entryList(QDir::Files),
                 (QStringList{QStringLiteral("first #1.htm"), QStringLiteral("frame.htm"), QStringLiteral("look.css")}));

        // The last window closed: the pane says so.
        f.prompts.allowUnscriptedMessages = true;
        for (DocumentWindow *window : f.openWindows())
            window->closeWindow();
        QVERIFY(showsText(f, QString()));
        QCOMPARE(notice(f), QStringLiteral("No document is open."));
    }

    // A page's scripts cannot read the user's files: not by a request
    // (relative, tavelo: or file:), nor through a frame showing a file that
    // is no page, nor by loading a file that is no script or style sheet
    // as one (a JSON module, a text file's first word in the error, a text
    // file's rules). Its pictures, scripts, style sheets and the frames of
    // pages still load.
    void aPageCannotReadTheUsersFiles()
    {
        FrameFixture f;
        QDir(f.files.path()).mkpath(QStringLiteral("site"));
        const QString secret = f.writeFile(QStringLiteral("secret.txt"), "the-secret-word");
        f.writeFile(QStringLiteral("secret.json"), "{\"word\": \"the-secret-word\"}");
        f.writeFile(QStringLiteral("rules.txt"), "p { background: url(\"the-secret-word\") }");
        writePicture(f.files.filePath(QStringLiteral("site/dot.png")), 3, 2);
        f.writeFile(QStringLiteral("site/frame.htm"), "<p>in the frame</p>");
        f.writeFile(QStringLiteral("site/own.js"), "var own = 'own script';");
        f.writeFile(QStringLiteral("site/own.css"), "p { color: rgb(1, 2, 3) }");
        const QString page = f.writeFile(
            QStringLiteral("site/page.htm"),
            QStringLiteral("<link rel=stylesheet href=\"own.css\"><link rel=stylesheet href=\"../rules.txt\">"
                           "<p>page</p><img src=\"dot.png\"><iframe id=file src=\"../secret.txt\"></iframe>"
                           "<iframe id=page src=\"frame.htm\"></iframe><script>\n"
                           "var out = [];\n"
                           "window.onerror = function (message) { out.push(message); };\n"
                           "function read(url) { try { var x = new XMLHttpRequest(); x.open('GET', url, false);"
                           " x.send(); out.push(x.responseText); } catch (e) { out.push('refused'); } }\n"
                           "read('../secret.txt'); read('tavelo:%1'); read('file://%1');\n"
                           "</script><script src=\"../secret.txt\"></script><script src=\"own.js\"></script>"
                           "<script type=module>\n"
                           "import('../secret.json', {assert: {type: 'json'}}).then(function (m) {"
                           " out.push(JSON.stringify(m.default)); }, function () { out.push('no json'); })"
                           ".finally(function () {\n"
                           "  var d = document.getElementById('file').contentDocument;\n"
                           "  out.push(d && d.body ? d.body.innerText : 'none');\n"
                           "  for (var s of document.styleSheets) { try { for (var r of s.cssRules)"
                           " out.push(r.cssText); } catch (e) { out.push('no rules'); } }\n"
                           "  out.push(typeof own === 'string' ? own : 'no own script');\n"
                           "  document.title = 'done ' + out.join(' '); });\n"
                           "</script>")
                .arg(secret)
                .toUtf8());
        const QString title = reportOf(f, page);
        QVERIFY(!title.isEmpty());
        QVERIFY2(!title.contains(QLatin1String("the-secret-word")), qPrintable(title));
        QVERIFY2(title.contains(QLatin1String("own script")), qPrintable(title));
        QCOMPARE(evaluateIn(::page(f), QStringLiteral("getComputedStyle(document.querySelector('p')).color"))
                     .toString(),
                 QStringLiteral("rgb(1, 2, 3)"));
        QCOMPARE(evaluateIn(::page(f), QStringLiteral("document.images[0].naturalWidth")).toInt(), 3);
        QCOMPARE(evaluateIn(::page(f), QStringLiteral("document.getElementById('page').contentDocument.body.innerText"))
                     .toString(),
                 QStringLiteral("in the frame"));
    }

    // The guard sees no peer-to-peer traffic: a page that makes a peer
    // connection (here by the constructor of a frame it made) reaches no
    // other computer with it, by UDP or TCP; listeners on this computer
    // stand for them.
    void aPageReachesNoPeerByAPeerConnection()
    {
        QUdpSocket listener;
        QVERIFY(listener.bind(QHostAddress::LocalHost, 0));
        QTcpServer tcpListener;
        QVERIFY(tcpListener.listen(QHostAddress::LocalHost));
        FrameFixture f;
        const QString page = f.writeFile(
            QStringLiteral("page.htm"),
            QStringLiteral("<p>page</p><script>\n"
                           "var made = document.createElement('iframe'); document.body.appendChild(made);\n"
                           "var Peer = made.contentWindow.RTCPeerConnection || window.RTCPeerConnection;\n"
                           "var out = [typeof Peer];\n"
                           "try { var pc = new Peer({iceServers: [{urls: 'stun:127.0.0.1:%1'},"
                           " {urls: 'turn:127.0.0.1:%1?transport=udp', username: 'the-secret-word', credential: 'x'},"
                           " {urls: 'turn:127.0.0.1:%2?transport=tcp', username: 'the-secret-word', credential: 'x'}]});\n"
                           "  pc.createDataChannel('d'); pc.createOffer().then(function (o) { return pc.setLocalDescription(o); })"
                           ".then(function () { out.push('offered'); }, function (e) { out.push('' + e); });\n"
                           "} catch (e) { out.push('refused'); }\n"
                           "setTimeout(function () { document.title = 'done ' + out.join(' '); }, 1500);\n"
                           "</script>")
                .arg(listener.localPort())
                .arg(tcpListener.serverPort())
                .toUtf8());
        const QString title = reportOf(f, page);
        QVERIFY(!title.isEmpty());
        QTest::qWait(1500);
        QVERIFY2(!listener.hasPendingDatagrams(), qPrintable(title));
        QVERIFY2(!tcpListener.hasPendingConnections(), qPrintable(title));
        // The programs Tavelo starts (a browser on the same engine, say) do
        // not inherit the pane's flags, nor its sandbox setting.
        QVERIFY(!qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--proxy-server"));
        QCOMPARE(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), sandboxVariableSet_);
    }

    void linksOpenLocalPagesInWindowsAndOtherAddressesInTheBrowserOnlyOnAClick()
    {
        setBrowser("/opt/browser");
        FrameFixture f;
        const QString other = f.writeFile(QStringLiteral("other page.htm"), "<p>other</p>");
        f.writeFile(QStringLiteral("notes.txt"), "notes");
        f.writeFile(QStringLiteral("huge.htm"), QByteArray(FileCommands::kOpenLimit + 1, 'x'));
        // The page's script tries to leave and to open windows on its own.
        const QString start = f.writeFile(QStringLiteral("start.htm"),
            "<p><a id=local href=\"other%20page.htm#part\">other</a></p>"
            "<p><a id=web href=\"https://example.org/a b?q=1\">web</a></p>"
            "<p><a id=text href=\"notes.txt\">notes</a></p>"
            "<p><a id=blank target=_blank href=\"other%20page.htm\">blank</a></p>"
            "<p><a id=here href=\"#bottom\">down</a></p>"
            "<p><a id=huge href=\"huge.htm\">huge</a></p>"
            "<div style=\"height: 3000px\"></div><p id=bottom>bottom</p>"
            "<script>window.open('https://example.org/popup'); document.getElementById('web').click();"
            " setTimeout(function () { location.href = 'https://example.org/away'; document.title = 'tried'; }, 10);</script>");
        f.open(start);
        DocumentWindow *startWindow = f.frame->activeWindow();
        f.key(Qt::Key_F9);
        QVERIFY(complete(f, start));
        // The page has made every attempt, and one more round trip to it
        // lets the requests it sent before be handled.
        QVERIFY(spinUntil([&] { return evaluateIn(page(f), QStringLiteral("document.title")).toString() == QLatin1String("tried"); }));
        evaluateIn(page(f), QStringLiteral("0"));
        QVERIFY(f.prompts.starts.isEmpty());
        QCOMPARE(f.captions(), (QStringList{QStringLiteral("Untitled"), start}));
        QCOMPARE(page(f)->url().path(), start);

        clickElement(f, QStringLiteral("#local"));
        QVERIFY(spinUntil([&] { return f.captions().size() == 3; }));
        QCOMPARE(f.captions(), (QStringList{QStringLiteral("Untitled"), start, other}));
        QCOMPARE(f.active()->caption(), other);
        QVERIFY(showsText(f, QStringLiteral("other")));
        f.frame->activate(startWindow);
        QVERIFY(complete(f, start));
        // Its window is open already: it comes forward.
        clickElement(f, QStringLiteral("#blank"));
        QVERIFY(spinUntil([&] { return f.active()->caption() == other; }));
        QCOMPARE(f.active()->caption(), other);
        QCOMPARE(f.captions(), (QStringList{QStringLiteral("Untitled"), start, other}));

        f.frame->activate(startWindow);
        QVERIFY(complete(f, start));
        clickElement(f, QStringLiteral("#web"));
        QVERIFY(spinUntil([&] { return f.prompts.starts.size() == 1; }));
        QCOMPARE(f.prompts.starts.size(), 1);
        clickElement(f, QStringLiteral("#text"));
        QVERIFY(spinUntil([&] { return f.prompts.starts.size() == 2; }));
        QCOMPARE(f.prompts.starts.size(), 2);
        QCOMPARE(f.prompts.starts[0].program, QStringLiteral("/opt/browser"));
        QCOMPARE(f.prompts.starts[0].arguments, QStringList{QStringLiteral("https://example.org/a%20b?q=1")});
        QCOMPARE(f.prompts.starts[1].arguments,
                 QStringList{QUrl::fromLocalFile(f.files.filePath(QStringLiteral("notes.txt"))).toString(QUrl::FullyEncoded)});
        // A page too large for File > Open gets its message and no window.
        f.prompts.answerMessage(MessageAnswer::Ok);
        clickElement(f, QStringLiteral("#huge"));
        QVERIFY(spinUntil([&] { return !f.prompts.messageRequests.isEmpty(); }));
        QCOMPARE(f.prompts.lastMessage(), QStringLiteral("The file is too large to open."));
        QCOMPARE(f.captions(), (QStringList{QStringLiteral("Untitled"), start, other}));
        // A place in the page itself is shown in the pane.
        clickElement(f, QStringLiteral("#here"));
        QVERIFY(spinUntil([&] { return evaluateIn(page(f), QStringLiteral("window.scrollY")).toDouble() > 2000; }));
        QCOMPARE(page(f)->url().path(), start);
        QCOMPARE(f.prompts.starts.size(), 2);
        QCOMPARE(f.captions(), (QStringList{QStringLiteral("Untitled"), start, other}));
    }

    // With the focus in the page, the keys that edit text are the page's:
    // in its text and in a field of it they leave the document, its
    // selection and its undo as they are, and Ctrl+C copies what the page
    // has selected.
    void theEditingKeysInThePageAreThePages()
    {
        FrameFixture f;
        const QString text = QStringLiteral("<p id=words>hello page</p><p><input id=field></p>");
        f.type(text);
        const int hello = int(text.indexOf(QLatin1String("hello")));
        f.editor()->select(hello, 5);
        f.key(Qt::Key_F9);
        QVERIFY(complete(f, QStringLiteral("untitled-1")));
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        const QList<QPair<int, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Delete, Qt::NoModifier},       {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_Delete, Qt::ShiftModifier},    {Qt::Key_C, Qt::ControlModifier},
            {Qt::Key_Insert, Qt::ControlModifier},  {Qt::Key_V, Qt::ControlModifier},
            {Qt::Key_Insert, Qt::ShiftModifier},    {Qt::Key_Backspace, Qt::AltModifier},
            {Qt::Key_Backspace, Qt::AltModifier | Qt::ShiftModifier},
            {Qt::Key_Z, Qt::ControlModifier},       {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
            {Qt::Key_Y, Qt::ControlModifier},
        };
        for (const QString &place : {QStringLiteral("#words"), QStringLiteral("#field")}) {
            clickElement(f, place);
            QVERIFY(spinUntil([&] { return pane(f)->isAncestorOf(QApplication::focusWidget()); }));
            for (const auto &[key, modifiers] : keys)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
            evaluateIn(page(f), QStringLiteral("0")); // the keys have reached the page
            QCOMPARE(f.editor()->text(), text);
            QCOMPARE(f.editor()->SelStart(), hello);
            QCOMPARE(f.editor()->SelLength(), 5);
            QVERIFY(f.editor()->canUndo());
            // Nothing was selected in the page: nothing was copied.
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        }
        // The field had the keys: Ctrl+V pasted there.
        QVERIFY(evaluateIn(page(f), QStringLiteral("document.getElementById('field').value")).toString()
                    .contains(QLatin1String("kept")));

        // The paragraph's text selected in the page, the field left (by the
        // page itself: a click's own selection could come after it).
        evaluateIn(page(f), QStringLiteral("document.activeElement.blur();"
                                           " getSelection().selectAllChildren(document.getElementById('words'))"));
        QVERIFY(pane(f)->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(spinUntil([] { return QGuiApplication::clipboard()->text() == QLatin1String("hello page"); }));
        QCOMPARE(f.editor()->text(), text);
    }

    // Saved to the file it is shown from, the page stays as it stands (a
    // script's state in it too); saved elsewhere, it is shown from there.
    void aSaveShowsThePageAgainOnlyWhenItsAddressChanges()
    {
        FrameFixture f;
        const QString first = f.writeFile(QStringLiteral("first.htm"), "<p>saved</p>");
        f.open(first);
        f.key(Qt::Key_F9);
        QVERIFY(complete(f, first));
        f.type(QStringLiteral("<p>typed</p>"));
        QVERIFY(showsText(f, QStringLiteral("typed\n\nsaved")));
        QVERIFY(complete(f, first));
        evaluateIn(page(f), QStringLiteral("window.tavelo_state = 'kept'"));
        f.choose(QStringLiteral("mnuFSave"));
        QVERIFY(!f.active()->isModified());
        spinUntil([] { return false; }, 500);
        QCOMPARE(evaluateIn(page(f), QStringLiteral("window.tavelo_state")).toString(), QStringLiteral("kept"));

        QVERIFY(QDir(f.files.path()).mkpath(QStringLiteral("elsewhere")));
        const QString moved = f.files.filePath(QStringLiteral("elsewhere/moved.htm"));
        f.prompts.answerFile(moved);
        f.choose(QStringLiteral("mnuFSaveAs"));
        QVERIFY(complete(f, moved));
        QVERIFY(notice(f).endsWith(QDir::toNativeSeparators(f.files.filePath(QStringLiteral("elsewhere")))));
    }

    void keepsEachDocumentsScrollPositionAndShowsTheElementAtTheCaret()
    {
        FrameFixture f;
        QByteArray page;
        for (int i = 0; i < 200; ++i)
            page += "<p id=p" + QByteArray::number(i) + ">paragraph " + QByteArray::number(i) + "</p>\r\n";
        const QString tall = f.writeFile(QStringLiteral("tall.htm"), page);
        f.open(tall);
        f.key(Qt::Key_F9);
        QVERIFY(complete(f, tall));
        evaluateIn(::page(f), QStringLiteral("window.scrollTo(0, 1500)"));
        QVERIFY(spinUntil([&] { return ::page(f)->scrollPosition().y() > 1400; }));
        const int firstAt = evaluateIn(::page(f), QStringLiteral("document.getElementById('p0').offsetTop")).toInt();
        // A change at the top: the page comes back where it was.
        f.editor()->SetSelStart(0);
        f.type(QStringLiteral("<h1>Top</h1>"));
        QVERIFY(spinUntil([&] { return evaluateIn(::page(f), QStringLiteral("document.querySelector('h1') !== null")).toBool(); }));
        QVERIFY(complete(f, tall));
        // At the same offset, or where the engine keeps the same text in view.
        const int kept = evaluateIn(::page(f), QStringLiteral("window.scrollY")).toInt();
        const int shift = evaluateIn(::page(f), QStringLiteral("document.getElementById('p0').offsetTop")).toInt() - firstAt;
        QVERIFY2(kept == 1500 || kept == 1500 + shift, qPrintable(QStringLiteral("%1 %2").arg(kept).arg(shift)));

        // Another document and back: each keeps its own place.
        const QString shortPage = f.writeFile(QStringLiteral("short.htm"), "<p>short</p>");
        DocumentWindow *tallWindow = f.frame->activeWindow();
        f.open(shortPage);
        QVERIFY(complete(f, shortPage));
        QCOMPARE(evaluateIn(::page(f), QStringLiteral("window.scrollY")).toInt(), 0);
        f.frame->activate(tallWindow);
        QVERIFY(complete(f, tall));
        QCOMPARE(evaluateIn(::page(f), QStringLiteral("window.scrollY")).toInt(), kept);

        // The caret in the 20th paragraph's text; the pane's own button.
        const int at = f.editor()->text().indexOf(QStringLiteral("paragraph 19<"));
        f.editor()->SetSelStart(at + 3);
        pane(f)->findChild<QToolButton *>(QStringLiteral("cmdShowInPreview"))->click();
        auto outlined = [&](const QString &id) { return outlinedElement(f, id); };
        QVERIFY(spinUntil([&] { return outlined(QStringLiteral("p19")).value(QLatin1String("around")).toBool(); }));
        QVERIFY(outlined(QStringLiteral("p19")).value(QLatin1String("inView")).toBool());
        QVERIFY(spinUntil([&] { return outlined(QStringLiteral("p19")).isEmpty(); }, 5000)); // only for a moment

        // The Run menu's item, on a change not yet shown: the new element.
        f.editor()->SetSelStart(f.editor()->length());
        f.type(QStringLiteral("<p id=last>the end"));
        f.choose(QStringLiteral("mnuRShowInPreview"));
        QVERIFY(spinUntil([&] { return outlined(QStringLiteral("last")).value(QLatin1String("inView")).toBool(); }));
        QVERIFY(evaluateIn(::page(f), QStringLiteral("window.scrollY")).toInt() > kept);
    }

    void showsTheElementAtTheCaretWhereTheParserRepairsTheMarkup()
    {
        // The parser makes an empty p of the stray </p>, copies the i that
        // </b> cuts short and drops a form inside a form.
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("repaired.htm"),
            "<p>a<div>b</div></p>\r\n<p id=second>second</p>\r\n"
            "<b><i>x</b>y</i><i id=third>third</i>\r\n"
            "<form id=outer><form id=inner></form></form><form id=later>later</form>\r\n");
        f.open(path);
        f.key(Qt::Key_F9);
        QVERIFY(complete(f, path));
        for (const QString &id : {QStringLiteral("second"), QStringLiteral("third"), QStringLiteral("later")}) {
            f.editor()->SetSelStart(int(f.editor()->text().indexOf(QLatin1Char('>') + id + QLatin1Char('<'))) + 2);
            f.choose(QStringLiteral("mnuRShowInPreview"));
            QVERIFY2(spinUntil([&] { return outlinedElement(f, id).value(QLatin1String("around")).toBool(); }),
                     qPrintable(id));
            // The mark that found it is gone from the page.
            QCOMPARE(evaluateIn(page(f), QStringLiteral("document.querySelectorAll('[data-tavelo-reveal]').length"))
                         .toInt(), 0);
            QVERIFY(spinUntil([&] { return outlinedElement(f, id).isEmpty(); }, 5000));
        }
        // The document itself is not touched.
        QVERIFY(!f.editor()->text().contains(QLatin1String("data-tavelo-reveal")));
        QVERIFY(!f.active()->isModified());

    }

    void aShowInPreviewCutShortByClosingThePaneIsForgotten()
    {
        FrameFixture f;
        const QString path = f.writeFile(QStringLiteral("short.htm"), "<p id=first>first</p><p id=second>second</p>");
        f.open(path);
        f.key(Qt::Key_F9);
        QVERIFY(complete(f, path));
        // Asked twice at once: the second waits for the page the first is
        // loading; the pane is closed before it has loaded.
        f.editor()->SetSelStart(int(f.editor()->text().indexOf(QLatin1String(">first"))) + 2);
        f.choose(QStringLiteral("mnuRShowInPreview"));
        f.choose(QStringLiteral("mnuRShowInPreview"));
        f.key(Qt::Key_F9);
        QVERIFY(!pane(f)->isVisible());
        // Opened again with the caret elsewhere: nothing is shown there.
        f.editor()->SetSelStart(int(f.editor()->text().indexOf(QLatin1String(">second"))) + 2);
        f.key(Qt::Key_F9);
        QVERIFY(complete(f, path));
        QVERIFY(!outlinedElement(f, QStringLiteral("second")).value(QLatin1String("around")).toBool());
    }

    void remembersWhetherItIsOpenItsSideAndItsSize()
    {
        {
            FrameFixture f;
            f.key(Qt::Key_F9);
            QVERIFY(pane(f)->isPaneOpen());
            f.frame->addDockWidget(Qt::LeftDockWidgetArea, pane(f));
            f.frame->resizeDocks({pane(f)}, {333}, Qt::Horizontal);
            QCoreApplication::processEvents();
            f.frame->close();
        }
        {
            FrameFixture f;
            QVERIFY(spinUntil([&] { return pane(f)->isPaneOpen(); }));
            QCOMPARE(f.frame->dockWidgetArea(pane(f)), Qt::LeftDockWidgetArea);
            QCOMPARE(pane(f)->width(), 333);
            QVERIFY(f.menuItem(QStringLiteral("mnuWPreviewPane"))->isChecked());
            // Closed by its own button: closed at the next start.
            pane(f)->close();
            QVERIFY(!f.menuItem(QStringLiteral("mnuWPreviewPane"))->isChecked());
            f.frame->close();
        }
        FrameFixture f;
        QCoreApplication::processEvents();
        QVERIFY(!pane(f)->isPaneOpen());
        QVERIFY(!page(f));
    }

    // Closed by F9 or by its own close button, the pane opens again at
    // the size it was given, in the next run as well.
    void keepsItsSizeWhenItIsClosed()
    {
        for (const bool byButton : {false, true}) {
            const int size = byButton ? 280 : 310;
            init(); // closed, at no size of its own
            {
                FrameFixture f;
                f.key(Qt::Key_F9);
                QVERIFY(pane(f)->isPaneOpen());
                QVERIFY(pane(f)->width() != size);
                f.frame->resizeDocks({pane(f)}, {size}, Qt::Horizontal);
                QTRY_COMPARE(pane(f)->width(), size);
                if (byButton) {
                    auto *close = pane(f)->findChild<QAbstractButton *>(QStringLiteral("qt_dockwidget_closebutton"));
                    QVERIFY(close);
                    QTest::mouseClick(close, Qt::LeftButton);
                } else {
                    f.key(Qt::Key_F9);
                }
                QVERIFY(!pane(f)->isPaneOpen());
                f.frame->close();
            }
            FrameFixture f;
            QCoreApplication::processEvents();
            QVERIFY(!pane(f)->isPaneOpen());
            f.key(Qt::Key_F9);
            QTRY_COMPARE(pane(f)->width(), size);
        }
    }

    void showsAPageOfTenMegabytes()
    {
        FrameFixture f;
        QByteArray big = "<p id=first>first</p>\r\n";
        QByteArray words;
        while (words.size() < 10000)
            words += "lorem ipsum ";
        const QByteArray line = "<p>" + words + "</p>\r\n";
        while (big.size() < 10 * 1024 * 1024)
            big += line;
        big += "<p id=last>last</p>\r\n";
        const QString path = f.writeFile(QStringLiteral("big.htm"), big);
        QVERIFY(f.frame->files().openFromCommandLine(path));
        f.key(Qt::Key_F9);
        QVERIFY(complete(f, path));
        QCOMPARE(evaluateIn(::page(f), QStringLiteral("document.getElementById('last').textContent")).toString(),
                 QStringLiteral("last"));
        QVERIFY(evaluateIn(::page(f), QStringLiteral("document.getElementsByTagName('p').length")).toInt() > 1000);
    }
};

TAVELO_ENGINE_TEST_MAIN(TestPreviewPane)
#include "test_preview_pane.moc"
