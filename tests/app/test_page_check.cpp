#include "app/DocumentWindow.h"
#include "app/FileCommands.h"
#include "app/FrameWindow.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QSettings>
#include <QTreeView>

// Tools > Check Page through the real frame: the panel's list, its kinds,
// going to a finding, hiding a kind, and what a change or another
// document does to the list.
namespace {

// A page with real faults and the older markup the program writes, as
// typed (unsaved): the body colour, FONT, an unescaped &, a repeated
// attribute, a missing alt, two elements left open (the second after a
// character outside the basic plane, which the editor counts as two).
const QString kFaultyPage = QStringLiteral(
    "<!DOCTYPE html>\r\n"
    "<html><head><title>t</title></head>\r\n"
    "<body bgcolor=\"#FFFFFF\">\r\n"
    "<p>AT&T <font size=\"+2\">big</font>\r\n"
    "<p align=\"left\" align=\"right\">x</p>\r\n"
    "<img src=\"a.gif\">\r\n"
    "<p><b>bold</p>\r\n"
    "<p>caf\u00e9 \U0001F600 <i>x</p>\r\n"
    "</body></html>\r\n");

// The same page's kinds, real faults first, each in the order the page
// first shows it, then the older markup.
const QStringList kFaultyPageKinds = {
    "Unescaped & or unknown entity (1)",
    "Repeated attribute (1)",
    "Attribute not allowed here (1)",
    "Missing attribute (1)",
    "End tag missing before another element (2)",
    "Tag implied (1)",
    "Older markup: attribute not allowed here (1)",
    "Older markup: element removed from HTML5 (1)",
};

const int kEndTagKind = 4;     // "End tag missing before another element"
const int kRemovedKind = 7;    // "Older markup: element removed from HTML5"
const QString kRemovedKindKey = QStringLiteral("older:REMOVED_HTML5");

// The panel, whose controls are made when it first opens.
struct Panel {
    QDockWidget *dock;

    template <class Control>
    Control *control(const char *name) const
    {
        auto *found = dock->findChild<Control *>(QLatin1String(name));
        if (!found)
            qFatal("the panel has no %s yet", name);
        return found;
    }
    QTreeView *view() const { return control<QTreeView>("lstCheckFindings"); }
    QLabel *header() const { return control<QLabel>("lblCheckHeader"); }
    QLabel *failure() const { return control<QLabel>("lblCheckFailure"); }
    QLabel *notice() const { return control<QLabel>("lblCheckNotice"); }
};

Panel panel(const FrameFixture &f)
{
    auto *dock = f.frame->findChild<QDockWidget *>(QStringLiteral("PageCheckDock"));
    if (!dock)
        qFatal("no page check panel");
    return {dock};
}

QStringList kindRows(const Panel &p)
{
    QStringList rows;
    const QAbstractItemModel *model = p.view()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString();
    return rows;
}

// The rows under a kind as "line column level message".
QStringList findingRows(const Panel &p, int kind)
{
    QStringList rows;
    const QAbstractItemModel *model = p.view()->model();
    const QModelIndex parent = model->index(kind, 0);
    for (int row = 0; row < model->rowCount(parent); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(parent); ++column)
            cells << model->index(row, column, parent).data().toString();
        rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

QModelIndex findingIndex(const Panel &p, int kind, int row)
{
    const QAbstractItemModel *model = p.view()->model();
    return model->index(row, 0, model->index(kind, 0));
}

// Tidy's findings arrive from another thread; a slow sanitizer build
// takes a while over a long page.
bool waitForList(const Panel &p)
{
    return QTest::qWaitFor([&p] { return !p.header()->text().startsWith(QLatin1String("Checking")); }, 100000);
}

// Checks the active document with F4 and waits for the list.
bool checkWithF4(FrameFixture &f, const Panel &p)
{
    f.key(Qt::Key_F4);
    return waitForList(p);
}

void doubleClick(const Panel &p, const QModelIndex &index)
{
    p.view()->scrollTo(index);
    const QPoint at = p.view()->visualRect(index).center();
    // A double-click counts where its first press went.
    QTest::mouseClick(p.view()->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(p.view()->viewport(), Qt::LeftButton, {}, at);
}

// Space on a kind's row ticks or unticks its box, as a click on it does.
void toggleKind(const Panel &p, int kind)
{
    p.view()->setFocus();
    p.view()->setCurrentIndex(p.view()->model()->index(kind, 0));
    QTest::keyClick(p.view(), Qt::Key_Space);
}

QWidget *editorInput(const FrameFixture &f)
{
    return f.editor()->findChild<QWidget *>(QStringLiteral("editor"));
}

void typePage(FrameFixture &f, const QString &page)
{
    // As a paste: the text as it stands, unsaved.
    f.editor()->SetSelText(page);
}

QStringList hiddenKindsStored()
{
    return QSettings(AppPaths::settingsFile(), QSettings::IniFormat)
        .value(QStringLiteral("PageCheck/HiddenKinds"))
        .toStringList();
}

} // namespace

class TestPageCheck : public QObject {
    Q_OBJECT

private slots:
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void theListGroupsTheFindingsByKindAndLeadsToThem()
    {
        FrameFixture f;
        typePage(f, kFaultyPage);
        const Panel p = panel(f);
        QVERIFY(p.dock->isHidden());
        f.choose(QStringLiteral("mnuTCheckPage"));
        QVERIFY(p.dock->isVisible());
        QCOMPARE(p.header()->text(), QStringLiteral("Checking Untitled\u2026"));
        QVERIFY(waitForList(p));
        QCOMPARE(p.header()->text(), QStringLiteral("Untitled: 0 errors, 9 warnings"));
        QCOMPARE(kindRows(p), kFaultyPageKinds);
        QCOMPARE(findingRows(p, kEndTagKind),
                 (QStringList{"7 4 Warning missing </b> before </p>", "8 12 Warning missing </i> before </p>"}));
        QCOMPARE(findingRows(p, 0), QStringList{"4 6 Warning unescaped & or unknown entity \"&T\""});
        QCOMPARE(findingRows(p, kRemovedKind), QStringList{"4 9 Warning <font> element removed from HTML5"});
        QVERIFY(p.failure()->isHidden());
        // The editor kept the focus while the check ran.
        QCOMPARE(QApplication::focusWidget(), editorInput(f));

        // A double-click puts the caret at the finding and the focus back
        // in the editor: past the emoji, at the "<i>".
        f.editor()->SetSelStart(0);
        doubleClick(p, findingIndex(p, kEndTagKind, 1));
        QCOMPARE(f.editor()->SelStart(), int(kFaultyPage.indexOf(QLatin1String("<i>"))));
        QTRY_COMPARE(QApplication::focusWidget(), editorInput(f));
        // Enter on a row does the same.
        p.view()->setFocus();
        p.view()->setCurrentIndex(findingIndex(p, 0, 0));
        QTest::keyClick(p.view(), Qt::Key_Return);
        QCOMPARE(f.editor()->SelStart(), int(kFaultyPage.indexOf(QLatin1String("&T"))));
        QCOMPARE(QApplication::focusWidget(), editorInput(f));
        // A kind's own row leads nowhere.
        doubleClick(p, p.view()->model()->index(0, 0));
        QCOMPARE(f.editor()->SelStart(), int(kFaultyPage.indexOf(QLatin1String("&T"))));
    }

    // Lines typed above the findings and text typed before one on its
    // line since the check: each finding still leads to its element.
    void aFindingLeadsToItsPlaceAfterEditsSinceTheCheck()
    {
        FrameFixture f;
        typePage(f, kFaultyPage);
        const Panel p = panel(f);
        QVERIFY(checkWithF4(f, p));
        f.editor()->SetSelStart(0);
        f.type(QStringLiteral("one"));
        f.key(Qt::Key_Return);
        f.type(QStringLiteral("two"));
        f.key(Qt::Key_Return);
        f.editor()->SetSelStart(int(f.editor()->text().indexOf(QLatin1String("AT&T"))));
        f.type(QStringLiteral("xx"));
        QVERIFY(f.editor()->text().startsWith(QLatin1String("one\r\ntwo\r\n<!DOCTYPE")));
        const struct {
            int kind;
            int row;
            const char *place;
        } findings[] = {{0, 0, "&T"}, {kRemovedKind, 0, "<font"}, {kEndTagKind, 1, "<i>"}};
        for (const auto &finding : findings) {
            f.editor()->SetSelStart(0);
            doubleClick(p, findingIndex(p, finding.kind, finding.row));
            QCOMPARE(f.editor()->SelStart(), int(f.editor()->text().indexOf(QLatin1String(finding.place))));
        }
    }

    // The editor keeps Tab, so Window > Page Check List is the way into
    // the list from the keyboard; it opens the panel when it is closed.
    void theListIsReachedFromTheKeyboard()
    {
        FrameFixture f;
        typePage(f, kFaultyPage);
        const Panel p = panel(f);
        QVERIFY(checkWithF4(f, p));
        p.dock->close();
        f.choose(QStringLiteral("mnuWCheckList"));
        QVERIFY(p.dock->isVisible());
        QCOMPARE(QApplication::focusWidget(), p.view());
        QTest::keyClick(p.view(), Qt::Key_Down); // from the first kind to its finding
        QTest::keyClick(p.view(), Qt::Key_Return);
        QCOMPARE(f.editor()->SelStart(), int(kFaultyPage.indexOf(QLatin1String("&T"))));
        QCOMPARE(QApplication::focusWidget(), editorInput(f));
    }

    // In the list the editing keys are the list's: they leave the document
    // and its selection as they are, and Copy takes the finding's row.
    void theListKeepsTheEditingKeys()
    {
        FrameFixture f;
        typePage(f, kFaultyPage);
        const Panel p = panel(f);
        QVERIFY(checkWithF4(f, p));
        f.editor()->select(0, 3);
        QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
        f.choose(QStringLiteral("mnuWCheckList"));
        QCOMPARE(QApplication::focusWidget(), p.view());
        const QList<QPair<int, Qt::KeyboardModifiers>> keys = {
            {Qt::Key_Delete, Qt::NoModifier},    {Qt::Key_X, Qt::ControlModifier},
            {Qt::Key_Delete, Qt::ShiftModifier}, {Qt::Key_V, Qt::ControlModifier},
            {Qt::Key_Insert, Qt::ShiftModifier}, {Qt::Key_Backspace, Qt::AltModifier},
            {Qt::Key_Z, Qt::ControlModifier},
        };
        for (const auto &[key, modifiers] : keys)
            QTest::keyClick(p.view(), Qt::Key(key), modifiers);
        QCOMPARE(f.editor()->text(), kFaultyPage);
        QVERIFY(f.editor()->canUndo());
        QCOMPARE(f.editor()->SelStart(), 0);
        QCOMPARE(f.editor()->SelLength(), 3);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
        p.view()->setCurrentIndex(findingIndex(p, 0, 0));
        QTest::keyClick(p.view(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("4\t6\tWarning\tunescaped & or unknown entity \"&T\""));
    }

    // The panel opens at the height it last had, closed with its own close
    // button or with the program.
    void thePanelKeepsItsHeight()
    {
        int kept = 0;
        {
            FrameFixture f;
            typePage(f, kFaultyPage);
            const Panel p = panel(f);
            QVERIFY(checkWithF4(f, p));
            kept = f.frame->height() / 4;
            QVERIFY(p.dock->height() != kept);
            f.frame->resizeDocks({p.dock}, {kept}, Qt::Vertical);
            QTRY_COMPARE(p.dock->height(), kept);
            p.dock->close();
        }
        {
            FrameFixture f;
            typePage(f, kFaultyPage);
            const Panel p = panel(f);
            QVERIFY(checkWithF4(f, p));
            QTRY_COMPARE(p.dock->height(), kept);
            kept = f.frame->height() / 2;
            f.frame->resizeDocks({p.dock}, {kept}, Qt::Vertical);
            QTRY_COMPARE(p.dock->height(), kept);
            f.prompts.answerMessage(MessageAnswer::No); // the typed page is not saved
            QVERIFY(f.frame->close());
        }
        FrameFixture f;
        typePage(f, kFaultyPage);
        const Panel p = panel(f);
        QVERIFY(checkWithF4(f, p));
        QTRY_COMPARE(p.dock->height(), kept);
    }

    // Moved to a side of the frame, the panel opens there in the next run,
    // as wide as it was there.
    void thePanelKeepsItsSide()
    {
        int kept = 0;
        {
            FrameFixture f;
            typePage(f, kFaultyPage);
            const Panel p = panel(f);
            QVERIFY(checkWithF4(f, p));
            f.frame->addDockWidget(Qt::LeftDockWidgetArea, p.dock);
            kept = f.frame->width() / 3;
            f.frame->resizeDocks({p.dock}, {kept}, Qt::Horizontal);
            QTRY_COMPARE(p.dock->width(), kept);
            f.prompts.answerMessage(MessageAnswer::No);
            QVERIFY(f.frame->close());
        }
        FrameFixture f;
        typePage(f, kFaultyPage);
        const Panel p = panel(f);
        QVERIFY(checkWithF4(f, p));
        QCOMPARE(f.frame->dockWidgetArea(p.dock), Qt::LeftDockWidgetArea);
        QTRY_COMPARE(p.dock->width(), kept);
    }

    void theKeyChecksAndAnotherDocumentsCheckReplacesTheList()
    {
        FrameFixture f;
        typePage(f, kFaultyPage);
        DocumentWindow *first = f.activeWindow();
        f.choose(QStringLiteral("mnuFNew"));
        DocumentWindow *second = f.activeWindow();
        QVERIFY(second != first);
        const QString otherPage = QStringLiteral("<!DOCTYPE html>\n<title>t</title>\n<p>x <img src=\"b.gif\"></p>\n");
        typePage(f, otherPage);

        // F4 in the first window, then at once in the second: the second
        // check supersedes the first, and its list is the one shown.
        const Panel p = panel(f);
        f.frame->activate(first);
        f.key(Qt::Key_F4);
        f.frame->activate(second);
        f.key(Qt::Key_F4);
        QCOMPARE(p.header()->text(), QStringLiteral("Checking Untitled:2\u2026"));
        QVERIFY(waitForList(p));
        QCOMPARE(p.header()->text(), QStringLiteral("Untitled:2: 0 errors, 2 warnings"));
        QCOMPARE(kindRows(p), (QStringList{"Tag implied (1)", "Missing attribute (1)"}));

        // From the first window, a finding of the second brings it forward.
        f.frame->activate(first);
        doubleClick(p, findingIndex(p, 1, 0));
        QCOMPARE(f.activeWindow(), second);
        QCOMPARE(f.editor()->SelStart(), int(otherPage.indexOf(QLatin1String("<img"))));
        QTRY_COMPARE(QApplication::focusWidget(), editorInput(f));

        f.frame->activate(first);
        QVERIFY(checkWithF4(f, p));
        QCOMPARE(p.header()->text(), QStringLiteral("Untitled: 0 errors, 9 warnings"));
        QCOMPARE(kindRows(p), kFaultyPageKinds);
    }

    // Hiding is remembered across runs; the first check of each document
    // in a run lists every kind, the hidden ones ticked, and later checks
    // of that document leave them out.
    void aHiddenKindStaysHiddenButTheFirstCheckOfAPageListsIt()
    {
        {
            FrameFixture f;
            typePage(f, kFaultyPage);
            const Panel p = panel(f);
            QVERIFY(checkWithF4(f, p));
            toggleKind(p, kRemovedKind);
            QCOMPARE(kindRows(p).at(kRemovedKind), QStringLiteral("Older markup: element removed from HTML5 (1, hidden)"));
            QCOMPARE(findingRows(p, kRemovedKind), QStringList());
            QCOMPARE(p.header()->text(), QStringLiteral("Untitled: 0 errors, 9 warnings (1 hidden)"));
            QCOMPARE(hiddenKindsStored(), QStringList{kRemovedKindKey});
            // The next check of this page leaves it out.
            QVERIFY(checkWithF4(f, p));
            QCOMPARE(kindRows(p).at(kRemovedKind), QStringLiteral("Older markup: element removed from HTML5 (1, hidden)"));
            QCOMPARE(findingRows(p, kRemovedKind), QStringList());
            QCOMPARE(p.view()->model()->index(kRemovedKind, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
            QCOMPARE(p.view()->model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        }
        FrameFixture f;
        typePage(f, kFaultyPage);
        const Panel p = panel(f);
        QVERIFY(checkWithF4(f, p));
        QCOMPARE(kindRows(p).at(kRemovedKind),
                 QStringLiteral("Older markup: element removed from HTML5 (1, hidden from the next check)"));
        QCOMPARE(p.view()->model()->index(kRemovedKind, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(findingRows(p, kRemovedKind), QStringList{"4 9 Warning <font> element removed from HTML5"});
        QCOMPARE(p.header()->text(), QStringLiteral("Untitled: 0 errors, 9 warnings"));
        QVERIFY(checkWithF4(f, p));
        QCOMPARE(findingRows(p, kRemovedKind), QStringList());
        QCOMPARE(p.header()->text(), QStringLiteral("Untitled: 0 errors, 9 warnings (1 hidden)"));

        // Unticked, the kind is listed again at once, and no longer hidden.
        toggleKind(p, kRemovedKind);
        QCOMPARE(kindRows(p).at(kRemovedKind), QStringLiteral("Older markup: element removed from HTML5 (1)"));
        QCOMPARE(findingRows(p, kRemovedKind), QStringList{"4 9 Warning <font> element removed from HTML5"});
        QVERIFY(p.view()->isExpanded(p.view()->model()->index(kRemovedKind, 0)));
        QCOMPARE(hiddenKindsStored(), QStringList());

        // Another document is a page of its own: its first check lists all.
        toggleKind(p, kRemovedKind);
        f.choose(QStringLiteral("mnuFNew"));
        typePage(f, kFaultyPage);
        QVERIFY(checkWithF4(f, p));
        QCOMPARE(findingRows(p, kRemovedKind).size(), 1);
    }

    void theHeaderSaysWhenTheListIsOutOfDateOrItsDocumentClosed()
    {
        FrameFixture f;
        typePage(f, kFaultyPage);
        const Panel p = panel(f);
        QVERIFY(checkWithF4(f, p));
        // Typed and taken back: the text may be the same, but the list
        // does not know it.
        f.type(QStringLiteral("x"));
        QCOMPARE(p.header()->text(), QStringLiteral("Untitled: 0 errors, 9 warnings \u2014 out of date"));
        f.key(Qt::Key_Backspace);
        // Checked again, it is up to date; a change made while the check
        // runs makes the list out of date as it arrives.
        QVERIFY(checkWithF4(f, p));
        QCOMPARE(p.header()->text(), QStringLiteral("Untitled: 0 errors, 9 warnings"));
        f.key(Qt::Key_F4);
        f.type(QStringLiteral("y"));
        QVERIFY(waitForList(p));
        QCOMPARE(p.header()->text(), QStringLiteral("Untitled: 0 errors, 9 warnings \u2014 out of date"));
        f.key(Qt::Key_Backspace);
        // Saved under a name, the list is named after the file.
        const QString path = f.files.filePath(QStringLiteral("page.htm"));
        f.prompts.answerFile(path);
        f.choose(QStringLiteral("mnuFSaveAs"));
        QCOMPARE(p.header()->text(), QStringLiteral("page.htm: 0 errors, 9 warnings \u2014 out of date"));
        QCOMPARE(p.header()->toolTip(), path);

        f.choose(QStringLiteral("mnuFClose"));
        QVERIFY(f.openWindows().isEmpty());
        QCOMPARE(p.header()->text(), QStringLiteral("page.htm: 0 errors, 9 warnings \u2014 closed"));
        doubleClick(p, findingIndex(p, 0, 0));
        QCOMPARE(p.notice()->text(), QStringLiteral("page.htm has been closed."));
        QVERIFY(p.notice()->isVisible());
        // Without a document there is nothing to check.
        QVERIFY(!f.frame->findChild<QAction *>(QStringLiteral("mnuTCheckPage"))->isEnabled());
    }

    // Whatever the text, the check ends with a list or a message.
    void badInputGivesAListOrAMessage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("header"); // empty: any list
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("at"); // where the first finding leads; empty: anywhere
        const QByteArray top = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n";
        QTest::newRow("10 MB on one line")
            << top + "<p>" + QByteArray("word ").repeated(2 * 1024 * 1024) + "AT&T</p></body></html>"
            << "page.htm: 0 errors, 1 warning" << "" << "&T";
        QTest::newRow("NUL bytes") << top + QByteArray("<p>a\0\0b AT&T</p>\n</body></html>\n", 32)
                                   << "page.htm: 0 errors, 1 warning" << "" << "&T";
        QByteArray binary(60000, '\0');
        QRandomGenerator random(5);
        for (char &c : binary)
            c = char(random.bounded(256));
        QTest::newRow("binary") << binary << "" << "" << "";
        QTest::newRow("invalid UTF-8") << top + "<p>\xff\xfe\xc3(\xe2\x82 AT&T</p>\n</body></html>\n"
                                       << "" << "" << "&T";
        // (On lines of their own: a line of nothing but '<' is slow to draw.)
        QTest::newRow("more tags than Tidy can take")
            << QByteArray("<\n").repeated(6000000) << "page.htm: 0 errors, 0 warnings before the check stopped"
            << "This page has more tags than HTML Tidy can check (more than 5 million)." << "";
    }

    void badInputGivesAListOrAMessage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, header);
        QFETCH(QString, failure);
        QFETCH(QString, at);
        FrameFixture f;
        f.prompts.allowUnscriptedMessages = true; // what the reading says of the bytes
        // As a file named when the program starts: File > Open refuses
        // files as large as the first.
        QVERIFY(f.frame->files().LoadFileIntoWindow(f.writeFile(QStringLiteral("page.htm"), bytes)));
        const Panel p = panel(f);
        f.key(Qt::Key_F4);
        // The editor works while the page is checked.
        f.type(QStringLiteral("x"));
        QCOMPARE(p.header()->text(), QStringLiteral("Checking page.htm\u2026"));
        QVERIFY(waitForList(p));
        QVERIFY2(p.header()->text().startsWith(QLatin1String("page.htm: ")), qPrintable(p.header()->text()));
        QVERIFY(p.header()->text().endsWith(QStringLiteral("\u2014 out of date")));
        if (!header.isEmpty())
            QCOMPARE(p.header()->text(), header + QStringLiteral(" \u2014 out of date"));
        QCOMPARE(p.failure()->text(), failure);
        QCOMPARE(p.failure()->isVisible(), !failure.isEmpty());
        QVERIFY(p.view()->model()->rowCount() > 0 || !failure.isEmpty());
        if (at.isEmpty())
            return;
        f.editor()->undo();
        doubleClick(p, findingIndex(p, 0, 0));
        QCOMPARE(f.editor()->textRange(f.editor()->SelStart(), at.size()), at);
    }

    // Tidy gives some kinds either level, by what it finds around them:
    // the header counts each finding at its own level, and a kind that
    // holds an error is listed with the errors.
    void aKindOfBothLevelsCountsEachFindingAtItsOwn()
    {
        FrameFixture f;
        typePage(f, QStringLiteral("<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n<p>x</p></i>\n"
                                   "<table><tr><form><td>a</td></form></tr></table>\n<p>y</p></i>\n</body></html>\n"));
        const Panel p = panel(f);
        QVERIFY(checkWithF4(f, p));
        QCOMPARE(p.header()->text(), QStringLiteral("Untitled: 2 errors, 4 warnings"));
        QCOMPARE(kindRows(p), (QStringList{"Unexpected tag (4)", "Missing starttag (1)", "Missing end tag (1)"}));
        QCOMPARE(findingRows(p, 0), (QStringList{"3 9 Warning discarding unexpected </i>",
                                                 "4 18 Warning discarding unexpected <td>",
                                                 "4 28 Error discarding unexpected </form>",
                                                 "5 9 Error discarding unexpected </i>"}));
    }

    void findingsBeyondTheLimitAreCounted()
    {
        FrameFixture f;
        typePage(f, QStringLiteral("<!DOCTYPE html>\n<title>t</title>\n<p>") + QStringLiteral("A&B ").repeated(1203)
                        + QStringLiteral("</p>\n"));
        const Panel p = panel(f);
        QVERIFY(checkWithF4(f, p));
        QCOMPARE(p.header()->text(), QStringLiteral("Untitled: 0 errors, 1204 warnings"));
        QCOMPARE(kindRows(p), (QStringList{"Tag implied (1)", "Unescaped & or unknown entity (1203)"}));
        const QStringList rows = findingRows(p, 1);
        QCOMPARE(rows.size(), 1001);
        QCOMPARE(rows.first(), QStringLiteral("3 5 Warning unescaped & or unknown entity \"&B\""));
        QCOMPARE(rows.last(), QStringLiteral("   203 more not listed"));
        // That row leads nowhere.
        f.editor()->SetSelStart(0);
        doubleClick(p, findingIndex(p, 1, 1000));
        QCOMPARE(f.editor()->SelStart(), 0);
    }
};

TAVELO_TEST_MAIN(TestPageCheck)
#include "test_page_check.moc"
