// One-line fields take a pasted text whole, however long: a megabyte
// pasted into the hyperlink's address and title arrives in the document to
// the last character, and so do long texts pasted into Replace.

#include "app/FrameWindow.h"
#include "edit/TextBox.h"
#include "support/DialogInput.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

using namespace DialogInput;

namespace {

// Selects all before pasting, so the text replaces what the field holds instead of joining it.
// Each call also overwrites the clipboard, so two fields have to be filled one after the other.
void paste(QLineEdit *box, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TestLongFields : public QObject {
    Q_OBJECT

private slots:
    void aMegabytePasteArrivesWhole()
    {
        FrameFixture f;
        f.choose(QStringLiteral("Hyperlinkmnu"));
        QWidget *d = shownWindow(QStringLiteral("HyperLinkTxtfrm"));
        QVERIFY(d);
        // The prefix has 19 characters, so the address comes to 1048595, far above the 32767 that
        // a QLineEdit takes by default.
        const QString address = QStringLiteral("http://example.com/") + QString(1024 * 1024, QLatin1Char('a'));
        const QString title = QString(1024 * 1024, QLatin1Char('t')) + QStringLiteral("!");
        paste(control<QComboBox>(d, QStringLiteral("Combo1"))->lineEdit(), address);
        paste(box(d, QStringLiteral("Text4")), title);
        // Checked before the dialog is accepted: a failure here lies in the paste, one further
        // down in how the tag is made from the fields.
        QCOMPARE(control<QComboBox>(d, QStringLiteral("Combo1"))->currentText().size(), address.size());
        toggle(d, QStringLiteral("Check1")); // the address as typed
        press(d, QStringLiteral("Command2"));
        const QString text = f.editor()->text();
        // The quotes on both sides make the match exact, as a value that lost its last character
        // would not be followed by the closing quote.
        QVERIFY(text.contains(QStringLiteral("HREF=\"") + address + QStringLiteral("\"")));
        QVERIFY(text.contains(QStringLiteral("title=\"") + title + QStringLiteral("\"")));
    }

    void replaceTakesLongTexts()
    {
        FrameFixture f;
        // Both texts are longer than QLineEdit's default of 32767 characters and end in a
        // character of their own. Were the sought text cut there, 7233 of the x's and the "!"
        // would stay behind in the document.
        const QString sought = QString(40000, QLatin1Char('x')) + QStringLiteral("!");
        const QString replacement = QString(50000, QLatin1Char('y')) + QStringLiteral("?");
        f.editor()->SetSelText(QStringLiteral("<P>") + sought + QStringLiteral("</P>"));
        f.choose(QStringLiteral("mnuSReplace"));
        QWidget *d = shownWindow(QStringLiteral("frmReplace"));
        QVERIFY(d);
        paste(box(d, QStringLiteral("Text1")), sought);
        paste(box(d, QStringLiteral("Text2")), replacement);
        f.prompts.allowUnscriptedMessages = true; // the count of replacements
        press(d, QStringLiteral("cmdReplaceAll"));
        QCOMPARE(f.editor()->text(), QStringLiteral("<P>") + replacement + QStringLiteral("</P>"));
    }
};

TAVELO_TEST_MAIN(TestLongFields)
#include "test_long_fields.moc"
