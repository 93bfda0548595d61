/*
 * Runs the test executable a second time as a child and follows it through lines on its standard
 * output. The parent side starts the process with a marker argument and environment variables that
 * say what to do, then waits for report lines. On the child side a start-up hook sees those
 * variables and installs an event filter, which prints a line for windows as they show and acts on
 * the frame once. Waiting drops the lines it passes over, so a test must wait for them in the
 * order they are printed.
 */
#include "support/ChildProcess.h"

#include "app/StartUp.h"
#include "edit/TextBox.h"
#include "wizards/base/DialogContext.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

const char *const kRunProgram = "--run-tavelo";

// The menu item of that name in the menus under the bar, or null.
QAction *menuItemIn(const QList<QAction *> &actions, const QString &name)
{
    // Searches depth first: an item's own name is compared before its submenu is entered, so of
    // two items with the same name the first in menu order is found.
    for (QAction *action : actions) {
        if (action->objectName() == name)
            return action;
        if (action->menu())
            if (QAction *found = menuItemIn(action->menu()->actions(), name))
                return found;
    }
    return nullptr;
}

// In the child program: reports the windows that show on stdout (see
// ChildProgram), types TAVELO_CHILD_TYPES into the first document and
// then chooses the menu item TAVELO_CHILD_CHOOSES.
class WindowReporter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter sits on the application and so sees events of objects that are not widgets;
        // for those the cast gives null.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() == QEvent::Show && widget && widget->isWindow()) {
            report("shown " + widget->objectName().toUtf8());
            if (widget->isModal())
                report("modal " + widget->windowTitle().toUtf8());
            // The frame may be hidden and shown again; acted_ keeps the typing and choosing to its
            // first show.
            if (widget->objectName() == QLatin1String("frmMDI") && !acted_) {
                acted_ = true;
                // The filter runs before the frame has handled its own show event, so the work
                // waits for the event loop. The frame may be gone by then, which the QPointer
                // tells.
                QPointer<QWidget> frame(widget);
                QTimer::singleShot(0, this, [frame] {
                    if (frame)
                        actOn(frame);
                });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void report(const QByteArray &line)
    {
        // Output to a pipe is buffered in blocks, so without the flush the parent could wait for a
        // line that is already written here.
        std::fputs((line + '\n').constData(), stdout);
        std::fflush(stdout);
    }
    static void actOn(QWidget *frame)
    {
        const QString text = qEnvironmentVariable("TAVELO_CHILD_TYPES");
        if (!text.isEmpty()) {
            auto *context = dynamic_cast<DialogContext *>(frame);
            TextBox *box = context ? context->ActiveEditor() : nullptr;
            // Leaving here skips the menu item too, so neither "typed" nor "chose" is printed and
            // the parent's wait for them gives false.
            if (!box)
                return;
            QTest::keyClicks(box->findChild<QWidget *>(QStringLiteral("editor")), text);
            report("typed");
        }
        const QString item = qEnvironmentVariable("TAVELO_CHILD_CHOOSES");
        if (!item.isEmpty()) {
            auto *bar = frame->findChild<QMenuBar *>();
            QAction *action = bar ? menuItemIn(bar->actions(), item) : nullptr;
            if (!action)
                return;
            // The item's slots run inside this call. If one opens a dialog with exec(), the
            // "shown" and "modal" lines come first and "chose" follows when the dialog has closed.
            action->trigger();
            report("chose");
        }
    }
    bool acted_ = false;
};

void reportWindowsInTheChild()
{
    if (qEnvironmentVariableIsSet("TAVELO_REPORT_WINDOWS"))
        qApp->installEventFilter(new WindowReporter(qApp));
}
// Runs while the application object is being constructed, before a widget can exist, so no window
// is missed. It also runs in the parent test, where the variable check has to keep the filter out.
Q_COREAPP_STARTUP_FUNCTION(reportWindowsInTheChild)

QProcessEnvironment programVariables(const QString &typed, const QString &menuItem)
{
    QProcessEnvironment variables;
    variables.insert(QStringLiteral("TAVELO_REPORT_WINDOWS"), QStringLiteral("1"));
    if (!typed.isEmpty())
        variables.insert(QStringLiteral("TAVELO_CHILD_TYPES"), typed);
    if (!menuItem.isEmpty())
        variables.insert(QStringLiteral("TAVELO_CHILD_CHOOSES"), menuItem);
    return variables;
}

} // namespace

ChildProcess::ChildProcess(const QStringList &arguments, const QProcessEnvironment &variables,
                           const QStringList &launcher)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TAVELO_TEST_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Inserted last, so a caller's variable replaces an inherited one or one of the two set above.
    env.insert(variables);
    process.setProcessEnvironment(env);
    // The child's errors go straight to the parent's own error output; standard output stays
    // readable for waitForLine.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const QString self = QCoreApplication::applicationFilePath();
    if (launcher.isEmpty())
        process.start(self, arguments);
    else
        process.start(launcher.constFirst(), launcher.mid(1) + QStringList{self} + arguments);
}

ChildProcess::~ChildProcess()
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
}

bool ChildProcess::waitForLine(const QByteArray &wanted)
{
    QElapsedTimer clock;
    clock.start();
    // The time is checked between rounds only, so a last wait can run up to a second past the
    // limit.
    while (clock.elapsed() < 30000) {
        while (process.canReadLine())
            if (process.readLine().trimmed() == wanted)
                return true;
        // Checked after the buffered lines are read, so a line printed just before the child ended
        // is still found.
        if (process.state() == QProcess::NotRunning)
            return false;
        process.waitForReadyRead(1000);
    }
    return false;
}

ChildProgram::ChildProgram(const QStringList &arguments, const QString &typed,
                           const QString &menuItem)
    : ChildProcess(QStringList{QLatin1String(kRunProgram)} + arguments,
                   programVariables(typed, menuItem))
{
}

bool isChildProgram(int argc, char **argv)
{
    return argc >= 2 && qstrcmp(argv[1], kRunProgram) == 0;
}

int runChildProgram(int argc, char **argv)
{
    // Drops the test's own name, so the marker takes the program name's place: {test,
    // --run-tavelo, a.txt} with argc 3 becomes {--run-tavelo, a.txt} with argc 2.
    return runTavelo(argc - 1, argv + 1);
}
