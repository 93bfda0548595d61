/*
 * Starts a real frame window on scripted prompts and drives it through its own menus and key
 * events. Lookups go to the frame afresh on each call, so they follow whatever window is active at
 * that moment. Actions run synchronously, so any prompt they raise needs its answer queued
 * beforehand, as open() does. Most failures are reported with qFail, which marks the test failed
 * but does not by itself leave the helper.
 */
#include "support/FrameFixture.h"

#include "app/DocumentWindow.h"
#include "app/FrameToolbar.h"
#include "app/FrameWindow.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "services/ExternalPrograms.h"
#include "support/FileBytes.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

void FrameFixture::keepProgramsFromAsking()
{
    // Settings files that exist (empty) keep the start from asking for
    // the four programs.
    for (ProgramSetting setting : {ProgramSetting::Browser, ProgramSetting::GraphicEditor,
                                   ProgramSetting::MapEditor, ProgramSetting::UserProgram}) {
        // The exists test comes first because opening with WriteOnly would empty a file that
        // already holds a setting.
        QFile file(ExternalPrograms::settingsFilePath(setting));
        if (!file.exists() && !file.open(QIODevice::WriteOnly))
            QTest::qFail("could not write a settings file", __FILE__, __LINE__);
    }
}

FrameFixture::FrameFixture()
{
    // This precedes load() so that the settings files are in place when the frame starts.
    keepProgramsFromAsking();
    frame = std::make_unique<FrameWindow>(prompts);
    frame->load();
    frame->activateWindow();
    if (!QTest::qWaitForWindowActive(frame.get()))
        QTest::qFail("frame did not become active", __FILE__, __LINE__);
}

FrameFixture::~FrameFixture()
{
    // Leave without questions: the test has checked what it needed.
    prompts.allowUnscriptedMessages = true;
    // Members go in reverse order of declaration, which would remove the temporary folder before
    // the frame. Resetting here closes the frame while its files and prompts still exist.
    frame.reset();
}

Document *FrameFixture::active() const
{
    DocumentWindow *window = frame->activeWindow();
    return window ? &window->document() : nullptr;
}

DocumentWindow *FrameFixture::activeWindow() const
{
    return frame->activeWindow();
}

TextBox *FrameFixture::editor() const
{
    return frame->ActiveEditor();
}

QList<DocumentWindow *> FrameFixture::openWindows() const
{
    QList<DocumentWindow *> windows;
    for (DocumentWindow *window : frame->openWindows())
        windows << window;
    return windows;
}

DocumentWindow *FrameFixture::window(int slot) const
{
    for (DocumentWindow *window : frame->openWindows())
        if (window->slot() == slot)
            return window;
    return nullptr;
}

FrameToolbar *FrameFixture::toolbar() const
{
    return frame->findChild<FrameToolbar *>();
}

QMdiArea *FrameFixture::mdiArea() const
{
    return frame->findChild<QMdiArea *>();
}

QString FrameFixture::statusField(const QString &name) const
{
    auto *label = frame->findChild<QLabel *>(name);
    if (!label) {
        QTest::qFail(qPrintable(QStringLiteral("no status field %1").arg(name)), __FILE__, __LINE__);
        // qFail returns to its caller, so without this the null label would be used below.
        return QString();
    }
    return label->text();
}

QStringList FrameFixture::captions() const
{
    QStringList result;
    for (DocumentWindow *window : openWindows())
        result << window->document().caption();
    return result;
}

namespace {
// Searches depth first and returns the first action of that name. On success owner is the menu
// that directly holds the action, not the top one; on failure it is left as it was. An action that
// opens a submenu is matched by its own name before the submenu is searched.
QAction *findIn(QMenu *menu, const QString &name, QMenu **owner)
{
    for (QAction *action : menu->actions()) {
        if (action->objectName() == name) {
            *owner = menu;
            return action;
        }
        if (action->menu())
            if (QAction *found = findIn(action->menu(), name, owner))
                return found;
    }
    return nullptr;
}
} // namespace

QAction *FrameFixture::menuItem(const QString &name) const
{
    // Titles on the menu bar itself match here too, unlike in choose(). No aboutToShow is emitted,
    // so the action's state is as the last update left it.
    for (QAction *top : frame->menuBar()->actions()) {
        if (top->objectName() == name)
            return top;
        QMenu *owner = nullptr;
        if (top->menu())
            if (QAction *found = findIn(top->menu(), name, &owner))
                return found;
    }
    return nullptr;
}

void FrameFixture::choose(const QString &name)
{
    for (QAction *top : frame->menuBar()->actions()) {
        QMenu *owner = nullptr;
        // The lookup comes before the signals, so the item must already be in the menu and must
        // outlive the aboutToShow handlers.
        QAction *found = top->menu() ? findIn(top->menu(), name, &owner) : nullptr;
        if (!found)
            continue;
        // An item directly in a top menu gets one signal; one in a submenu gets the top menu's
        // first and then its owner's.
        emit top->menu()->aboutToShow();
        if (owner != top->menu())
            emit owner->aboutToShow();
        // Checked only after the signals, since their handlers may enable, disable or hide items.
        if (!found->isEnabled() || !found->isVisible())
            QTest::qFail(qPrintable(QStringLiteral("menu item %1 is not available").arg(name)),
                         __FILE__, __LINE__);
        found->trigger();
        return;
    }
    QTest::qFail(qPrintable(QStringLiteral("no menu item %1").arg(name)), __FILE__, __LINE__);
}

QStringList FrameFixture::menuBarTitles() const
{
    QStringList titles;
    for (QAction *action : frame->menuBar()->actions())
        titles << action->text();
    return titles;
}

QString FrameFixture::writeFile(const QString &name, const QByteArray &bytes)
{
    return writeFileIn(files, name, bytes);
}

QByteArray FrameFixture::readFile(const QString &path)
{
    return readBytes(path);
}

Document *FrameFixture::open(const QString &path)
{
    // The answer is queued first because the dialog is asked for while choose() is still running.
    prompts.answerFile(path);
    choose(QStringLiteral("mnuFOpen"));
    return active();
}

void FrameFixture::key(int key, Qt::KeyboardModifiers modifiers)
{
    // The TextBox is a container; the keys must go to its child named "editor".
    QWidget *target = editor() ? editor()->findChild<QWidget *>(QStringLiteral("editor")) : nullptr;
    if (!target) {
        QTest::qFail("no editor for keys", __FILE__, __LINE__);
        return;
    }
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void FrameFixture::type(const QString &text)
{
    // Unlike key(), this leaves the focus where it is and does nothing when there is no editor.
    QWidget *target = editor() ? editor()->findChild<QWidget *>(QStringLiteral("editor")) : nullptr;
    if (target)
        QTest::keyClicks(target, text);
}
