// What all 26 wizards do alike, each as its row of the table says: the
// one list of them and the menu items that open them, their window (its
// caption and controls in sight, and where it stands when reopened), what
// OK, Cancel and the close box leave behind, OK with no document, and
// Help.

#include "edit/TextBox.h"
#include "markup/MarkupMenus.h"
#include "support/HelpSiteSetting.h"
#include "support/TestMain.h"
#include "support/WizardFixture.h"
#include "wizards/Wizards.h"
#include "wizards/base/Controls.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>
#include <QWindow>

using namespace DialogInput;

namespace {

enum After { Hides, Unloads };

struct WizardRow {
    const char *form;
    const char *menuItem;
    const char *caption;
    After afterOk;
    After afterCancel;
    bool closeBox;
    const char *ok;
    const char *cancel;
    const char *help; // null: no Help button
    const char *page; // below the help site base
    const char *field;  // a text box or combo box the test types into; null: List1
    const char *design; // what that field shows at first
};

// clang-format off
const WizardRow kWizards[] = {
    {"headwizfrm", "wizardmnu", "Heading Wizard", Hides, Hides, false,
     "Command1", "Command2", "Command3", "Tavelo/Head.html", "Text1", ""},
    {"RangeWiz", "rangemnu", "Range ", Hides, Unloads, false,
     "Command1", "Command2", "Command3", "Tavelo/Ranges.html", "Text3", ""},
    {"Scriptfrm1", "scriptmnu", "Script Lang", Hides, Unloads, true,
     "Command1", "Command2", "Command3", "Tavelo/Script.html", nullptr, ""},
    {"BodyAttribWizard", "attribmnu", "Body Attributes-Color Images", Hides, Unloads, true,
     "Command13", "Command14", "Command15", "Tavelo/BackAttrib.html", "Text13", ""},
    {"FormWiz", "formmnuwiz", "FormWizard", Hides, Unloads, false,
     "Command1", "Command2", "Command3", "Tavelo/FormsIn.html", "Text1", "http://"},
    {"FormInputWiz", "generalinputmnu", "Form Input Item Wizard", Hides, Unloads, false,
     "Command1", "Command2", "Command3", "Tavelo/FormsIn.html", "Text4", ""},
    {"FormList", "selectlistmnu", "Input Select List Wizard", Hides, Unloads, false,
     "Command1", "Command2", "Command3", "Tavelo/FormsIn.html", "Text3", ""},
    {"FormTextAreaWiz", "textareamnu", "Form Textarea Wizard", Hides, Unloads, false,
     "Command1", "Command2", "Command3", "Tavelo/FormsIn.html", "Text2", "TextName"},
    {"BHeadingsfrm", "headingsmnu", "Body Headings (H1 to H6 Allowed)", Hides, Hides, false,
     "Command1", "Command2", nullptr, nullptr, "BodyHeadNumtxt(2)", ""},
    {"BaseFontWiz", "basefontmnu", "Select BaseFont", Hides, Unloads, false,
     "Command1", "Command2", nullptr, nullptr, "Text1", "4"},
    {"TableWiz", "tablewizmnu", "Table Wizard", Hides, Unloads, false,
     "OK", "Cancel", "Help", "Tavelo/Table.html", "Text14", "1"},
    {"FontWizfrm", "fontcolormnu", "Font Wizard", Hides, Unloads, false,
     "Command2", "Command3", "Command4", "Tavelo/Font.html", "Text3", ""},
    {"MarqueeForm", "marqueemnu", "Marquee Wizard (Microsoft Browsers)", Hides, Unloads, true,
     "Command1", "Command2", "Command3", "Tavelo/Marquee.html", "Text1", "Scrolling text"},
    {"BackSoundfrm", "backsoundmnu", "Background Sound (MS)", Hides, Unloads, true,
     "Command1", "Command2", "Command3", "Tavelo/bgsound.html", "Text1", "-1"},
    {"Appletfrm", "appletmnu", "Applet Wizard", Unloads, Unloads, false,
     "Command2", "Command3", "Command4", "Tavelo/Applet.html", "Text2", "300"},
    {"FrameSetOnlyWiz", "framn2", "FrameSet", Hides, Unloads, false,
     "Command1", "Command2", "Command3", "Tavelo/Frames.html", "Text1(1)", "80"},
    {"FrameSourceWiz", "framn3", "Frame Source Item", Hides, Unloads, false,
     "OK", "Command2", "Command3", "Tavelo/Frames.html", "Text4", "1"},
    {"DynaImageFrm", "avimnu", "Dynamic Inline Image", Hides, Unloads, true,
     "Command3", "Command4", "Command5", "Tavelo/Images.html", "Text3", "-1"},
    {"Tabsetfrm", "tabsetmnu", "TAB Set", Hides, Hides, false,
     "Command1", "Command2", nullptr, nullptr, "Text1(0)", "tab-1"},
    {"TabTofrm", "tabtomnu", "Tab To", Hides, Unloads, false,
     "Command1", "Command2", nullptr, nullptr, "Text1", "tab-1"},
    {"FigWiz", "figmnu", "Figure Wizard", Hides, Unloads, false,
     "Command4", "Command5", "Command6", "Tavelo/Figures.html", "Text7", ""},
    {"DocTypefrm", "doctypemnu", "DocType", Unloads, Unloads, true,
     "Command1", "Command2", nullptr, nullptr, "Combo1", ""},
    {"HyperAnchorfrm", "hyperanchormnu", "Hyper Anchor", Hides, Unloads, false,
     "Command1", "Command2", "Command3", "Tavelo/Hyper.html", "Text1", ""},
    {"HyperLinkTxtfrm", "Hyperlinkmnu", " Create HyperLink", Hides, Unloads, false,
     "Command2", "Command3", "Command4", "Tavelo/Hyper.html", "Text4", ""},
    {"ImageWiz", "Imagemnu", "ImageWiz", Hides, Unloads, false,
     "Command3", "Command4", "Command5", "Tavelo/Images.html", "Text3", ""},
    {"ClientAreaMapfrm", "cliaremap", "Manual Client Area Map", Hides, Unloads, false,
     "Command2", "Command3", "Command4", "Tavelo/ImageMap.html", "Text3(0)", ""},
};
// clang-format on

void addWizardRows()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kWizards)); ++i)
        QTest::newRow(kWizards[i].form) << i;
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

class TestWizardLifecycle : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        resetMarkupViewSetting();
        storeHelpSiteBase(QString());
        QFile::remove(ExternalPrograms::settingsFilePath(ProgramSetting::Browser));
    }

    // The program's one list holds every wizard of the table, and the
    // markup menus open each of them from its own item, none from two.
    void theListOfWizardsAndTheItemsThatOpenThem()
    {
        QStringList listed;
        for (const WizardKind &kind : allWizards())
            listed << QLatin1String(kind.traits.formName);
        QStringList expected;
        for (const WizardRow &r : kWizards)
            expected << QLatin1String(r.form);
        QCOMPARE(listed, expected);

        QStringList items;
        for (const MarkupEntry &entry : markupEntries()) {
            if (entry.kind != MarkupKind::OpensWizard)
                continue;
            items << QLatin1String(entry.objectName);
            QVERIFY2(listed.contains(QLatin1String(entry.form)), entry.objectName);
            const auto row = std::find_if(std::begin(kWizards), std::end(kWizards),
                                          [&](const WizardRow &r) {
                                              return QLatin1String(r.form) == entry.form;
                                          });
            QCOMPARE(QLatin1String(row->menuItem), QLatin1String(entry.objectName));
        }
        QCOMPARE(items.size(), expected.size());
    }

    void opensAsItsOwnWindow_data() { addWizardRows(); }

    void opensAsItsOwnWindow()
    {
        QFETCH(int, index);
        const WizardRow &r = kWizards[index];
        WizardFixture f;
        WizardDialog *dialog = f.open(r.form);
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->isModal());
        QVERIFY(dialog->isWindow());
        QCOMPARE(dialog->objectName(), QString(r.form));
        QCOMPARE(dialog->windowTitle(), QString(r.caption));
        QCOMPARE(bool(dialog->windowFlags() & Qt::WindowCloseButtonHint), r.closeBox);
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void captionAndControlsInSight_data() { addWizardRows(); }

    // The window is wide enough for the title bar to show its caption
    // whole, in the title font (bold, as window managers often draw it)
    // beside the window icon and three title-bar buttons; every caption
    // fits its button, every list shows all its entries or scrolls, and
    // every other control (a label too) but a colour swatch and a
    // multi-line box, which scrolls, has at least its minimum size.
    void captionAndControlsInSight()
    {
        QFETCH(int, index);
        const WizardRow &r = kWizards[index];
        WizardFixture f;
        f.context.addDocument("/home/ann/site/a.htm");
        WizardDialog *dialog = f.open(r.form);
        QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        title.setBold(true);
        const int bar = dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog);
        QVERIFY2(dialog->width() >= QFontMetrics(title).horizontalAdvance(r.caption) + 4 * bar,
                 qPrintable(QString::number(dialog->width())));
        for (QWidget *w : dialog->findChildren<QWidget *>()) {
            if (!w->isVisibleTo(dialog) || w->objectName().isEmpty())
                continue;
            if (auto *button = qobject_cast<QAbstractButton *>(w))
                QVERIFY2(button->width() > button->fontMetrics().horizontalAdvance(button->text()),
                         qPrintable(w->objectName()));
            else if (auto *list = qobject_cast<QListWidget *>(w))
                for (int i = 0; i < list->count(); ++i)
                    QVERIFY2(list->viewport()->rect().contains(list->visualItemRect(list->item(i)))
                                 || list->verticalScrollBar()->isVisible(),
                             qPrintable(w->objectName()));
            else if (!(qobject_cast<QLineEdit *>(w) && w->focusPolicy() == Qt::NoFocus)
                     && !qobject_cast<QPlainTextEdit *>(w))
                QVERIFY2(w->width() >= w->minimumSizeHint().width()
                             && w->height() >= w->minimumSizeHint().height(),
                         qPrintable(w->objectName()));
        }
        QVERIFY(dialog->width() <= 1366 && dialog->height() <= 768);
    }

    void reopenedStandsWhereItStood_data() { addWizardRows(); }

    // Hidden by OK (or by Cancel, where OK unloads it) and opened again, the
    // dialog stands where it stood: where it first came up, and where the
    // window system (a user dragging it) has put it since.
    void reopenedStandsWhereItStood()
    {
        QFETCH(int, index);
        const WizardRow &r = kWizards[index];
        const char *hides = r.afterOk == Hides ? r.ok : r.afterCancel == Hides ? r.cancel : nullptr;
        if (!hides)
            QSKIP("OK and Cancel unload it: every opening is a new dialog");
        WizardFixture f;
        f.context.addDocument("/home/ann/site/a.htm");
        WizardDialog *dialog = f.open(r.form);
        const QPoint first = dialog->pos();
        press(dialog, hides);
        QCOMPARE(f.open(r.form), dialog);
        QCOMPARE(dialog->pos(), first);

        dialog->windowHandle()->setFramePosition(QPoint(40, 50));
        QTRY_COMPARE(dialog->pos(), QPoint(40, 50));
        press(dialog, hides);
        f.open(r.form);
        QCOMPARE(dialog->pos(), QPoint(40, 50));
    }

    void afterOkAndCancel_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("byOk");
        for (int i = 0; i < int(std::size(kWizards)); ++i) {
            QTest::addRow("%s OK", kWizards[i].form) << i << true;
            QTest::addRow("%s Cancel", kWizards[i].form) << i << false;
        }
    }

    // Hidden keeps every field; unloaded starts again from the design
    // values with its lists filled once. Both make the closing step; an
    // unloaded dialog is deleted only later.
    void afterOkAndCancel()
    {
        QFETCH(int, index);
        QFETCH(bool, byOk);
        const WizardRow &r = kWizards[index];
        WizardFixture f;
        f.context.addDocument("/home/ann/site/a.htm", "text");
        QPointer<WizardDialog> dialog = f.open(r.form);
        QVERIFY(dialog);
        const QList<int> fresh = listSizes(dialog);
        // The focus on the field first: a combo box it leaves may grow its
        // list (the hyperlink wizard's do).
        control<QWidget>(dialog, r.field ? r.field : "List1")->setFocus();
        const QList<int> kept = listSizes(dialog);
        QCOMPARE(fieldValue(dialog, r), QString(r.design));
        changeField(dialog, r);
        QCOMPARE(fieldValue(dialog, r), changedValue(r));

        const int steps = f.context.wizardSteps;
        press(dialog, byOk ? r.ok : r.cancel);
        QCOMPARE(f.context.wizardSteps, steps + 1);
        QVERIFY(dialog);
        QVERIFY(!dialog->isVisible());
        const bool hidden = (byOk ? r.afterOk : r.afterCancel) == Hides;
        QCOMPARE(loadedWizard(r.form), hidden ? dialog.data() : nullptr);
        processDeferredDeletes();
        QCOMPARE(dialog.isNull(), !hidden);

        WizardDialog *again = f.open(r.form);
        if (hidden) {
            QCOMPARE(again, dialog.data());
            QCOMPARE(fieldValue(again, r), changedValue(r));
        } else {
            QCOMPARE(fieldValue(again, r), QString(r.design));
        }
        QCOMPARE(listSizes(again), hidden ? kept : fresh);
        if (!byOk)
            QCOMPARE(f.context.document(0)->text(), QString("text"));
    }

    // The close box unloads without inserting and without the closing
    // step; a dialog without one takes a close from the window system as
    // Cancel.
    void closeFromTheTitleBar_data() { addWizardRows(); }

    void closeFromTheTitleBar()
    {
        QFETCH(int, index);
        const WizardRow &r = kWizards[index];
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/site/a.htm", "text");
        QPointer<WizardDialog> dialog = f.open(r.form);
        changeField(dialog, r);
        const int steps = f.context.wizardSteps;
        dialog->close();
        QVERIFY(!dialog->isVisible());
        const bool unloaded = r.closeBox || r.afterCancel == Unloads;
        QCOMPARE(loadedWizard(r.form), unloaded ? nullptr : dialog.data());
        QCOMPARE(f.context.wizardSteps, r.closeBox ? steps : steps + 1);
        QCOMPARE(f.context.document(doc)->text(), QString("text"));
        processDeferredDeletes();
        QCOMPARE(dialog.isNull(), unloaded);
        QCOMPARE(fieldValue(f.open(r.form), r), unloaded ? QString(r.design) : changedValue(r));
    }

    void okWithNoDocumentInsertsNothing_data() { addWizardRows(); }

    void okWithNoDocumentInsertsNothing()
    {
        QFETCH(int, index);
        const WizardRow &r = kWizards[index];
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/site/a.htm", "kept");
        QPointer<WizardDialog> dialog = f.open(r.form);
        f.context.activate(-1);
        if (!r.field)
            pick(list(dialog, "List1"), "VBScript");
        press(dialog, r.ok);
        QVERIFY(!dialog->isVisible());
        QCOMPARE(loadedWizard(r.form), r.afterOk == Hides ? dialog.data() : nullptr);
        processDeferredDeletes();
        QCOMPARE(dialog.isNull(), r.afterOk == Unloads);
        QCOMPARE(f.context.document(doc)->text(), QString("kept"));
        QVERIFY(!f.context.document(doc)->canUndo());
        QVERIFY(f.context.scripted.messageRequests.isEmpty());
    }

    void markupViewShowsWhatOkInserts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("changed");
        for (int i = 0; i < int(std::size(kWizards)); ++i) {
            QTest::addRow("%s at design", kWizards[i].form) << i << false;
            QTest::addRow("%s every control changed", kWizards[i].form) << i << true;
        }
    }

    // Below its controls the wizard shows exactly what OK then puts in the
    // place of the selected lines of a page with LF line breaks, as it
    // opens and with every control changed; the dialog keeps its size
    // whatever the view shows.
    void markupViewShowsWhatOkInserts()
    {
        QFETCH(int, index);
        QFETCH(bool, changed);
        const WizardRow &r = kWizards[index];
        WizardFixture f;
        const int doc = f.context.addDocument("/home/ann/site/a.htm", "start\none\ntwo\nend");
        TextBox *page = f.context.document(doc);
        page->setLineBreak("\n");
        page->select(6, 7);
        WizardDialog *dialog = f.open(r.form);
        const QSize size = dialog->size();
        if (changed)
            changeEveryControl(dialog);
        QString shown = shownMarkup(dialog);
        QCOMPARE(dialog->size(), size);

        press(dialog, r.ok);
        if (changed && QLatin1String(r.form) == QLatin1String("BHeadingsfrm")) {
            // The levels typed, "17" to "67", do not stand: OK says so,
            // leaves the page alone and the levels at their row numbers,
            // which the view shows and OK then writes.
            QCOMPARE(f.context.scripted.messageTexts(),
                     QStringList{" Value must be between 1 and 6"});
            QVERIFY(dialog->isVisible());
            QCOMPARE(page->text(), QString("start\none\ntwo\nend"));
            shown = shownMarkup(dialog);
            press(dialog, r.ok);
        }
        const QString text = page->text();
        if (shown.isEmpty()) {
            // Markup with nothing in it (no heading ticked, say): the page
            // stays as it was, and the view says so.
            QCOMPARE(markupCaption(dialog), QString("Nothing to insert"));
            QCOMPARE(text, QString("start\none\ntwo\nend"));
            return;
        }
        QVERIFY2(text.startsWith("start\n") && text.endsWith("\nend"), qPrintable(text));
        QCOMPARE(shown, text.mid(6, text.size() - 6 - 4));
    }

    void theSwitchHidesTheViewAndIsKept_data() { addWizardRows(); }

    // Switched off, the view goes and the dialog shrinks by it; the next
    // run opens it so, a fixed-size one with that very size. Switched on
    // and off again, it takes the same sizes again.
    void theSwitchHidesTheViewAndIsKept()
    {
        QFETCH(int, index);
        const WizardRow &r = kWizards[index];
        WizardFixture f;
        f.context.addDocument("/home/ann/site/a.htm", "text");
        WizardDialog *dialog = f.open(r.form);
        auto *view = control<QWidget>(dialog, "txtMarkup");
        QVERIFY(view->isVisible());
        const QSize withView = dialog->size();
        press(dialog, "chkShowMarkup");
        QVERIFY(!view->isVisible());
        QTRY_VERIFY(dialog->height() < withView.height());
        const QSize without = dialog->size();

        {
            WizardFixture nextRun;
            nextRun.context.addDocument("/home/ann/site/a.htm", "text");
            WizardDialog *fresh = nextRun.open(r.form);
            QVERIFY(!check(fresh, "chkShowMarkup")->isChecked());
            QVERIFY(!control<QWidget>(fresh, "txtMarkup")->isVisible());
            if (fresh->layout()->sizeConstraint() == QLayout::SetFixedSize)
                QCOMPARE(fresh->size(), without);
        }

        press(dialog, "chkShowMarkup");
        QVERIFY(view->isVisible());
        QTRY_COMPARE(dialog->size(), withView);
        press(dialog, "chkShowMarkup");
        QTRY_COMPARE(dialog->size(), without);
    }

    void helpShowsTheWizardsPage_data() { addWizardRows(); }

    void helpShowsTheWizardsPage()
    {
        QFETCH(int, index);
        const WizardRow &r = kWizards[index];
        if (r.page) {
            // The page is one of those the program ships.
            const QString shipped = ExternalPrograms::defaultHelpSiteBase() + r.page;
            QVERIFY2(QFileInfo(QUrl(shipped).toLocalFile()).isFile(), qPrintable(shipped));
        }
        storeHelpSiteBase("https://help.example/");
        WizardFixture f;
        setProgram(f.context, ProgramSetting::Browser, "/usr/bin/browser");
        WizardDialog *dialog = f.open(r.form);

        QStringList helpButtons;
        for (const QPushButton *b : dialog->findChildren<QPushButton *>()) {
            if (b->text() == "Help")
                helpButtons << b->objectName();
        }
        QCOMPARE(helpButtons, r.help ? QStringList{r.help} : QStringList());
        if (!r.help)
            return;
        const int steps = f.context.wizardSteps;
        press(dialog, r.help);
        QCOMPARE(f.context.wizardSteps, steps + 1);
        QCOMPARE(f.context.scripted.starts.size(), 1);
        QCOMPARE(f.context.scripted.starts.constFirst().program, QString("/usr/bin/browser"));
        QCOMPARE(f.context.scripted.starts.constFirst().arguments,
                 QStringList{"https://help.example/" + QString(r.page)});
        QVERIFY(dialog->isVisible());
    }
};

TAVELO_TEST_MAIN(TestWizardLifecycle)
#include "test_wizardlifecycle.moc"
