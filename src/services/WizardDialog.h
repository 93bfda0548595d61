#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class TextBox;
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
    bool hasCancel = true;      // Esc runs Cancel
};

// The 26 wizard dialogs of the program, in menu order.
const QList<WizardTraits> &wizardCatalog();
// The catalogue entry of a form; a default one named formName when there is
// none.
WizardTraits wizardTraits(const QString &formName);

// The base of every wizard dialog: a modeless top-level dialog holding
// its field values for as long as it stays loaded.
//
// A subclass creates its controls (see services/WizardControls.h) with the
// values they show at design, fills its lists in onLoad(), connects its
// buttons to ok(), cancel() and help(), and builds and inserts its markup
// in buildAndInsert(). The base then makes the wizard-closing step and
// hides or unloads the dialog as its traits say.
//
// Unloading destroys the dialog, so the next opening starts from the
// design values with its lists filled afresh; hiding keeps every field.
// Esc runs cancel(); the close box (only with a control box) unloads
// without inserting. A dialog without a control box has no close button.
class WizardDialog : public QDialog {
    Q_OBJECT

public:
    WizardDialog(Workspace &workspace, const WizardTraits &traits, QWidget *parent = nullptr);

    const WizardTraits &traits() const { return traits_; }
    Workspace &workspace() const { return workspace_; }

    // Once, right after creation: the wizard-opening step and onLoad().
    void load();
    // True from the moment the dialog is unloaded until it is destroyed.
    bool isUnloaded() const { return unloaded_; }

public slots:
    // Builds and inserts into the document active now, makes the closing
    // step, then hides or unloads.
    void ok();
    // The closing step, then hides or unloads; nothing is inserted.
    void cancel();
    // The closing step and the wizard's help page; the dialog stays.
    void help();
    // Hides and destroys the dialog without inserting anything.
    void unload();

signals:
    void unloading(WizardDialog *dialog);

protected:
    // Fills the lists; runs once per loading.
    virtual void onLoad() {}
    // Builds the markup from the fields and inserts it into the editor of
    // the document active when OK is pressed (null when none is open).
    virtual void buildAndInsert(TextBox *activeEditor) = 0;

    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void finish(WizardTraits::After after);

    Workspace &workspace_;
    const WizardTraits traits_;
    bool unloaded_ = false;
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

    void registerWizard(const QString &formName, Factory factory);
    template <class Dialog>
    void registerWizard(const QString &formName)
    {
        registerWizard(formName, [](Workspace &workspace, QWidget *parent) -> WizardDialog * {
            return new Dialog(workspace, parent);
        });
    }

    bool has(const QString &formName) const;
    QStringList formNames() const;

    // Shows the wizard; null when no such kind is registered.
    WizardDialog *open(const QString &formName);
    // The loaded dialog of that kind, hidden or visible, or null.
    WizardDialog *loaded(const QString &formName) const;

private:
    Workspace &workspace_;
    QPointer<QWidget> dialogParent_;
    QHash<QString, Factory> factories_;
    QStringList order_;
    QHash<QString, QPointer<WizardDialog>> dialogs_;
};
