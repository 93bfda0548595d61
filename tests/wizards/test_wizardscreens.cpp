// The wizards on a small screen (1024 by 768) at larger fonts: each fits
// it as it is up to 13 points; at 20 points one too large for it scrolls,
// and Tab still shows every control it reaches.

#include "support/TestMain.h"
#include "support/WizardFixture.h"
#include "wizards/Wizards.h"

#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>

using namespace DialogInput;

namespace {

// The application's font at this size while it lives.
class FontSize {
public:
    explicit FontSize(int points) : before_(QApplication::font())
    {
        QFont font = before_;
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    ~FontSize() { QApplication::setFont(before_); }
    FontSize(const FontSize &) = delete;
    FontSize &operator=(const FontSize &) = delete;

private:
    QFont before_;
};

// Whether the window shows the control: all of it, or of one larger than
// the part of the window that scrolls, as much as that part holds but for
// a margin about a line high.
bool isShown(const QWidget *dialog, const QWidget *control)
{
    const int margin = dialog->fontMetrics().height();
    const QRect rect(control->mapTo(dialog, QPoint(0, 0)), control->size());
    QRect room = dialog->rect();
    const auto *area = dialog->findChild<QScrollArea *>();
    if (area && area->widget()->isAncestorOf(control))
        room &= QRect(area->viewport()->mapTo(dialog, QPoint(0, 0)), area->viewport()->size());
    const QRect shown = rect & room;
    return shown.width() >= qMin(rect.width(), room.width() - margin)
           && shown.height() >= qMin(rect.height(), room.height() - margin);
}

void addFormRows()
{
    QTest::addColumn<QString>("form");
    for (const WizardKind &kind : allWizards())
        QTest::newRow(kind.traits.formName) << QString::fromLatin1(kind.traits.formName);
}

} // namespace

class TestWizardScreens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QGuiApplication::primaryScreen()->availableGeometry().size() != QSize(1024, 768))
            QSKIP("These tests need the offscreen platform's screen of 1024 by 768.");
    }

    void eachFitsAsItIsAtTwelveAndThirteenPoints_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("points");
        for (const WizardKind &kind : allWizards()) {
            for (const int points : {12, 13})
                QTest::addRow("%s, %d pt", kind.traits.formName, points)
                    << QString::fromLatin1(kind.traits.formName) << points;
        }
    }

    void eachFitsAsItIsAtTwelveAndThirteenPoints()
    {
        QFETCH(QString, form);
        QFETCH(int, points);
        const FontSize size(points);
        WizardFixture f;
        f.addSavedDocument("site/a.htm", "text");
        WizardDialog *dialog = f.open(form);
        const QRect frame = dialog->frameGeometry();
        QVERIFY2(frame.width() <= 1024 && frame.height() <= 768,
                 qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
        QVERIFY(!dialog->scrolls());
    }

    void atTwentyPointsTabShowsEveryControl_data() { addFormRows(); }

    // Too large for the screen, a wizard scrolls and can be resized; Tab
    // goes round every control, OK and Cancel too, and each is shown as
    // it gets the focus.
    void atTwentyPointsTabShowsEveryControl()
    {
        QFETCH(QString, form);
        const FontSize size(20);
        WizardFixture f;
        f.addSavedDocument("site/a.htm", "text");
        WizardDialog *dialog = f.open(form);
        const QRect frame = dialog->frameGeometry();
        QVERIFY2(frame.width() <= 1024 && frame.height() <= 768,
                 qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
        if (dialog->scrolls())
            QVERIFY(dialog->minimumWidth() < dialog->maximumWidth()
                    && dialog->minimumHeight() < dialog->maximumHeight());

        QWidget *start = QApplication::focusWidget();
        QVERIFY(start && start->window() == dialog);
        QSet<QWidget *> reached;
        QStringList hidden;
        QWidget *control = start;
        do {
            reached.insert(control);
            if (!isShown(dialog, control))
                hidden << control->objectName();
            QTest::keyClick(control, Qt::Key_Tab);
            control = QApplication::focusWidget();
        } while (control && control != start && reached.size() < 100);
        QCOMPARE(control, start);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char(' '))));
        int commands = 0;
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->isDefault() || button->text() == QLatin1String("Cancel")) {
                QVERIFY2(reached.contains(button), qPrintable(button->objectName()));
                ++commands;
            }
        }
        QCOMPARE(commands, 2);
    }
};

// The offscreen platform's screen made 1024 by 768 before the application
// starts.
int main(int argc, char **argv)
{
    TestEnvironment environment;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        const QString config = environment.root() + QStringLiteral("/screen.json");
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly)
            || file.write(R"({"screens": [{"name": "Small", "x": 0, "y": 0,)"
                          R"( "width": 1024, "height": 768}]})")
                   < 0)
            return 1;
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    QApplication app(argc, argv);
    TestWizardScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_wizardscreens.moc"
