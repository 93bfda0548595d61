#pragma once

#include "edit/Document.h"

#include <QList>
#include <QWidget>

class DocumentCommands;
class ExternalPrograms;
class MarkupCommands;
class Options;
class QAction;
class QMdiSubWindow;
class QMenu;
class RecentFileEntries;
class TextBox;
class WindowArrangement;

// A document window `frmNotePad`: it shows one document in its text box
// `Text1`, and holds the menu bar that the frame shows while the window is
// active. Its slot in the document table is its Tag. The title shows the
// document's caption and modified mark; what the menus do beyond the window
// goes to the commands, the markup commands, the window arrangement and the
// external programs it is given; its Options menu shows the user's options.
class DocumentWindow : public QWidget {
    Q_OBJECT

public:
    DocumentWindow(int slot, DocumentCommands &commands, MarkupCommands &markup,
                   WindowArrangement &windows, ExternalPrograms &programs, Options &options);

    int slot() const { return slot_; }
    QString Tag() const { return QString::number(slot_); }

    Document &document() { return document_; }
    TextBox *Text1() const { return text_; }

    const QList<QMenu *> &menus() const { return menus_; }
    RecentFileEntries *recentEntries() const { return recent_; }
    QMdiSubWindow *subWindow() const;

    // Closes the window; its close question may cancel.
    bool closeWindow();
    // Closes without the question (the frame has asked already).
    void closeWithoutQuestion();

signals:
    // The window has closed (its Unload); it is destroyed once control
    // returns to the event loop.
    void closed(DocumentWindow *window);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void showCaption();
    void buildMenus(MarkupCommands &markup);
    QMenu *buildFileMenu();
    QMenu *buildEditMenu();
    QMenu *buildRunMenu();
    QMenu *buildWindowMenu();
    // The open documents after `start` in the menu, when shown.
    void fillWindowList(QMenu *menu, QAction *start, bool shown);

    DocumentCommands &commands_;
    WindowArrangement &windows_;
    ExternalPrograms &programs_;
    Options &options_;
    const int slot_;
    TextBox *text_;
    Document document_;
    bool askOnClose_ = true;
    QList<QMenu *> menus_;
    RecentFileEntries *recent_ = nullptr;
    QAction *windowListStart_ = nullptr;
};
