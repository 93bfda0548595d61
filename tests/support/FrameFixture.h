#pragma once

#include "support/ScriptedPrompts.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class Document;
class DocumentWindow;
class FrameToolbar;
class FrameWindow;
class QMdiArea;
class QAction;
class QMenu;
class QWidget;
class TextBox;

// A loaded frame on scripted prompts, with helpers to reach its menus,
// windows and files the way a user does.
class FrameFixture {
public:
    FrameFixture();
    ~FrameFixture();

    // The program settings files exist, so a start asks for no program.
    static void keepProgramsFromAsking();

    ScriptedPrompts prompts;
    std::unique_ptr<FrameWindow> frame;
    QTemporaryDir files;

    // The active document and its window, or null.
    Document *active() const;
    DocumentWindow *activeWindow() const;
    TextBox *editor() const;
    QList<DocumentWindow *> openWindows() const;
    QStringList captions() const;
    // The open window whose Tag is this slot, or null.
    DocumentWindow *window(int slot) const;

    // The frame's parts as the user sees them.
    FrameToolbar *toolbar() const;
    QMdiArea *mdiArea() const;
    // The text of the status bar field of that object name.
    QString statusField(const QString &name) const;

    // The named action of the menu bar as it is shown now.
    QAction *menuItem(const QString &name) const;
    // Triggers the named item, running its menu's aboutToShow first as a
    // user opening the menu would.
    void choose(const QString &name);
    QStringList menuBarTitles() const;

    // A file in the fixture's folder with these bytes.
    QString writeFile(const QString &name, const QByteArray &bytes);
    static QByteArray readFile(const QString &path);
    // The test opens a file through File > Open with the dialog scripted;
    // the active document afterwards.
    Document *open(const QString &path);

    // Sends a key to the focused editor of the active window.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);
};
