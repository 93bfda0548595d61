/*
 * Checks that menu choices and key presses in a document window change the text, caret, selection
 * and modified state as expected. Each test body builds its own FrameFixture, so no document or
 * dialog carries over from one test to the next, and then loads text, sets a selection and sends a
 * command through the fixture. Results are read back from the editor and from the messages the
 * fixture's prompts recorded. Two tests are table driven: Qt Test runs the body once per row that
 * the matching _data function adds.
 */
#include "app/DocumentWindow.h"
#include "support/TextBoxText.h"
#include "app/FrameWindow.h"
#include "edit/Find.h"
#include "edit/Replace.h"
#include "edit/TextBox.h"
#include "support/DialogInput.h"
#include "support/FrameFixture.h"
#include "support/MarkupExpectations.h"
#include "support/TestMain.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The find dialog while it is loaded, else null.
FindDialog *findDialog(const FrameFixture &f)
{
    // Searched for by object name on each call, so the answer turns null once the dialog has left
    // the frame's object tree. Callers can therefore wait for it to close.
    return f.frame->findChild<FindDialog *>(QStringLiteral("frmFind"));
}
} // namespace

// The markup, edit and search commands of a real document window, driven
// through its menus and keys.
class TestDocumentMenus : public QObject {
    Q_OBJECT

private slots:
    void menuBarOrder()
    {
        FrameFixture f;
        // Compares the order and the & mnemonics too, such as "S&pecial", which leaves S to
        // "&Styles".
        QCOMPARE(f.menuBarTitles(),
                 (QStringList{"&File", "&Edit", "&Styles", "&Head", "&Body", "S&pecial", "&Common",
                              "&Tools", "&Run", "&Window"}));
    }

    void everyInsertingItem_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("closing");
        // The row name serves both as the test label and as the menu item name passed to choose.
        for (const Insertion &row : insertions())
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.opening)
                                    << QString::fromLatin1(row.closing);
    }

    void everyInsertingItem()
    {
        QFETCH(QString, name);
        QFETCH(QString, opening);
        QFETCH(QString, closing);
        FrameFixture f;
        // With a selection spanning a line break.
        loadText(*f.editor(), QStringLiteral("ab\r\ncd"));
        // Loading must leave the document unmodified, or the isModified check after the command
        // would prove nothing.
        QVERIFY(!f.active()->isModified());
        // Start and length: CR and LF count as one character each, so 4 characters from position 1
        // are "b\r\nc".
        f.editor()->select(1, 4);
        f.choose(name);
        QCOMPARE(f.editor()->text(), QStringLiteral("a") + opening + QStringLiteral("b\r\nc") + closing
                                         + QStringLiteral("d"));
        QCOMPARE(f.editor()->SelLength(), 0);
        // The caret ends behind the closing tag with nothing selected. With <B> and </B> that is 1
        // + 3 + 4 + 4 = 12.
        QCOMPARE(f.editor()->SelStart(), 1 + opening.size() + 4 + closing.size());
        QVERIFY(f.active()->isModified());
        // With only a caret.
        f.editor()->SetSelStart(0);
        f.choose(name);
        // The text from the first pass still follows, so only the start is compared. The caret
        // goes behind both tags, not between them.
        QVERIFY(f.editor()->text().startsWith(opening + closing + QStringLiteral("a")));
        QCOMPARE(f.editor()->SelStart(), opening.size() + closing.size());
    }

    void markupFollowsAnLfDocument()
    {
        FrameFixture f;
        f.open(f.writeFile(QStringLiteral("lf.htm"), "<head>\n</head>\n"));
        // "<head>\n" is 7 characters long, so this is the start of the second line.
        f.editor()->SetSelStart(7);
        f.choose(QStringLiteral("stylesheetmnu"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<head>\n<STYLE><!--\n--></STYLE></head>\n"));
        f.key(Qt::Key_Return);
        // The Return key has to follow the file's LF line ends as well, not just the inserted
        // markup.
        QVERIFY(!f.editor()->text().contains(QLatin1Char('\r')));
    }

    void mathLeavesTheDocumentAlone()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mathmnu"));
        QCOMPARE(f.prompts.lastMessage(), QStringLiteral("Not Supported in Version 1"));
        QVERIFY(f.editor()->text().isEmpty());
        QVERIFY(!f.active()->isModified());
    }

    void shortcutsWinOverTheEditor_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("expected");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Ctrl+P pre") << int(Qt::Key_P) << ctrl << QStringLiteral("x<PRE>sel</PRE>y");
        // A command with no closing tag puts its tag before the selection and keeps the selected
        // text.
        QTest::newRow("Ctrl+O paragraph") << int(Qt::Key_O) << ctrl << QStringLiteral("x<p>sely");
        QTest::newRow("Ctrl+L list item") << int(Qt::Key_L) << ctrl << QStringLiteral("x<LI>sely");
        QTest::newRow("F11 rule") << int(Qt::Key_F11) << 0 << QStringLiteral("x<HR>sely");
        QTest::newRow("F12 break") << int(Qt::Key_F12) << 0 << QStringLiteral("x<BR>sely");
        QTest::newRow("Ctrl+F12 center") << int(Qt::Key_F12) << ctrl << QStringLiteral("x<CENTER>sel</CENTER>y");
        QTest::newRow("Del") << int(Qt::Key_Delete) << 0 << QStringLiteral("xy");
    }

    void shortcutsWinOverTheEditor()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, expected);
        FrameFixture f;
        loadText(*f.editor(), QStringLiteral("xsely"));
        f.editor()->select(1, 3);
        f.key(key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.editor()->text(), expected);
    }

    void wizardKeysDoNotReachTheEditor()
    {
        // Ctrl+A belongs to the anchor wizard, Ctrl+H to the link wizard,
        // Ctrl+F to the font wizard: the editor's own select-all
        // never runs.
        FrameFixture f;
        loadText(*f.editor(), QStringLiteral("keep"));
        f.editor()->select(1, 2);
        for (int key : {Qt::Key_A, Qt::Key_H, Qt::Key_F})
            f.key(key, Qt::ControlModifier);
        QCOMPARE(f.editor()->text(), QStringLiteral("keep"));
        // A select-all would have left start 0 and length 4 here.
        QCOMPARE(f.editor()->SelStart(), 1);
        QCOMPARE(f.editor()->SelLength(), 2);
    }

    void findThroughTheMenusAndF3()
    {
        FrameFixture f;
        loadText(*f.editor(), QStringLiteral("banana"));
        // F3 without a find text opens the dialog.
        f.key(Qt::Key_F3);
        FindDialog *dialog = findDialog(f);
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialog->objectName(), QStringLiteral("frmFind"));
        auto *findButton = DialogInput::control<QPushButton>(dialog, QStringLiteral("cmdFind"));
        // The button is disabled while the find text is empty, so the text has to be set before
        // the click can do anything.
        QVERIFY(!findButton->isEnabled());
        dialog->findTextBox()->setText(QStringLiteral("ana"));
        QTest::mouseClick(findButton, Qt::LeftButton);
        QCOMPARE(f.editor()->SelStart(), 1);
        QCOMPARE(f.editor()->SelLength(), 3);
        // F3 in the document searches on without the dialog's help.
        f.key(Qt::Key_F3);
        // Matches may overlap: the first "ana" covers positions 1 to 3, and the next one starts at
        // 3, inside it.
        QCOMPARE(f.editor()->SelStart(), 3);
        f.key(Qt::Key_F3);
        QCOMPARE(f.prompts.lastMessage(), QStringLiteral("Cannot find \"ana\""));
        // A failed search reports the text and leaves the selection on the last match.
        QCOMPARE(f.editor()->SelStart(), 3);

        // Search > Find takes the selection as its text.
        QTest::mouseClick(DialogInput::control<QPushButton>(dialog, QStringLiteral("cmdcancel")),
                          Qt::LeftButton);
        // Runs the event loop until the dialog is gone. The old dialog pointer must not be used
        // after this, so the lines below look it up again.
        QTRY_VERIFY(!findDialog(f));
        f.editor()->select(0, 2);
        f.choose(QStringLiteral("mnuSFind"));
        QCOMPARE(findDialog(f)->findTextBox()->text(), QStringLiteral("ba"));
        // The frame's Load set the direction down.
        QVERIFY(DialogInput::control<QRadioButton>(findDialog(f),
                                                   QStringLiteral("optDirection(1)"))
                    ->isChecked());
    }

    void replaceAllThroughCtrlRIsOneUndoStep()
    {
        FrameFixture f;
        const QString before = QStringLiteral("<b>one</b> <b>two</b>\r\n<b>three</b>");
        loadText(*f.editor(), before);
        f.key(Qt::Key_R, Qt::ControlModifier);
        auto *dialog = f.frame->findChild<ReplaceDialog *>(QStringLiteral("frmReplace"));
        QVERIFY(dialog && dialog->isVisible());
        dialog->findTextBox()->setText(QStringLiteral("<b>"));
        dialog->replacementBox()->setText(QStringLiteral("<STRONG>"));
        QTest::mouseClick(DialogInput::control<QPushButton>(dialog, QStringLiteral("cmdReplaceAll")),
                          Qt::LeftButton);
        // "<b>" does not match inside "</b>", so the closing tags stay, and the match after the
        // line break is replaced too.
        QCOMPARE(f.editor()->text(), QStringLiteral("<STRONG>one</b> <STRONG>two</b>\r\n<STRONG>three</b>"));
        QCOMPARE(f.prompts.lastMessage(), QStringLiteral("Replaced 3 occurrences."));
        // A single Alt+Backspace must bring back all three replacements at once.
        f.key(Qt::Key_Backspace, Qt::AltModifier);
        QCOMPARE(f.editor()->text(), before);
    }

    void searchAndEditWithoutADocumentDoNothing()
    {
        FrameFixture f;
        f.choose(QStringLiteral("mnuSFind"));
        FindDialog *dialog = findDialog(f);
        QVERIFY(dialog);
        // Typing a text enables the Find button; without it the click below would be ignored and
        // the test would pass for nothing.
        QTest::keyClicks(dialog->findTextBox(), QStringLiteral("x"));
        f.choose(QStringLiteral("mnuFClose"));
        QVERIFY(!f.frame->ActiveEditor());
        // The dialog belongs to the frame and outlives the closed document. Its search must then
        // end quietly, without even a "Cannot find" message.
        QTest::mouseClick(DialogInput::control<QPushButton>(dialog, QStringLiteral("cmdFind")),
                          Qt::LeftButton);
        QVERIFY(f.prompts.messageRequests.isEmpty());
    }
};

// The Q_OBJECT class is defined in a source file, so its generated moc code has to be included
// after it.
TAVELO_TEST_MAIN(TestDocumentMenus)
#include "test_document_menus.moc"
