// The order Tab walks the controls of the document-structure and text
// wizards, and that nothing in them is cut off.

#include "support/TestMain.h"
#include "support/WizardFixture.h"

#include <QAbstractButton>
#include <QListWidget>

using namespace DialogInput;

// A single data-driven test: each row pairs a form with the object names of its controls in the
// order Tab should reach them, and the body checks both the walk and the sizes. A control added to
// one of these forms, or moved in its Tab order, needs its row changed here as well.
class TestStructureWizards : public QObject {
    Q_OBJECT

private slots:
    void tabFollowsTheLayout_data()
    {
        // The column names and types must match the QFETCH lines in the test body, which look the
        // values up by name.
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
        // Six rows of three controls each give 18 names, beginning Check1(0), Text1(0),
        // BodyHeadNumtxt(0), Check1(1). The two buttons added below make it 20.
        QStringList headings;
        for (int i = 0; i < 6; ++i)
            headings << QString("Check1(%1)").arg(i) << QString("Text1(%1)").arg(i)
                     << QString("BodyHeadNumtxt(%1)").arg(i);
        // The inner parentheses matter: without them the button names would be streamed into the
        // test row as further columns instead of being appended to the list.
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

    // Runs once for each row above, with a new fixture every time, so no dialog state carries over
    // from one form to the next.
    void tabFollowsTheLayout()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        WizardFixture f;
        f.context.addDocument("/home/ann/site/a.htm");
        WizardDialog *dialog = f.open(form);
        // Key presses move the focus only within the active window, so the walk has to wait until
        // the dialog is active.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // Round the dialog and back to the first control.
        QCOMPARE(tabWalk(int(order.size())), order + QStringList{order.constFirst()});
        // Nothing is cut off: every caption fits its button or label, and
        // every other control has at least its minimum size.
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            // Hidden controls take no room in the layout, and a control without a name could not
            // be identified in the failure message.
            if (!w->isVisibleTo(dialog) || w->objectName().isEmpty())
                continue;
            // The comparison is strict: a caption 40 pixels wide needs a button of at least 41.
            // Buttons are measured by width alone, and an empty list passes unchecked. In the last
            // branch a widget that has no minimum size hint reports -1 by -1 and so passes.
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
        // Upper limit for the dialog as a whole, so the checks above cannot be met by letting it
        // grow without bound.
        QVERIFY(dialog->width() <= 1366 && dialog->height() <= 768);
    }
};

TAVELO_TEST_MAIN(TestStructureWizards)
#include "test_structurewizards.moc"
