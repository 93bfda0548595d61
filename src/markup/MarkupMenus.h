#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QMenu;
class QWidget;

// The six markup menus of a document window (Styles, Head, Body, Special,
// Common, Tools) come from one table: each row is one menu, submenu, item
// or separator, in menu order, and names the menu that holds it.

enum class MarkupKind {
    Submenu,       // a menu holding the rows that name it as their parent
    Separator,
    Wrap,          // InsertMarkup(opening, closing)
    Before,        // InsertMarkup(opening, "")
    OpensWizard,   // shows the wizard dialog `form`
    OpensToolbox,  // shows the script toolbox (`form`), which is no wizard
    Message,       // shows `message`; the document is not changed
    StartQuestion, // the minimum-tags start question
};

struct MarkupEntry {
    const char *objectName;
    const char *caption;  // "&" marks the access key
    const char *shortcut; // portable key text such as "Ctrl+F", or empty
    MarkupKind kind;
    // Markup is written with CR LF; InsertMarkup gives it the document's
    // own line break.
    const char *opening;
    const char *closing;
    const char *form;   // OpensWizard, OpensToolbox: the dialog's form name
    const char *parent; // objectName of the holding menu; null for the six menus
    const char *message = nullptr; // Message: the text shown

    QString openingText() const { return QString::fromLatin1(opening); }
    QString closingText() const { return QString::fromLatin1(closing); }
    QKeySequence keySequence() const;
};

// Every row, in menu order; the six top-level menus are the rows without a
// parent.
const QList<MarkupEntry> &markupEntries();

// What the markup menus need from the document window that shows them.
class MarkupCommands {
public:
    virtual ~MarkupCommands() = default;

    // Inserts through InsertMarkup into the active document.
    virtual void insert(const QString &opening, const QString &closing) = 0;
    // Shows the wizard dialog of this form name.
    virtual void openWizard(const QString &formName) = 0;
    // The script toolbox, a modeless palette that is no wizard.
    virtual void openScriptToolbox() = 0;
    // A plain OK-only message with the program's title.
    virtual void showMessage(const QString &text) = 0;
    // Ins Min Required Tags: the wizard-opening step, then the start question.
    virtual void askMinimumTags() = 0;
};

// Builds the six menus, in order, owned by owner. Every menu, submenu,
// item and separator carries its row's object name (a submenu on its
// QMenu and on its menuAction). Items call commands when triggered, so
// commands must outlive the menus.
QList<QMenu *> buildMarkupMenus(QWidget *owner, MarkupCommands &commands);
