/*
 * Drives a real frame through wheel, key, menu and margin-click events and checks how a document
 * window answers in zoom and in element folding. The helpers reach below the text box to the
 * Scintilla component inside it, because fold state, margin widths and hidden lines are read from
 * there by message. Each test builds its own frame fixture, while the settings file is shared
 * between fixtures: zoom is written there and read back by the next frame, so it is removed before
 * each test. Folding tests process events between loading a text and clicking, since the fold
 * points must exist before the click.
 */
#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "edit/Document.h"
#include "edit/Find.h"
#include "edit/TextBox.h"
#include "services/AppPaths.h"
#include "support/DialogInput.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"
#include "support/TextBoxText.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QWheelEvent>

// Zooming a document window with Ctrl+wheel and the zoom keys, and folding
// its elements in the margin, driven on the real frame.

namespace {

QsciScintilla *component(const TextBox *box)
{
    return box->findChild<QsciScintilla *>(QStringLiteral("editor"));
}

// The angle is in Qt's wheel units, where one notch of an ordinary mouse wheel is 120. The event
// goes to the viewport, the widget that gets wheel input in a scroll area, and the pixel delta
// stays empty so that the angle alone counts.
void wheel(const TextBox *box, int angle, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QWidget *viewport = component(box)->viewport();
    const QPointF at = viewport->rect().center();
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    // sendEvent delivers before it returns, so a test may check the zoom on the next line without
    // running the event loop.
    QApplication::sendEvent(viewport, &event);
}

int storedZoom()
{
    // Reads the file through a settings object of its own rather than asking the window. A missing
    // key gives 0, the same as the unzoomed state, so a check with this function proves a write
    // when it expects a value other than 0.
    return QSettings(AppPaths::settingsFile(), QSettings::IniFormat).value(QStringLiteral("Options/Zoom")).toInt();
}

// Scintilla counts margins from 0 at the left, so margins 0 and 1 lie before this one and their
// widths must be added to reach it.
const int kFoldMargin = 2;

int foldMarginWidth(const TextBox *box)
{
    return int(component(box)->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, kFoldMargin));
}

// Tells whether folding hides the document line, not whether it is scrolled into view: a line far
// below the window still counts as shown.
bool lineShown(const TextBox *box, int line)
{
    return component(box)->SendScintilla(QsciScintillaBase::SCI_GETLINEVISIBLE, line) != 0;
}

// A click in the fold margin beside a line, as the user folds it.
void clickFoldMargin(const TextBox *box, int line, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QsciScintilla *editor = component(box);
    // The point is worked out from the component's own layout: the top of the line's text plus
    // half its height, and the widths of the margins to the left plus half the fold margin. With
    // the fold margin switched off its width is 0 and the click would land on its edge, so switch
    // folding on first.
    const long start = editor->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const int y = int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, start))
                  + int(editor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, line)) / 2;
    int x = foldMarginWidth(box) / 2;
    for (int margin = 0; margin < kFoldMargin; ++margin)
        x += int(editor->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, margin));
    QTest::mouseClick(editor->viewport(), Qt::LeftButton, modifiers, QPoint(x, y));
}

const QString kTable = QStringLiteral("<TABLE>\r\n<TR>\r\n<TD>x</TD>\r\n</TR>\r\n</TABLE>\r\nafter");

} // namespace

class TestZoomAndFolding : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so a zoom or folding option
    // stored by one cannot leak into the next.
    void init() { QFile::remove(AppPaths::settingsFile()); }

    void ctrlWheelZoomsByWholeNotches()
    {
        FrameFixture f;
        TextBox *box = f.editor();
        QCOMPARE(box->zoom(), 0);
        wheel(box, 120);
        QCOMPARE(box->zoom(), 1);
        // A touchpad sends a notch in parts.
        wheel(box, 40);
        wheel(box, 40);
        // 40 + 40 = 80 is less than a notch, so the zoom stays and the rest is kept; the third
        // part makes 120 and gives the next step.
        QCOMPARE(box->zoom(), 1);
        wheel(box, 40);
        QCOMPARE(box->zoom(), 2);
        // Two notches in a single event count as two steps, from 2 back to 0.
        wheel(box, -240);
        QCOMPARE(box->zoom(), 0);
        // Without Ctrl the wheel scrolls.
        wheel(box, -120, Qt::NoModifier);
        QCOMPARE(box->zoom(), 0);
        wheel(box, -120);
        QCOMPARE(box->zoom(), -1);
        QCOMPARE(storedZoom(), -1);
    }

    void zoomKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Plus") << int(Qt::Key_Plus) << ctrl << 0 << 1;
        QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << ctrl << 0 << 1;
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << (ctrl | int(Qt::KeypadModifier)) << 0 << 1;
        QTest::newRow("Ctrl+Minus") << int(Qt::Key_Minus) << ctrl << 0 << -1;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << (ctrl | int(Qt::KeypadModifier)) << 0 << -1;
        QTest::newRow("Ctrl+0") << int(Qt::Key_0) << ctrl << 5 << 0;
        // The two limit rows start on the limit itself, so the key must leave the zoom where it
        // is.
        QTest::newRow("no more than 20") << int(Qt::Key_Plus) << ctrl << 20 << 20;
        QTest::newRow("no less than -10") << int(Qt::Key_Minus) << ctrl << -10 << -10;
    }
    void zoomKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, from);
        QFETCH(int, to);
        FrameFixture f;
        f.editor()->setZoom(from);
        // The text is there to show that the key is taken as a command: if it also typed a
        // character, the final comparison with "abc" would fail.
        loadText(*f.editor(), QStringLiteral("abc"));
        f.key(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.editor()->zoom(), to);
        QCOMPARE(f.editor()->text(), QStringLiteral("abc"));
    }

    void eachWindowItsOwnZoomAndNewOnesStartWithTheLast()
    {
        {
            // The inner block ends the first frame's life before the second is built, which makes
            // the second stand for a new run that has just the settings file to go by.
            FrameFixture f;
            DocumentWindow *first = f.activeWindow();
            f.key(Qt::Key_Plus, Qt::ControlModifier);
            f.key(Qt::Key_Plus, Qt::ControlModifier);
            f.choose(QStringLiteral("mnuFNew"));
            DocumentWindow *second = f.activeWindow();
            QVERIFY(second != first);
            QCOMPARE(second->Text1()->zoom(), 2);
            f.key(Qt::Key_Minus, Qt::ControlModifier);
            QCOMPARE(second->Text1()->zoom(), 1);
            // Zooming the second window out must leave the first at 2, while the value for new
            // windows follows the last change, here 1.
            QCOMPARE(first->Text1()->zoom(), 2);
            f.choose(QStringLiteral("mnuFNew"));
            QCOMPARE(f.editor()->zoom(), 1);
        }
        // The next run starts with it too.
        FrameFixture again;
        QCOMPARE(again.editor()->zoom(), 1);
    }

    void foldingFollowsItsOption()
    {
        FrameFixture f;
        loadText(*f.editor(), kTable);
        // With the settings file removed the option is off, which shows as a margin of width 0.
        QCOMPARE(foldMarginWidth(f.editor()), 0);

        f.choose(QStringLiteral("mnuOFolding"));
        QVERIFY(foldMarginWidth(f.editor()) > 0);
        // Drawn, so styled and with its fold points: no change of the text.
        QSignalSpy changes(f.active(), &Document::textChanged);
        QCoreApplication::processEvents();
        clickFoldMargin(f.editor(), 0);
        QVERIFY(lineShown(f.editor(), 0));
        for (int line = 1; line <= 4; ++line)
            QVERIFY2(!lineShown(f.editor(), line), qPrintable(QString::number(line)));
        QVERIFY(lineShown(f.editor(), 5));
        // Folding is no change of the text.
        QCOMPARE(changes.count(), 0);
        QVERIFY(!f.active()->isModified());
        // The load itself is not undoable either, so anything to undo here would come from the
        // fold.
        QVERIFY(!f.editor()->canUndo());

        // Switched off, the margin goes and the folded lines show again.
        f.choose(QStringLiteral("mnuOFolding"));
        QCOMPARE(foldMarginWidth(f.editor()), 0);
        for (int line = 0; line <= 5; ++line)
            QVERIFY(lineShown(f.editor(), line));

        // New windows follow the option as it stands.
        f.choose(QStringLiteral("mnuOFolding"));
        f.choose(QStringLiteral("mnuFNew"));
        QVERIFY(foldMarginWidth(f.editor()) > 0);
    }

    // Ctrl+click in the fold margin folds the element with all it holds.
    void ctrlClickFoldsWithAllItHolds()
    {
        FrameFixture f;
        loadText(*f.editor(), kTable);
        f.choose(QStringLiteral("mnuOFolding"));
        QCoreApplication::processEvents();
        QsciScintilla *editor = component(f.editor());
        clickFoldMargin(f.editor(), 0, Qt::ControlModifier);
        QVERIFY(!lineShown(f.editor(), 1));
        QCOMPARE(editor->SendScintilla(QsciScintillaBase::SCI_GETFOLDEXPANDED, 0), 0L);
        QCOMPARE(editor->SendScintilla(QsciScintillaBase::SCI_GETFOLDEXPANDED, 1), 0L);
    }

    void aCaretSentIntoFoldedLinesUnfoldsThem()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuOFolding"));
        loadText(*f.editor(), kTable);
        QCoreApplication::processEvents();
        clickFoldMargin(f.editor(), 0);
        QVERIFY(!lineShown(f.editor(), 2));
        // As Find selects a match inside the folded table.
        f.editor()->select(kTable.indexOf(QLatin1String("x")), 1);
        QVERIFY(lineShown(f.editor(), 2));
    }

    // A match far down inside a folded element is not only unfolded but
    // scrolled to, so that the user sees what was found.
    void aMatchFoundInFoldedLinesIsScrolledIntoSight()
    {
        FrameFixture f;
        f.frame->resize(900, 640);
        // A size and a shown window give the component a real number of lines on screen, which the
        // last check depends on.
        f.frame->show();
        f.choose(QStringLiteral("mnuOFolding"));
        QString text = QStringLiteral("<DIV>\r\n");
        for (int i = 0; i < 400; ++i)
            text += QStringLiteral("<P>line %1</P>\r\n").arg(i);
        text += QStringLiteral("<P>needle</P>\r\n</DIV>\r\nafter");
        loadText(*f.editor(), text);
        QCoreApplication::processEvents();
        clickFoldMargin(f.editor(), 0);
        QVERIFY(!lineShown(f.editor(), 401));
        // The search runs down from the caret, so the caret goes to the top, on the fold's header
        // line, which stays shown.
        f.editor()->SetSelStart(0);

        f.choose(QStringLiteral("mnuSFind"));
        auto *dialog = f.frame->findChild<FindDialog *>(QStringLiteral("frmFind"));
        QVERIFY(dialog);
        QTest::keyClicks(dialog->findTextBox(), QStringLiteral("needle"));
        DialogInput::control<QPushButton>(dialog, QLatin1String("cmdFind"))->click();
        QCOMPARE(f.editor()->SelText(), QStringLiteral("needle"));
        QCOMPARE(f.editor()->caretLine(), 401);
        QVERIFY(lineShown(f.editor(), 401));
        // Every line shows again, so the caret's line is the 402nd on screen.
        const int first = f.editor()->firstVisibleLine();
        const int onScreen = int(component(f.editor())->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
        // The lines in sight run from first up to but not including first + onScreen, so the upper
        // bound is strict.
        QVERIFY2(first <= 401 && 401 < first + onScreen,
                 qPrintable(QStringLiteral("lines %1 to %2 in sight").arg(first).arg(first + onScreen - 1)));
    }
};

TAVELO_TEST_MAIN(TestZoomAndFolding)
#include "test_zoom_and_folding.moc"
