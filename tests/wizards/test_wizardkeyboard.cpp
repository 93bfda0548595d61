// The keyboard in all 26 wizards, each as its row says: where the focus
// stands at opening, the order Tab walks the controls (the reading order
// of the layout: top to bottom, left to right within a row, a group's
// controls together, the markup view's switch beside the command
// buttons), and Enter pressing
// the command button that has the focus, or else OK; and the name a screen
// reader says for each field.

#include "edit/TextBox.h"
#include "support/TestMain.h"
#include "support/WizardFixture.h"
#include "wizards/base/Controls.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace DialogInput;

namespace {

// Each name of the pattern with %1 replaced by 0 .. count - 1, row by row.
QStringList rows(const QStringList &pattern, int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        for (const QString &name : pattern)
            names << name.arg(i);
    return names;
}

QStringList tableOrder()
{
    QStringList order{"Check1(0)", "Check1(1)", "Check1(2)", "Check1(3)"};
    order << rows({"Check2(%1)", "Text1(%1)", "Text2(%1)", "Text3(%1)", "Text4(%1)", "Text6(%1)",
                   "Text7(%1)", "Text8(%1)", "Text9(%1)", "Text10(%1)", "Text11(%1)",
                   "Text12(%1)", "Text13(%1)"},
                  4);
    return order << "Check3" << "Text5" << "Text14" << "Text15" << "Text16" << "Text17" << "OK"
                 << "Cancel" << "Help";
}

struct KeyboardRow {
    const char *form;
    const char *ok;
    const char *opensOn; // the control with the focus at opening
    QStringList order;   // every Tab stop of the design state, from the top, but the switch
};


const KeyboardRow kWizards[] = {
    {"headwizfrm", "Command1", "Text1",
     {"Text1", "Text2", "Text4", "Text6", "Check1", "Text7", "Text8", "Command1", "Command2",
      "Command3"}},
    {"RangeWiz", "Command1", "Text1",
     {"Text1", "Text2", "Text3", "Text4", "Command1", "Command2", "Command3"}},
    {"Scriptfrm1", "Command1", "List1", {"List1", "Command1", "Command2", "Command3"}},
    {"BodyAttribWizard", "Command13", "Text11",
     {"Text11", "Command11", "Check2", "Text12", "Command12", "Check1", "Text13", "Text14",
      "Command1", "Command6(0)", "Text6", "Command2", "Command7", "Text7", "Command3", "Command8",
      "Text8", "Command4", "Command9", "Text9", "Command5", "Command10", "Text10", "Command13",
      "Command14", "Command15"}},
    {"FormWiz", "Command1", "Text1", {"Text1", "List1", "List2", "Command1", "Command2", "Command3"}},
    {"FormInputWiz", "Command1", "Text4",
     {"Text4", "List1", "Text1", "Text2", "Command1", "Command2", "Command3"}},
    {"FormList", "Command1", "Text3",
     QStringList{"Text3", "Text4", "Check1", "Text5"}
         + rows({"Text1(%1)", "Text2(%1)", "Check2(%1)", "Check3(%1)"}, 12)
         + QStringList{"Command1", "Command2", "Command3"}},
    {"FormTextAreaWiz", "Command1", "Text5",
     {"Text5", "Text2", "Text3", "Text4", "List1", "Text1", "Command1", "Command2", "Command3"}},
    // The heading's text, not its level, is where one starts typing.
    {"BHeadingsfrm", "Command1", "BodyHeadNumtxt(0)",
     rows({"Check1(%1)", "Text1(%1)", "BodyHeadNumtxt(%1)"}, 6) + QStringList{"Command1", "Command2"}},
    {"BaseFontWiz", "Command1", "Text1", {"Text1", "Command1", "Command2"}},
    {"TableWiz", "OK", "Text1(0)", tableOrder()},
    // The colour code is read-only and no Tab stop; the dialog opens in
    // the size box, where Enter is OK, not on Select Color.
    {"FontWizfrm", "Command2", "Text3",
     {"Command1", "Text3", "List2", "List1", "Command2", "Command3", "Command4"}},
    {"MarqueeForm", "Command1", "Text1",
     {"Text1", "AlignMarqueeList", "MarqueeBKColorList", "MarqueeBehaviorList",
      "MarqueeDirectionList", "Text2", "Text7", "Text3", "Text6", "Text4", "Text5", "Text8",
      "Command1", "Command2", "Command3"}},
    {"BackSoundfrm", "Command1", "Combo1",
     {"Combo1", "Command4", "Check1", "Text2", "Text1", "Check2", "Check3", "Command1", "Command2",
      "Command3"}},
    {"Appletfrm", "Command2", "Text1",
     QStringList{"Text1", "Command1", "Check2", "Text6", "Text2", "Text3"}
         + rows({"Check1(%1)", "Text4(%1)", "Text5(%1)"}, 4)
         + QStringList{"Command2", "Command3", "Command4"}},
    {"FrameSetOnlyWiz", "Command1", "Text1(0)",
     {"Check1", "Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Check2", "Text2(0)",
      "Text2(1)", "Text2(2)", "Text2(3)", "Text2(4)", "Text3", "Command1", "Command2",
      "Command3"}},
    {"FrameSourceWiz", "OK", "Text1",
     {"Text1", "Command1", "Check1", "Text2", "Text3", "List1", "Check3", "Text4", "Text5", "OK",
      "Command2", "Command3"}},
    {"DynaImageFrm", "Command3", "Text1",
     {"Text1", "Command1", "Check1", "Text2", "Combo1", "Text3", "Text4", "Check2", "Text5",
      "Command2", "Check3", "Text6", "Text7", "Command3", "Command4", "Command5"}},
    // The boxes of unticked rows are disabled and so skipped.
    {"Tabsetfrm", "Command1", "Text1(0)",
     {"Check1(0)", "Text1(0)", "Text2(0)", "Check1(1)", "Text1(1)", "Text2(1)", "Check1(2)",
      "Check1(3)", "Check1(4)", "Command1", "Command2"}},
    {"TabTofrm", "Command1", "Text1", {"Text1", "List1", "Command1", "Command2"}},
    {"FigWiz", "Command4", "Text7",
     {"Text7", "Text1", "Command1", "Check1", "Text2", "Command2", "Text4", "Text3", "Text15",
      "Check3", "List1", "Text13", "Text12", "Text14", "Text5", "Text6", "Command3", "Check2",
      "Text8", "Command4", "Command5", "Command6"}},
    {"DocTypefrm", "Command1", "Combo1", {"Combo1", "Command1", "Command2"}},
    {"HyperAnchorfrm", "Command1", "Text1", {"Text1", "Command1", "Command2", "Command3"}},
    {"HyperLinkTxtfrm", "Command2", "Combo1",
     {"Combo1", "Command1", "Check1", "Text2", "Text4", "Text1", "Combo4", "Combo5", "Combo3",
      "Command2", "Command3", "Command4"}},
    // The Yes/No option buttons are one Tab stop, the chosen No.
    {"ImageWiz", "Command3", "Text1",
     {"Text1", "Command1", "Check1", "Text2", "Command2", "Check2", "Text3", "Option2", "Text4",
      "List1", "Text5", "Text6", "Text7", "Text8", "Check3", "Check4", "Check5", "Text11", "Text9",
      "Command6", "Check6", "Text10", "Command7", "Command3", "Command4", "Command5"}},
    {"ClientAreaMapfrm", "Command2", "Text3(0)",
     {"Text3(0)", "Text3(1)", "Text3(2)", "Text3(3)", "Text1", "Command1", "Check1", "Text2",
      "Combo1", "Command2", "Command3", "Command4"}},
};

void addWizardRows()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kWizards)); ++i)
        QTest::newRow(kWizards[i].form) << i;
}

// The name of the control with the focus (a combo box's edit part counts
// as its combo box).
QString focused()
{
    return tabWalk(0).constFirst();
}

// The Tab stops of the row with the markup view's switch, which stands
// at the left of the command buttons, or below them where they are a
// column (the marquee wizard's).
QStringList tabStops(const KeyboardRow &r)
{
    QStringList stops = r.order;
    if (QLatin1String(r.form) == QLatin1String("MarqueeForm"))
        stops << "chkShowMarkup";
    else
        stops.insert(stops.indexOf(QLatin1String(r.ok)), "chkShowMarkup");
    return stops;
}

// The first Tab stop of the row that is not a command button.
QWidget *firstField(const QWidget *dialog, const KeyboardRow &r)
{
    for (const QString &name : r.order) {
        auto *stop = control<QWidget>(dialog, name);
        if (!qobject_cast<QPushButton *>(stop))
            return qobject_cast<QComboBox *>(stop) ? static_cast<QComboBox *>(stop)->lineEdit() : stop;
    }
    return nullptr;
}

// What pressing a button led to: every request made of the prompts, the
// document's text and the dialog's state.
struct Outcome {
    int fileRequests;
    QStringList messages;
    QList<QColor> colours;
    QStringList starts;
    QString text;
    bool visible;
    bool unloaded;

    bool operator==(const Outcome &other) const
    {
        return fileRequests == other.fileRequests && messages == other.messages
               && colours == other.colours && starts == other.starts && text == other.text
               && visible == other.visible && unloaded == other.unloaded;
    }
};

char *toString(const Outcome &o)
{
    return qstrdup(qPrintable(QStringLiteral("files %1, messages [%2], colours %3, starts [%4], "
                                             "text \"%5\", %6, %7")
                                  .arg(o.fileRequests)
                                  .arg(o.messages.join(" | "))
                                  .arg(o.colours.size())
                                  .arg(o.starts.join(" | "), o.text,
                                       o.visible ? "shown" : "hidden",
                                       o.unloaded ? "unloaded" : "loaded")));
}

// A wizard over a saved page whose text is selected, with an answer ready
// for any file or colour dialog and every message answered.
struct ButtonFixture {
    WizardFixture f;
    int doc = f.addSavedDocument("site/a.htm", "text");
    WizardDialog *dialog = nullptr;

    explicit ButtonFixture(const char *form)
    {
        f.context.document(doc)->select(0, 4);
        f.context.scripted.allowUnscriptedMessages = true;
        f.context.scripted.cancelFile();
        f.context.scripted.answerColor(std::nullopt);
        dialog = f.open(form);
    }

    Outcome outcome() const
    {
        const ScriptedPrompts &s = f.context.scripted;
        QStringList starts;
        for (const ScriptedPrompts::Start &start : s.starts)
            starts << start.program + ' ' + start.arguments.join(' ');
        return {int(s.fileRequests.size()), s.messageTexts(), s.colorRequests, starts,
                f.context.document(doc)->text(), dialog->isVisible(), dialog->isUnloaded()};
    }
};

} // namespace

class TestWizardKeyboard : public QObject {
    Q_OBJECT

private slots:
    void focusAtOpeningAndTabOrder_data() { addWizardRows(); }

    // From the control the dialog opens on, Tab walks round every stop in
    // reading order and comes back to it.
    void focusAtOpeningAndTabOrder()
    {
        QFETCH(int, index);
        const KeyboardRow &r = kWizards[index];
        WizardFixture f;
        f.addSavedDocument("site/a.htm", "");
        f.open(r.form);
        QCOMPARE(focused(), QString(r.opensOn));

        const QStringList stops = tabStops(r);
        const qsizetype start = stops.indexOf(QLatin1String(r.opensOn));
        QVERIFY(start >= 0);
        const QStringList fromStart = stops.mid(start) + stops.mid(0, start);
        QCOMPARE(tabWalk(int(stops.size())), fromStart + QStringList{fromStart.constFirst()});
    }

    void enterPressesOk_data() { addWizardRows(); }

    // Enter in the first control that is not a command button does all
    // that a click on OK does, and leaves the dialog as OK leaves it; so
    // it does after the focus has been on Cancel, which answered Enter
    // while it had the focus.
    void enterPressesOk()
    {
        QFETCH(int, index);
        const KeyboardRow &r = kWizards[index];
        WizardFixture byKey;
        const int keyed = byKey.addSavedDocument("site/a.htm", "text");
        byKey.context.document(keyed)->select(0, 4);
        WizardDialog *dialog = byKey.open(r.form);
        auto *ok = control<QPushButton>(dialog, r.ok);
        QPushButton *cancel = nullptr;
        for (QPushButton *b : dialog->findChildren<QPushButton *>())
            if (b->text() == "Cancel")
                cancel = b;
        QVERIFY(cancel);
        cancel->setFocus(Qt::TabFocusReason);
        QVERIFY(cancel->isDefault() && !ok->isDefault());
        QWidget *field = firstField(dialog, r);
        field->setFocus(Qt::TabFocusReason);
        QVERIFY(ok->isDefault());
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!dialog->isVisible());
        const bool unloaded = dialog->isUnloaded();

        WizardFixture byMouse;
        const int clicked = byMouse.addSavedDocument("site/a.htm", "text");
        byMouse.context.document(clicked)->select(0, 4);
        WizardDialog *pressed = byMouse.open(r.form);
        press(pressed, r.ok);

        QCOMPARE(byKey.context.document(keyed)->text(), byMouse.context.document(clicked)->text());
        QCOMPARE(unloaded, pressed->isUnloaded());
        QCOMPARE(byKey.context.wizardSteps, byMouse.context.wizardSteps);
    }

    void enterPressesTheFocusedButton_data() { addWizardRows(); }

    // Enter on a command button with the focus does what a click on it
    // does, and never what OK does: one dialog pressed by key beside one
    // clicked, button by button.
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, index);
        const KeyboardRow &r = kWizards[index];
        QStringList buttons;
        {
            ButtonFixture probe(r.form);
            for (const QString &name : r.order)
                if (name != QLatin1String(r.ok) && qobject_cast<QPushButton *>(control<QWidget>(probe.dialog, name)))
                    buttons << name;
        }
        QVERIFY(!buttons.isEmpty()); // Cancel at least
        for (const QString &name : buttons) {
            ButtonFixture byKey(r.form);
            auto *pressed = control<QPushButton>(byKey.dialog, name);
            pressed->setFocus(Qt::TabFocusReason);
            QTest::keyClick(pressed, Qt::Key_Return);
            const Outcome keyed = byKey.outcome();
            ButtonFixture byMouse(r.form);
            press(byMouse.dialog, name);
            QCOMPARE(keyed, byMouse.outcome());
            QVERIFY2(keyed.text == "text", qPrintable(name));
        }
    }

    // A multi-line box keeps Enter for a new line.
    void multiLineBoxesKeepEnter_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("box");
        QTest::newRow("figure") << "FigWiz" << "Text15";
        QTest::newRow("textarea") << "FormTextAreaWiz" << "Text1";
    }

    void multiLineBoxesKeepEnter()
    {
        QFETCH(QString, form);
        QFETCH(QString, box);
        WizardFixture f;
        const int doc = f.addSavedDocument("site/a.htm", "text");
        WizardDialog *dialog = f.open(form);
        auto *lines = control<QPlainTextEdit>(dialog, box);
        lines->clear();
        QTest::keyClicks(lines, "one");
        QTest::keyClick(lines, Qt::Key_Return);
        QTest::keyClicks(lines, "two");
        QCOMPARE(Controls::value(lines), QString("one\r\ntwo"));
        QVERIFY(dialog->isVisible());
        QCOMPARE(f.context.document(doc)->text(), QString("text"));
    }

    void tabEntersOptionButtonsOnTheChosenOne_data() { addWizardRows(); }

    // Tab stops on the chosen option button of each group, and on no
    // other, however it was chosen: at design, or by the program (as Edit
    // Tag chooses).
    void tabEntersOptionButtonsOnTheChosenOne()
    {
        QFETCH(int, index);
        const KeyboardRow &r = kWizards[index];
        WizardFixture f;
        f.addSavedDocument("site/a.htm", "");
        WizardDialog *dialog = f.open(r.form);
        const QList<QRadioButton *> options = dialog->findChildren<QRadioButton *>();
        const auto check = [&] {
            const QStringList stops = tabWalk(int(r.order.size()) + 1);
            for (const QRadioButton *option : options) {
                QVERIFY2(stops.contains(option->objectName()) == option->isChecked(),
                         qPrintable(option->objectName() + QLatin1Char(' ') + stops.join(' ')));
            }
        };
        check();
        for (QRadioButton *option : options) {
            if (QTest::currentTestFailed())
                return;
            option->setChecked(true);
            check();
        }
    }

    void everyFieldHasAName_data() { addWizardRows(); }

    // Every field the focus can reach (the markup view aside, which says
    // what it shows) has a name for a screen reader; buttons and boxes
    // are named by their captions.
    void everyFieldHasAName()
    {
        QFETCH(int, index);
        WizardFixture f;
        f.addSavedDocument("site/a.htm", "");
        WizardDialog *dialog = f.open(kWizards[index].form);
        QStringList unnamed;
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            const bool field = (qobject_cast<QLineEdit *>(w)
                                && !qobject_cast<QComboBox *>(w->parentWidget()))
                               || qobject_cast<QComboBox *>(w) || qobject_cast<QListWidget *>(w)
                               || qobject_cast<QPlainTextEdit *>(w);
            if (!field || w->focusPolicy() == Qt::NoFocus)
                continue;
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
            QVERIFY(face);
            if (face->text(QAccessible::Name).trimmed().isEmpty())
                unnamed << w->objectName();
        }
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1Char(' '))));
    }

    // A few names as a screen reader says them: a label's caption without
    // its colon, a relative box after its path box's label, a column's
    // heading with the row.
    void fieldNames_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("list by its label") << "ImageWiz" << "List1" << "Align";
        QTest::newRow("relative box") << "ImageWiz" << "Text10"
                                      << "Relative Server Side Map File URL";
        QTest::newRow("label above a list") << "MarqueeForm" << "MarqueeBKColorList"
                                            << "Background Color";
        QTest::newRow("label above a box") << "FontWizfrm" << "Text3" << "Size";
        QTest::newRow("script language") << "Scriptfrm1" << "List1" << "Script Language";
        QTest::newRow("heading row") << "BHeadingsfrm" << "Text1(2)" << "Heading 3 level";
        QTest::newRow("parameter row") << "Appletfrm" << "Text5(3)" << "Value 4";
    }

    void fieldNames()
    {
        QFETCH(QString, form);
        QFETCH(QString, field);
        QFETCH(QString, name);
        WizardFixture f;
        f.addSavedDocument("site/a.htm", "");
        WizardDialog *dialog = f.open(form);
        QAccessibleInterface *face =
            QAccessible::queryAccessibleInterface(control<QWidget>(dialog, field));
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Name), name);
    }
};

TAVELO_TEST_MAIN(TestWizardKeyboard)
#include "test_wizardkeyboard.moc"
