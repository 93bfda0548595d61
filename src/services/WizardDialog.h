#pragma once

#include "services/ToolWindow.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

struct Markup;
class Workspace;

// What distinguishes one kind of wizard dialog from another in the shared
// pattern: its form name, caption, what OK and Cancel do to it afterwards,
// its help page and whether it has a close box.
struct WizardTraits {
    enum class After { Hide, Unload };

    QString formName;           // objectName of the dialog, e.g. "TableWiz"
    QString caption;            // window title, exactly as shown
    After afterOk = After::Hide;
    After afterCancel = After::Unload;
    QString helpPage;           // below the help site base; empty: no Help
    bool hasControlBox = false; // a close box that unloads it
};

// The 26 wizard dialogs of the program, in menu order.
const QList<WizardTraits> &wizardCatalog();
// The catalogue entry of a form, or null when it has none.
const WizardTraits *findWizardTraits(const QString &formName);

// The base of every wizard dialog: a modeless top-level dialog holding
// its field values for as long as it stays loaded.
//
// A wizard is three pieces:
//  - a plain struct of its field values and a pure function that turns
//    them into its Markup, in a widget-free file under wizards/builders/;
//  - the dialog, a subclass of this: it creates its controls (see
//    services/WizardControls.h) with the values they show at design and
//    lays them out, its OK, Cancel and Help buttons on ok(), cancel() and
//    help() (see wizards/WizardLayout.h), fills its lists in onLoad(),
//    reads its controls into the struct and returns the builder's markup
//    from buildMarkup();
//  - one line in registerWizards() (wizards/Wizards.cpp).
// OK inserts that markup into the document active at that moment (nothing
// when none is open), makes the wizard-closing step and hides or unloads
// the dialog as its catalogue entry says.
//
// Unloading destroys the dialog, so the next opening starts from the
// design values with its lists filled afresh; hiding keeps every field.
// Esc runs cancel(); the close box (only with a control box) unloads
// without inserting. A dialog without a control box has no close button.
class WizardDialog : public ToolWindow {
    Q_OBJECT

public:
    // The traits of formName's catalogue entry; a form the catalogue does
    // not hold is a programming error and ends the program.
    WizardDialog(Workspace &workspace, const QString &formName, QWidget *parent = nullptr);

    Workspace &workspace() const { return workspace_; }

    // Once, right after creation: the wizard-opening step and onLoad().
    void load();

public slots:
    // Inserts buildMarkup() into the document active now, makes the
    // closing step, then hides or unloads.
    void ok();
    // The closing step, then hides or unloads; nothing is inserted.
    void cancel();
    // The closing step and the wizard's help page; the dialog stays.
    void help();

protected:
    // Fills the lists; runs once per loading, right after the
    // wizard-opening step (or right before it, see below).
    virtual void onLoad() {}
    // For a dialog whose Load fills its lists before the wizard-opening
    // step; called from its constructor.
    void fillListsBeforeOpeningStep() { listsBeforeOpeningStep_ = true; }
    // The markup of the fields as they stand: the builder applied to the
    // struct read from the controls.
    virtual Markup buildMarkup() = 0;
    // Preview/Edit: the closing step, then the graphic editor on the path;
    // the dialog stays.
    void editGraphic(const QString &path);

    void reject() override;
    bool closeWindow() override;

private:
    WizardDialog(Workspace &workspace, const WizardTraits &traits, QWidget *parent);
    void finish(WizardTraits::After after);

    Workspace &workspace_;
    const WizardTraits traits_;
    bool listsBeforeOpeningStep_ = false;
};

// Opens wizard dialogs by form name, at most one of each kind: a hidden
// one is shown again as it was left (its Load does not run again), a
// visible one comes to the front, and otherwise a new one is created and
// loaded.
class WizardHost {
public:
    using Factory = std::function<WizardDialog *(Workspace &workspace, QWidget *parent)>;

    // Dialogs are created as top-level windows over dialogParent.
    explicit WizardHost(Workspace &workspace, QWidget *dialogParent = nullptr);
    ~WizardHost();
    WizardHost(const WizardHost &) = delete;
    WizardHost &operator=(const WizardHost &) = delete;

    // A form the catalogue does not hold is a programming error and ends
    // the program.
    void registerWizard(const QString &formName, Factory factory);
    // A dialog class names its form in kFormName and is made with
    // (Workspace &, QWidget *parent).
    template <class Dialog>
    void registerWizard()
    {
        registerWizard(QLatin1String(Dialog::kFormName),
                       [](Workspace &workspace, QWidget *parent) -> WizardDialog * {
                           return new Dialog(workspace, parent);
                       });
    }

    bool has(const QString &formName) const;

    // Shows the wizard; null when no such kind is registered.
    WizardDialog *open(const QString &formName);
    // The loaded dialog of that kind, hidden or visible, or null.
    WizardDialog *loaded(const QString &formName) const;

private:
    Workspace &workspace_;
    QPointer<QWidget> dialogParent_;
    QHash<QString, Factory> factories_;
    QHash<QString, QPointer<WizardDialog>> dialogs_;
};
