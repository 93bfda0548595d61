#include "app/DocumentWindow.h"
#include "edit/TextBox.h"
#include "support/DialogInput.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"
#include "wizards/ScriptToolbox.h"
#include "wizards/builders/ScriptToolboxEntries.h"

#include <QLabel>
#include <QPointer>

using namespace DialogInput;

namespace {

const char *const Toolbox = "VBScriptToofrm";

QComboBox *words(const QWidget *toolbox) { return combo(toolbox, "Combo1"); }

void typeInto(const QWidget *toolbox, const QString &text)
{
    retype(words(toolbox)->lineEdit(), text);
}

void paste(const QWidget *toolbox)
{
    press(toolbox, "Command1");
}

struct Standalone {
    FakeWorkspace ws;
    int doc;
    ScriptToolbox *toolbox;

    explicit Standalone(const QString &text)
        : doc(ws.addDocument(QStringLiteral("/home/ann/page.htm"), text)),
          toolbox(new ScriptToolbox(ws))
    {
        toolbox->show();
    }
    ~Standalone() { delete toolbox; }
    QString text() const { return ws.document(doc)->text(); }
};

} // namespace

class TestScriptToolbox : public QObject {
    Q_OBJECT

private slots:
    void windowAsDesigned()
    {
        Standalone s{QString()};
        ScriptToolbox *t = s.toolbox;
        QCOMPARE(t->objectName(), QString("VBScriptToofrm"));
        QCOMPARE(t->windowTitle(), QString("VB Toolbox"));
        QVERIFY(!t->isModal());
        const Qt::WindowFlags flags = t->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(t->minimumSize(), t->maximumSize()); // fixed size
        QVERIFY(t->autoFillBackground());
        QCOMPARE(t->palette().color(QPalette::Window), QColor(255, 255, 128));
        auto *label = control<QLabel>(t, "Label1");
        QCOMPARE(label->text(), QString("Select or type then "));
        QVERIFY(!label->autoFillBackground()); // the window's yellow shows through
        QCOMPARE(button(t, "Command1")->text(), QString("Paste"));
        QVERIFY(button(t, "Command1")->isDefault());

        // The list, entry by entry and unsorted; the text empty at first;
        // nothing completed from the list while typing.
        QComboBox *box = words(t);
        QVERIFY(box->isEditable());
        QCOMPARE(entries(box), scriptToolboxEntries());
        QCOMPARE(box->count(), 151);
        QCOMPARE(box->currentText(), QString());
        QVERIFY(!box->completer());
    }

    // Paste puts the word in front of the selection, adds nothing around
    // it, and the window stays with its text for the next paste.
    void pasteGoesInFrontOfTheSelection()
    {
        Standalone s(QStringLiteral("a xyz b"));
        s.ws.document(s.doc)->select(2, 3);
        typeInto(s.toolbox, "Dim");
        paste(s.toolbox);
        QCOMPARE(s.text(), QString("a Dimxyz b"));
        QVERIFY(s.toolbox->isVisible());
        QCOMPARE(words(s.toolbox)->currentText(), QString("Dim"));

        // The caret now stands after the former selection. Typed text that
        // is no entry goes in as typed; "Do" is not completed to
        // "Do..Loop"; Enter in the box pastes.
        typeInto(s.toolbox, "Do");
        QTest::keyClick(words(s.toolbox)->lineEdit(), Qt::Key_Return);
        typeInto(s.toolbox, " myVar");
        QTest::keyClick(words(s.toolbox)->lineEdit(), Qt::Key_Enter);
        QCOMPARE(s.text(), QString("a DimxyzDo myVar b"));
        QCOMPARE(words(s.toolbox)->count(), 151); // Enter adds no entry
        QVERIFY(s.toolbox->isVisible());
    }

    void entriesChosenFromTheList()
    {
        Standalone s(QStringLiteral("x"));
        const QStringList &entries = scriptToolboxEntries();
        arrowTo(words(s.toolbox), int(entries.indexOf(QStringLiteral("\\"))));
        paste(s.toolbox);
        QTest::keyClick(words(s.toolbox), Qt::Key_Down);
        QCOMPARE(words(s.toolbox)->currentText(), QString("&"));
        QTest::keyClick(words(s.toolbox), Qt::Key_Return);
        QCOMPARE(s.text(), QString("\\&x"));
    }

    // A separator or an empty text inserts nothing: the document is not
    // even marked as changed.
    void emptyTextInsertsNothing()
    {
        Standalone s(QStringLiteral("page"));
        s.ws.document(s.doc)->select(1, 2);
        arrowTo(words(s.toolbox), 10); // the separator after the first group
        QCOMPARE(words(s.toolbox)->currentText(), QString());
        paste(s.toolbox);
        typeInto(s.toolbox, QString());
        paste(s.toolbox);
        QCOMPARE(s.text(), QString("page"));
        QVERIFY(!s.ws.document(s.doc)->canUndo());
        QCOMPARE(s.ws.document(s.doc)->SelLength(), 2);
    }

    void pasteWithNoDocumentOpenDoesNothing()
    {
        Standalone s(QStringLiteral("page"));
        s.ws.activate(-1);
        typeInto(s.toolbox, "Dim");
        paste(s.toolbox);
        QCOMPARE(s.text(), QString("page"));
        QVERIFY(s.toolbox->isVisible());
        QCOMPARE(s.ws.enableFrameCount, 0); // no part in the wizards' steps
    }

    // From the Tools menu: one toolbox at most, pasting into whichever
    // document is active; its close box unloads it and the next opening
    // starts afresh.
    void fromTheToolsMenu()
    {
        FrameFixture f;
        f.type(QStringLiteral("one"));
        f.choose(QStringLiteral("vbsctbmnu"));
        QPointer<QWidget> toolbox = shownWindow(Toolbox);
        QVERIFY(toolbox);
        f.choose(QStringLiteral("vbsctbmnu"));
        QCOMPARE(shownWindow(Toolbox), toolbox.data());

        typeInto(toolbox, "Sub");
        paste(toolbox);
        QCOMPARE(f.editor()->text(), QString("oneSub"));
        QVERIFY(f.active()->isModified());

        Document *second = f.open(f.writeFile(QStringLiteral("two.htm"), "two"));
        QVERIFY(second);
        paste(toolbox);
        QCOMPARE(second->textBox()->text(), QString("Subtwo"));

        toolbox->close();
        QVERIFY(!shownWindow(Toolbox));
        processDeferredDeletes();
        QVERIFY(toolbox.isNull());
        f.choose(QStringLiteral("vbsctbmnu"));
        QVERIFY(shownWindow(Toolbox));
        QCOMPARE(words(shownWindow(Toolbox))->currentText(), QString());
    }
};

TAVELO_TEST_MAIN(TestScriptToolbox)
#include "test_scripttoolbox.moc"
