#include "edit/TextBox.h"
#include "services/WizardDialog.h"
#include "support/FakeWorkspace.h"
#include "support/TestMain.h"
#include "wizards/Wizards.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

struct Fixture {
    FakeWorkspace ws;
    WizardHost host{ws};
    int doc = -1;

    explicit Fixture(const QString &text = QStringLiteral("News"))
    {
        registerWizards(host);
        doc = ws.addDocument(QStringLiteral("/home/ann/page.htm"), text);
    }

    WizardDialog *open() { return host.open(QStringLiteral("MarqueeForm")); }
    QString text() const { return ws.document(doc)->text(); }
};

template <class Widget>
Widget *control(QWidget *dialog, const QString &name)
{
    auto *widget = dialog->findChild<Widget *>(name);
    if (!widget)
        QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(name)), __FILE__, __LINE__);
    return widget;
}

QLineEdit *box(QWidget *dialog, const char *name) { return control<QLineEdit>(dialog, name); }
QListWidget *list(QWidget *dialog, const char *name) { return control<QListWidget>(dialog, name); }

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
    list->scrollToItem(found.constFirst());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.constFirst()).center());
    QCOMPARE(list->currentItem(), found.constFirst());
}

void type(QWidget *dialog, const char *name, const QString &text)
{
    QLineEdit *edit = box(dialog, name);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

void click(QWidget *dialog, const char *button)
{
    QTest::mouseClick(control<QPushButton>(dialog, button), Qt::LeftButton);
}

} // namespace

class TestMarqueeWizard : public QObject {
    Q_OBJECT

private slots:
    void designValues()
    {
        Fixture f;
        WizardDialog *w = f.open();
        QCOMPARE(w->windowTitle(), QString("Marquee Wizard (Microsoft Browsers)"));
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(box(w, "Text1")->text(), QString("Scrolling text"));
        QCOMPARE(box(w, "Text4")->text(), QString("-1"));
        for (const char *name : {"Text2", "Text3", "Text5", "Text6", "Text7", "Text8"})
            QVERIFY2(box(w, name)->text().isEmpty(), name);
        QCOMPARE(entries(list(w, "AlignMarqueeList")), QStringList({"", "top", "middle", "bottom"}));
        QCOMPARE(entries(list(w, "MarqueeBehaviorList")),
                 QStringList({"", "scroll", "slide", "alternate"}));
        QCOMPARE(entries(list(w, "MarqueeDirectionList")), QStringList({"", "left", "right"}));
        QCOMPARE(entries(list(w, "MarqueeBKColorList")),
                 QStringList({"", "Aqua", "Black", "Blue", "Fuchsia", "Gray", "Green", "Lime",
                              "Maroon", "Navy", "Olive", "Purple", "Red", "Silver", "Teal",
                              "White", "Yellow"}));
        for (QListWidget *l : w->findChildren<QListWidget *>())
            QVERIFY2(l->selectedItems().isEmpty(), qPrintable(l->objectName()));
        QPushButton *ok = control<QPushButton>(w, "Command1");
        QCOMPARE(ok->text(), QString("OK"));
        QVERIFY(ok->isDefault());
        QCOMPARE(control<QPushButton>(w, "Command2")->text(), QString("Cancel"));
        QCOMPARE(control<QPushButton>(w, "Command3")->text(), QString("Help"));
        QCOMPARE(w->traits().helpPage, QString("Tavelo/Marquee.html"));

        // The boxes carry their captions, Height and Width in "Size", the
        // margins in "Margins".
        auto caption = [w](const char *name) {
            const QList<QLabel *> labels = w->findChildren<QLabel *>();
            for (QLabel *label : labels)
                if (label->buddy() == w->findChild<QWidget *>(QLatin1String(name)))
                    return label->text();
            return QString();
        };
        QCOMPARE(caption("Text2"), QString("Height"));
        QCOMPARE(caption("Text7"), QString("Width"));
        QCOMPARE(caption("Text3"), QString("Left/Right"));
        QCOMPARE(caption("Text6"), QString("Top/Bottom"));
        QCOMPARE(caption("Text4"), QString("Loop (Infinite=-1)"));
        QCOMPARE(caption("Text5"), QString("Scroll Amt"));
        QCOMPARE(caption("Text8"), QString("Scroll Delay"));
        auto *size = qobject_cast<QGroupBox *>(box(w, "Text2")->parentWidget());
        QVERIFY(size && size->title() == QLatin1String("Size"));
        QCOMPARE(box(w, "Text7")->parentWidget(), size);
        auto *margins = qobject_cast<QGroupBox *>(box(w, "Text3")->parentWidget());
        QVERIFY(margins && margins->title() == QLatin1String("Margins"));
        QCOMPARE(box(w, "Text6")->parentWidget(), margins);
    }

    void theDialogUntouched()
    {
        Fixture f{QString()};
        WizardDialog *w = f.open();
        click(w, "Command1");
        QCOMPARE(f.text(), QString("<MARQUEE LOOP=\"-1\" >Scrolling text</MARQUEE>"));
        QVERIFY(!w->isVisible());
    }

    // Every control filled through the widgets: the attributes come out in
    // alphabetical order, not in the order of the text boxes, and the
    // dialog's text runs straight on into the selection.
    void everyFieldThroughItsControls()
    {
        Fixture f;
        f.ws.document(f.doc)->select(0, 4);
        WizardDialog *w = f.open();
        type(w, "Text1", "Hot ");
        clickEntry(list(w, "AlignMarqueeList"), "middle");
        clickEntry(list(w, "MarqueeBKColorList"), "Yellow");
        clickEntry(list(w, "MarqueeBehaviorList"), "alternate");
        clickEntry(list(w, "MarqueeDirectionList"), "right");
        type(w, "Text2", "20");
        type(w, "Text7", "70");
        type(w, "Text3", "30");
        type(w, "Text6", "60");
        type(w, "Text4", "4");
        type(w, "Text5", "5");
        type(w, "Text8", "80");
        click(w, "Command1");
        QCOMPARE(f.text(),
                 QString("<MARQUEE ALIGN=\"middle\" BEHAVIOR=\"alternate\" BGCOLOR=\"Yellow\" "
                         "DIRECTION=\"right\" HEIGHT=\"20\" HSPACE=\"30\" LOOP=\"4\" "
                         "SCROLLAMOUNT=\"5\" SCROLLDELAY=\"80\" VSPACE=\"60\" WIDTH=\"70\" >"
                         "Hot News</MARQUEE>"));
    }

    void emptyEntriesAndEmptiedBoxesDropTheirAttributes()
    {
        Fixture f;
        f.ws.document(f.doc)->select(0, 4);
        WizardDialog *w = f.open();
        clickEntry(list(w, "MarqueeDirectionList"), "left");
        clickEntry(list(w, "MarqueeDirectionList"), ""); // back to the empty entry
        type(w, "Text4", "");
        type(w, "Text1", "");
        click(w, "Command1");
        QCOMPARE(f.text(), QString("<MARQUEE >News</MARQUEE>"));
    }

    void okHidesAndKeepsTheFields()
    {
        Fixture f;
        WizardDialog *w = f.open();
        type(w, "Text1", "Sale");
        clickEntry(list(w, "MarqueeBKColorList"), "Aqua");
        type(w, "Text5", "9");
        click(w, "Command1");
        QCOMPARE(f.open(), w);
        QCOMPARE(box(w, "Text1")->text(), QString("Sale"));
        QCOMPARE(box(w, "Text5")->text(), QString("9"));
        QCOMPARE(list(w, "MarqueeBKColorList")->currentItem()->text(), QString("Aqua"));
        QCOMPARE(list(w, "MarqueeBKColorList")->count(), 17); // filled once
    }

    // Cancel makes the closing step and unloads; the close box unloads
    // without it. Neither inserts, and both reopen with the design values.
    void cancelAndCloseBoxUnload()
    {
        Fixture f;
        QPointer<WizardDialog> w = f.open();
        int steps = f.ws.enableFrameCount;
        type(w, "Text1", "typed");
        click(w, "Command2");
        QCOMPARE(f.ws.enableFrameCount, steps + 1);
        QVERIFY(!f.host.loaded("MarqueeForm"));

        WizardDialog *again = f.open();
        QCOMPARE(box(again, "Text1")->text(), QString("Scrolling text"));
        type(again, "Text4", "7");
        steps = f.ws.enableFrameCount;
        again->close();
        QCOMPARE(f.ws.enableFrameCount, steps);
        QVERIFY(!f.host.loaded("MarqueeForm"));
        QCOMPARE(box(f.open(), "Text4")->text(), QString("-1"));
        QCOMPARE(f.text(), QString("News"));
    }

    void okWithNoDocumentOpenInsertsNothing()
    {
        Fixture f;
        WizardDialog *w = f.open();
        f.ws.activate(-1);
        click(w, "Command1");
        QVERIFY(!w->isVisible());
        QCOMPARE(f.text(), QString("News"));
        QVERIFY(!f.ws.document(f.doc)->canUndo());
    }
};

TAVELO_TEST_MAIN(TestMarqueeWizard)
#include "test_marqueewizard.moc"
