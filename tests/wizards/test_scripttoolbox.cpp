#include "app/DocumentWindow.h"
#include "edit/TextBox.h"
#include "support/FakeWorkspace.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"
#include "wizards/ScriptToolbox.h"
#include "wizards/builders/ScriptToolboxEntries.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The visible toolbox among the program's windows, or null.
QDialog *shownToolbox()
{
    QDialog *found = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("VBScriptToofrm") && window->isVisible())
            found = qobject_cast<QDialog *>(window);
    return found;
}

QComboBox *combo(QWidget *toolbox) { return toolbox->findChild<QComboBox *>("Combo1"); }
QPushButton *pasteButton(QWidget *toolbox) { return toolbox->findChild<QPushButton *>("Command1"); }

void typeInto(QWidget *toolbox, const QString &text)
{
    QLineEdit *edit = combo(toolbox)->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Moves down the list with the arrow key to entry index.
void chooseEntry(QWidget *toolbox, int index)
{
    QComboBox *box = combo(toolbox);
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
}

void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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
        auto *label = t->findChild<QLabel *>("Label1");
        QCOMPARE(label->text(), QString("Select or type then "));
        QVERIFY(!label->autoFillBackground()); // the window's yellow shows through
        QCOMPARE(pasteButton(t)->text(), QString("Paste"));
        QVERIFY(pasteButton(t)->isDefault());

        // The list, entry by entry and unsorted; the text empty at first;
        // nothing completed from the list while typing.
        QComboBox *box = combo(t);
        QVERIFY(box->isEditable());
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        QCOMPARE(shown, scriptToolboxEntries());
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
        QTest::mouseClick(pasteButton(s.toolbox), Qt::LeftButton);
        QCOMPARE(s.text(), QString("a Dimxyz b"));
        QVERIFY(s.toolbox->isVisible());
        QCOMPARE(combo(s.toolbox)->currentText(), QString("Dim"));

        // The caret now stands after the former selection. Typed text that
        // is no entry goes in as typed; "Do" is not completed to
        // "Do..Loop"; Enter in the box pastes.
        typeInto(s.toolbox, "Do");
        QTest::keyClick(combo(s.toolbox)->lineEdit(), Qt::Key_Return);
        typeInto(s.toolbox, " myVar");
        QTest::keyClick(combo(s.toolbox)->lineEdit(), Qt::Key_Enter);
        QCOMPARE(s.text(), QString("a DimxyzDo myVar b"));
        QCOMPARE(combo(s.toolbox)->count(), 151); // Enter adds no entry
        QVERIFY(s.toolbox->isVisible());
    }

    void entriesChosenFromTheList()
    {
        Standalone s(QStringLiteral("x"));
        const QStringList &entries = scriptToolboxEntries();
        chooseEntry(s.toolbox, int(entries.indexOf(QStringLiteral("\\"))));
        QTest::mouseClick(pasteButton(s.toolbox), Qt::LeftButton);
        QTest::keyClick(combo(s.toolbox), Qt::Key_Down);
        QCOMPARE(combo(s.toolbox)->currentText(), QString("&"));
        QTest::keyClick(combo(s.toolbox), Qt::Key_Return);
        QCOMPARE(s.text(), QString("\\&x"));
    }

    // A separator or an empty text inserts nothing: the document is not
    // even marked as changed.
    void emptyTextInsertsNothing()
    {
        Standalone s(QStringLiteral("page"));
        s.ws.document(s.doc)->select(1, 2);
        chooseEntry(s.toolbox, 10); // the separator after the first group
        QCOMPARE(combo(s.toolbox)->currentText(), QString());
        QTest::mouseClick(pasteButton(s.toolbox), Qt::LeftButton);
        typeInto(s.toolbox, QString());
        QTest::mouseClick(pasteButton(s.toolbox), Qt::LeftButton);
        QCOMPARE(s.text(), QString("page"));
        QVERIFY(!s.ws.document(s.doc)->canUndo());
        QCOMPARE(s.ws.document(s.doc)->SelLength(), 2);
    }

    void pasteWithNoDocumentOpenDoesNothing()
    {
        Standalone s(QStringLiteral("page"));
        s.ws.activate(-1);
        typeInto(s.toolbox, "Dim");
        QTest::mouseClick(pasteButton(s.toolbox), Qt::LeftButton);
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
        QPointer<QDialog> toolbox = shownToolbox();
        QVERIFY(toolbox);
        f.choose(QStringLiteral("vbsctbmnu"));
        QCOMPARE(shownToolbox(), toolbox.data());

        typeInto(toolbox, "Sub");
        QTest::mouseClick(pasteButton(toolbox), Qt::LeftButton);
        QCOMPARE(f.editor()->text(), QString("oneSub"));
        QVERIFY(f.active()->isModified());

        DocumentWindow *second = f.open(f.writeFile(QStringLiteral("two.htm"), "two"));
        QVERIFY(second);
        QTest::mouseClick(pasteButton(toolbox), Qt::LeftButton);
        QCOMPARE(second->Text1()->text(), QString("Subtwo"));

        toolbox->close();
        QVERIFY(!shownToolbox());
        processDeferredDeletes();
        QVERIFY(toolbox.isNull());
        f.choose(QStringLiteral("vbsctbmnu"));
        QVERIFY(shownToolbox());
        QCOMPARE(combo(shownToolbox())->currentText(), QString());
    }
};

TAVELO_TEST_MAIN(TestScriptToolbox)
#include "test_scripttoolbox.moc"
