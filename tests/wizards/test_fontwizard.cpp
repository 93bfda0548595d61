#include "edit/TextBox.h"
#include "services/WizardDialog.h"
#include "support/FakeWorkspace.h"
#include "support/TestMain.h"
#include "wizards/Wizards.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

struct Fixture {
    FakeWorkspace ws;
    WizardHost host{ws};
    int doc = -1;

    explicit Fixture(const QString &text = QStringLiteral("Hi"))
    {
        registerWizards(host);
        doc = ws.addDocument(QStringLiteral("/home/ann/page.htm"), text);
    }

    WizardDialog *open() { return host.open(QStringLiteral("FontWizfrm")); }
    QString text() const { return ws.document(doc)->text(); }
};

template <class Widget>
Widget *control(QWidget *dialog, const char *name)
{
    auto *widget = dialog->findChild<Widget *>(QLatin1String(name));
    if (!widget)
        QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(QLatin1String(name))),
                     __FILE__, __LINE__);
    return widget;
}

QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

void clickEntry(QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.constFirst()).center());
}

void click(QWidget *dialog, const char *button)
{
    QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);
}

QColor swatchColor(QWidget *dialog)
{
    return control<QLineEdit>(dialog, "Text2")->palette().color(QPalette::Base);
}

void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestFontWizard : public QObject {
    Q_OBJECT

private slots:
    void designValues()
    {
        Fixture f;
        WizardDialog *w = f.open();
        QCOMPARE(w->objectName(), QString("FontWizfrm"));
        QCOMPARE(w->windowTitle(), QString("Font Wizard"));
        QCOMPARE(control<QLabel>(w, "Label2(0)")->text(), QString("Netscape / Microsoft"));
        QCOMPARE(control<QPushButton>(w, "Command1")->text(), QString("Select Color"));
        QLineEdit *text1 = control<QLineEdit>(w, "Text1");
        QVERIFY(text1->text().isEmpty());
        QVERIFY(!text1->isEnabled());
        QVERIFY(control<QLineEdit>(w, "Text2")->text().isEmpty());
        QCOMPARE(swatchColor(w), QColor(Qt::black));
        QVERIFY(control<QLineEdit>(w, "Text3")->text().isEmpty());
        QListWidget *modes = control<QListWidget>(w, "List2");
        QListWidget *faces = control<QListWidget>(w, "List1");
        QCOMPARE(entries(modes), QStringList({"ABS", "REL+", "REL-"}));
        QCOMPARE(entries(faces), QStringList({"Arial", "Courier New", "Times New Roman"}));
        QVERIFY(modes->selectedItems().isEmpty() && faces->selectedItems().isEmpty());
        QPushButton *ok = control<QPushButton>(w, "Command2");
        QCOMPARE(ok->text(), QString("OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(control<QPushButton>(w, "Command3")->text(), QString("Cancel"));
        QCOMPARE(control<QPushButton>(w, "Command4")->text(), QString("Help"));
        QCOMPARE(w->traits().helpPage, QString("Tavelo/Font.html"));
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));

        // The first control has the focus (not the default button, where a
        // Space meant for Select Color would press OK), and Tab goes
        // through the controls as they are laid out.
        QCOMPARE(w->focusWidget(), control<QPushButton>(w, "Command1"));
        QStringList order;
        QWidget *at = control<QPushButton>(w, "Command1");
        for (int i = 0; i < 7; ++i, at = at->nextInFocusChain()) {
            while (!(at->focusPolicy() & Qt::TabFocus) || !at->isEnabled())
                at = at->nextInFocusChain();
            order << at->objectName();
        }
        QCOMPARE(order, QStringList({"Command1", "Text3", "List2", "List1", "Command2", "Command3",
                                     "Command4"}));
    }

    // The worked example through the real controls: size 2, REL+, pure red
    // confirmed in the colour dialog, Arial, the selection Hi.
    void theWorkedExampleThroughItsControls()
    {
        Fixture f;
        f.ws.document(f.doc)->select(0, 2);
        WizardDialog *w = f.open();
        QTest::keyClicks(control<QLineEdit>(w, "Text3"), "2");
        clickEntry(control<QListWidget>(w, "List2"), "REL+");
        f.ws.scripted.answerColor(QColor(255, 0, 0));
        click(w, "Command1");
        QCOMPARE(control<QLineEdit>(w, "Text1")->text(), QString("FF0000"));
        QCOMPARE(swatchColor(w), QColor(255, 0, 0));
        clickEntry(control<QListWidget>(w, "List1"), "Arial");
        click(w, "Command2");
        QCOMPARE(f.text(), QString("<FONT SIZE=\"+2\" COLOR=\"#FF0000\" FACE=\"Arial\">Hi</FONT>"));
        QVERIFY(!w->isVisible());
        QCOMPARE(f.ws.document(f.doc)->SelLength(), 0);
    }

    // Qt's colours are red-green-blue; the text box shows HTML's order,
    // six digits, never red and blue swapped.
    void colourTextIsHtmlOrder_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("text");
        QTest::newRow("pure red") << QColor(255, 0, 0) << "FF0000";
        QTest::newRow("pure blue") << QColor(0, 0, 255) << "0000FF";
        QTest::newRow("leading zeros") << QColor(0, 0, 8) << "000008";
        QTest::newRow("mixed") << QColor(0x12, 0x34, 0x56) << "123456";
        QTest::newRow("black") << QColor(0, 0, 0) << "000000";
    }

    void colourTextIsHtmlOrder()
    {
        QFETCH(QColor, color);
        QFETCH(QString, text);
        Fixture f;
        WizardDialog *w = f.open();
        f.ws.scripted.answerColor(color);
        click(w, "Command1");
        QCOMPARE(control<QLineEdit>(w, "Text1")->text(), text);
        QCOMPARE(swatchColor(w), color);
    }

    void doubleClickOnTheSwatchChoosesTheColourToo()
    {
        Fixture f;
        WizardDialog *w = f.open();
        f.ws.scripted.answerColor(QColor(0, 128, 0));
        QTest::mouseDClick(control<QLineEdit>(w, "Text2"), Qt::LeftButton);
        QCOMPARE(f.ws.scripted.colorRequests.size(), 1);
        QCOMPARE(control<QLineEdit>(w, "Text1")->text(), QString("008000"));
        QCOMPARE(swatchColor(w), QColor(0, 128, 0));
        f.ws.scripted.answerColor(QColor(0, 128, 0));
        click(w, "Command1");
        QCOMPARE(control<QLineEdit>(w, "Text1")->text(), QString("008000"));
    }

    // A cancelled colour dialog changes nothing: before any colour was
    // chosen no colour is written, and a chosen one stays.
    void cancelledColourDialogChangesNothing()
    {
        Fixture f;
        f.ws.document(f.doc)->select(0, 2);
        WizardDialog *w = f.open();
        f.ws.scripted.answerColor(std::nullopt);
        click(w, "Command1");
        QVERIFY(control<QLineEdit>(w, "Text1")->text().isEmpty());
        QCOMPARE(swatchColor(w), QColor(Qt::black));

        f.ws.scripted.answerColor(QColor(0, 0, 255));
        click(w, "Command1");
        f.ws.scripted.answerColor(std::nullopt);
        QTest::mouseDClick(control<QLineEdit>(w, "Text2"), Qt::LeftButton);
        QCOMPARE(control<QLineEdit>(w, "Text1")->text(), QString("0000FF"));
        QCOMPARE(swatchColor(w), QColor(0, 0, 255));
        // Each dialog started from the colour chosen last.
        QCOMPARE(f.ws.scripted.colorRequests,
                 QList<QColor>({QColor(Qt::black), QColor(Qt::black), QColor(0, 0, 255)}));

        // Nothing filled, nothing chosen: the bare tags.
        Fixture bare;
        bare.ws.document(bare.doc)->select(0, 2);
        WizardDialog *plain = bare.open();
        bare.ws.scripted.answerColor(std::nullopt);
        click(plain, "Command1");
        click(plain, "Command2");
        QCOMPARE(bare.text(), QString("<FONT>Hi</FONT>"));
    }

    void enterAnywhereActsAsOk()
    {
        for (const char *name : {"Text3", "List2", "List1", "Command1"}) {
            Fixture f;
            WizardDialog *w = f.open();
            QTest::keyClicks(control<QLineEdit>(w, "Text3"), "4");
            QWidget *target = control<QWidget>(w, name);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
            QCOMPARE(f.text(), QString("<FONT SIZE=\"4\"></FONT>Hi"));
            QVERIFY(!w->isVisible());
        }
    }

    // OK hides the dialog: everything comes back, the swatch and the colour
    // the colour dialog starts from included, and the lists are not filled
    // twice.
    void okHidesAndKeepsEverything()
    {
        Fixture f;
        WizardDialog *w = f.open();
        QTest::keyClicks(control<QLineEdit>(w, "Text3"), "1");
        clickEntry(control<QListWidget>(w, "List2"), "REL-");
        clickEntry(control<QListWidget>(w, "List1"), "Courier New");
        f.ws.scripted.answerColor(QColor(0x80, 0, 0));
        click(w, "Command1");
        click(w, "Command2");
        QVERIFY(!w->isVisible());

        QCOMPARE(f.open(), w);
        QCOMPARE(control<QLineEdit>(w, "Text3")->text(), QString("1"));
        QCOMPARE(control<QListWidget>(w, "List2")->currentItem()->text(), QString("REL-"));
        QCOMPARE(control<QListWidget>(w, "List1")->currentItem()->text(), QString("Courier New"));
        QCOMPARE(control<QListWidget>(w, "List1")->count(), 3);
        QCOMPARE(control<QLineEdit>(w, "Text1")->text(), QString("800000"));
        QCOMPARE(swatchColor(w), QColor(0x80, 0, 0));
        f.ws.scripted.answerColor(std::nullopt);
        click(w, "Command1");
        QCOMPARE(f.ws.scripted.colorRequests.constLast(), QColor(0x80, 0, 0));

        click(w, "Command2");
        QCOMPARE(f.text(), QString("<FONT SIZE=\"-1\" COLOR=\"#800000\" FACE=\"Courier New\"></FONT>"
                                   "<FONT SIZE=\"-1\" COLOR=\"#800000\" FACE=\"Courier New\"></FONT>Hi"));
    }

    void cancelUnloadsAndTheNextOpeningStartsAfresh()
    {
        Fixture f;
        QPointer<WizardDialog> w = f.open();
        QTest::keyClicks(control<QLineEdit>(w, "Text3"), "1");
        clickEntry(control<QListWidget>(w, "List1"), "Arial");
        f.ws.scripted.answerColor(QColor(255, 255, 0));
        click(w, "Command1");
        click(w, "Command3");
        QCOMPARE(f.text(), QString("Hi"));
        processDeferredDeletes();
        QVERIFY(w.isNull());

        WizardDialog *fresh = f.open();
        QVERIFY(control<QLineEdit>(fresh, "Text3")->text().isEmpty());
        QVERIFY(control<QLineEdit>(fresh, "Text1")->text().isEmpty());
        QCOMPARE(swatchColor(fresh), QColor(Qt::black));
        QVERIFY(control<QListWidget>(fresh, "List1")->selectedItems().isEmpty());
        f.ws.scripted.answerColor(std::nullopt);
        click(fresh, "Command1");
        QCOMPARE(f.ws.scripted.colorRequests.constLast(), QColor(Qt::black));
    }

    void okWithNoDocumentOpenInsertsNothing()
    {
        Fixture f;
        WizardDialog *w = f.open();
        QTest::keyClicks(control<QLineEdit>(w, "Text3"), "3");
        f.ws.activate(-1);
        click(w, "Command2");
        QVERIFY(!w->isVisible());
        QCOMPARE(f.text(), QString("Hi"));
        QVERIFY(!f.ws.document(f.doc)->canUndo());
    }
};

TAVELO_TEST_MAIN(TestFontWizard)
#include "test_fontwizard.moc"
