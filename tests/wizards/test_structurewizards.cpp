// What the document-structure and text wizards share: the menu items and
// keys that open them, what OK and Cancel leave behind, and the order Tab
// walks their controls.

#include "app/FrameWindow.h"
#include "support/TextBoxText.h"
#include "edit/TextBox.h"
#include "services/WizardControls.h"
#include "support/DialogInput.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <QPointer>

using namespace DialogInput;

namespace {

struct WizardRow {
    const char *form;
    const char *menuItem;
    const char *field;  // a text box (or combo box) the test types into
    const char *design; // what that field shows at first
    const char *okButton;
    const char *cancelButton;
};

const WizardRow kWizards[] = {
    {"headwizfrm", "wizardmnu", "Text1", "", "Command1", "Command2"},
    {"RangeWiz", "rangemnu", "Text3", "", "Command1", "Command2"},
    {"Scriptfrm1", "scriptmnu", nullptr, nullptr, "Command1", "Command2"},
    {"BodyAttribWizard", "attribmnu", "Text13", "", "Command13", "Command14"},
    {"BHeadingsfrm", "headingsmnu", "BodyHeadNumtxt(2)", "", "Command1", "Command2"},
    {"BaseFontWiz", "basefontmnu", "Text1", "4", "Command1", "Command2"},
    {"Tabsetfrm", "tabsetmnu", "Text1(0)", "tab-1", "Command1", "Command2"},
    {"TabTofrm", "tabtomnu", "Text1", "tab-1", "Command1", "Command2"},
    {"DocTypefrm", "doctypemnu", "Combo1", "", "Command1", "Command2"},
    {"HyperAnchorfrm", "hyperanchormnu", "Text1", "", "Command1", "Command2"},
};

const WizardRow &row(const QString &form)
{
    for (const WizardRow &r : kWizards)
        if (form == QLatin1String(r.form))
            return r;
    qFatal("no row");
}

// The field's text, or for the script dialog the selected language.
QString fieldValue(QWidget *dialog, const WizardRow &r)
{
    if (!r.field)
        return Controls::value(list(dialog, "List1"));
    if (auto *combo = dialog->findChild<QComboBox *>(r.field))
        return combo->currentText();
    return box(dialog, r.field)->text();
}

void changeField(QWidget *dialog, const WizardRow &r)
{
    if (!r.field) {
        pick(list(dialog, "List1"), "JavaScript");
        return;
    }
    QWidget *field = control<QWidget>(dialog, r.field);
    if (auto *combo = qobject_cast<QComboBox *>(field))
        field = combo->lineEdit();
    QTest::keyClicks(field, "typed");
}

QString changedValue(const WizardRow &r)
{
    return r.field ? QString::fromLatin1(r.design) + "typed" : QStringLiteral("JavaScript");
}

QString designValue(const WizardRow &r)
{
    return r.field ? QString::fromLatin1(r.design) : QString();
}

// Every list of the dialog with its number of entries.
QList<int> listSizes(QWidget *dialog)
{
    QList<int> sizes;
    for (QListWidget *list : dialog->findChildren<QListWidget *>())
        sizes << list->count();
    for (QComboBox *combo : dialog->findChildren<QComboBox *>())
        sizes << combo->count();
    return sizes;
}

} // namespace

class TestStructureWizards : public QObject {
    Q_OBJECT

private slots:
    void menuItemsAndKeysOpenTheirWizards()
    {
        FrameFixture f;
        for (const WizardRow &r : kWizards) {
            QAction *item = f.menuItem(r.menuItem);
            QVERIFY2(item && item->isEnabled(), r.menuItem);
            f.choose(r.menuItem);
            WizardDialog *dialog = f.frame->wizards().loaded(r.form);
            QVERIFY2(dialog && dialog->isVisible(), r.form);
            QCOMPARE(dialog->objectName(), QString(r.form));
            dialog->unload();
        }
        // The keys of the anchor and the two tab wizards, from the editor.
        const struct {
            int key;
            const char *form;
        } keys[] = {{Qt::Key_A, "HyperAnchorfrm"}, {Qt::Key_F7, "Tabsetfrm"}, {Qt::Key_F8, "TabTofrm"}};
        for (const auto &k : keys) {
            f.frame->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(f.frame.get()));
            loadText(*f.editor(), "keep");
            f.editor()->select(1, 2);
            f.key(k.key, Qt::ControlModifier);
            WizardDialog *dialog = f.frame->wizards().loaded(k.form);
            QVERIFY2(dialog && dialog->isVisible(), k.form);
            QCOMPARE(f.editor()->text(), QString("keep"));
            QCOMPARE(f.editor()->SelLength(), 2); // Ctrl+A selected nothing
            dialog->unload();
        }
    }

    void lifecycle_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("byOk");
        for (const WizardRow &r : kWizards) {
            QTest::addRow("%s OK", r.form) << QString(r.form) << true;
            QTest::addRow("%s Cancel", r.form) << QString(r.form) << false;
        }
    }

    // Hidden keeps every field; unloaded starts again from the design
    // values with its lists filled once. Unloading makes the closing step
    // first and deletes the dialog only later.
    void lifecycle()
    {
        QFETCH(QString, form);
        QFETCH(bool, byOk);
        const WizardRow &r = row(form);
        WizardFixture f;
        f.ws.addDocument("/home/ann/site/a.htm", "text");
        QPointer<WizardDialog> dialog = f.open(r.form);
        QVERIFY(dialog);
        const QList<int> lists = listSizes(dialog);
        QCOMPARE(fieldValue(dialog, r), designValue(r));
        changeField(dialog, r);
        QCOMPARE(fieldValue(dialog, r), changedValue(r));

        const int steps = f.ws.enableFrameCount;
        press(dialog, byOk ? r.okButton : r.cancelButton);
        QCOMPARE(f.ws.enableFrameCount, steps + 1);
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
        const WizardTraits *traits = findWizardTraits(QLatin1String(r.form));
        QVERIFY(traits);
        const WizardTraits::After after = byOk ? traits->afterOk : traits->afterCancel;
        processDeferredDeletes();

        WizardDialog *again = f.open(r.form);
        if (after == WizardTraits::After::Hide) {
            QCOMPARE(again, dialog.data());
            QCOMPARE(fieldValue(again, r), changedValue(r));
        } else {
            QVERIFY(dialog.isNull()); // really destroyed
            QCOMPARE(fieldValue(again, r), designValue(r));
        }
        QCOMPARE(listSizes(again), lists);
    }

    void tabFollowsTheLayout_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("head") << "headwizfrm"
                              << QStringList{"Text1", "Check1", "Text2", "Text4", "Text6", "Text7",
                                             "Text8", "Command1", "Command2", "Command3"};
        QTest::newRow("range") << "RangeWiz"
                               << QStringList{"Text1", "Text2", "Text3", "Text4", "Command1",
                                              "Command2", "Command3"};
        QTest::newRow("script") << "Scriptfrm1" << QStringList{"List1", "Command1", "Command2", "Command3"};
        QTest::newRow("body") << "BodyAttribWizard"
                              << QStringList{"Text11",   "Command11",   "Check2",    "Text12",
                                             "Command12", "Check1",     "Text13",    "Text14",
                                             "Command1", "Command6(0)", "Text6",     "Command2",
                                             "Command7", "Text7",       "Command3",  "Command8",
                                             "Text8",    "Command4",    "Command9",  "Text9",
                                             "Command5", "Command10",   "Text10",    "Command13",
                                             "Command14", "Command15"};
        QStringList headings;
        for (int i = 0; i < 6; ++i)
            headings << QString("Check1(%1)").arg(i) << QString("Text1(%1)").arg(i)
                     << QString("BodyHeadNumtxt(%1)").arg(i);
        QTest::newRow("headings") << "BHeadingsfrm" << (headings << "Command1" << "Command2");
        QTest::newRow("base font") << "BaseFontWiz" << QStringList{"Text1", "Command1", "Command2"};
        // The boxes of unticked rows are disabled and so skipped.
        QTest::newRow("tab set") << "Tabsetfrm"
                                 << QStringList{"Check1(0)", "Text1(0)", "Text2(0)", "Check1(1)",
                                                "Text1(1)", "Text2(1)", "Check1(2)", "Check1(3)",
                                                "Check1(4)", "Command1", "Command2"};
        QTest::newRow("tab to") << "TabTofrm" << QStringList{"Text1", "List1", "Command1", "Command2"};
        QTest::newRow("document type") << "DocTypefrm" << QStringList{"Combo1", "Command1", "Command2"};
        QTest::newRow("anchor") << "HyperAnchorfrm" << QStringList{"Text1", "Command1", "Command2", "Command3"};
    }

    void tabFollowsTheLayout()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        WizardFixture f;
        f.ws.addDocument("/home/ann/site/a.htm");
        WizardDialog *dialog = f.open(form);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Round the dialog and back to the first control.
        QCOMPARE(tabWalk(int(order.size())), order + QStringList{order.constFirst()});
        // Nothing is cut off: every caption fits its button or label, and
        // every other control has at least its minimum size.
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(dialog) || w->objectName().isEmpty())
                continue;
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                QVERIFY2(button->width() > button->fontMetrics().horizontalAdvance(button->text()),
                         qPrintable(w->objectName()));
            else if (auto *list = qobject_cast<QListWidget *>(w))
                for (int i = 0; i < list->count(); ++i) // every entry in sight
                    QVERIFY2(list->viewport()->rect().contains(list->visualItemRect(list->item(i))),
                             qPrintable(w->objectName()));
            else
                QVERIFY2(w->width() >= w->minimumSizeHint().width()
                             && w->height() >= w->minimumSizeHint().height(),
                         qPrintable(w->objectName()));
        }
        QVERIFY(dialog->width() <= 1366 && dialog->height() <= 768);
    }
};

TAVELO_TEST_MAIN(TestStructureWizards)
#include "test_structurewizards.moc"
