#pragma once

#include "markup/Markup.h"
#include "services/SingleWindow.h"
#include "wizards/base/ModelessDialog.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class DialogContext;
class MarkupView;
class QCheckBox;
class QLineEdit;
class TextBox;

// What distinguishes one kind of wizard dialog from another in the shared
// pattern. Each dialog class states its own as kTraits.
struct WizardTraits {
    // What OK and Cancel do to the dialog afterwards.
    enum After { Hide, Unload };

    const char *formName;       // objectName of the dialog, e.g. "TableWiz"
    const char *caption;        // window title, exactly as shown
    After afterOk;
    After afterCancel;
    const char *helpPage;       // below the help site base; null: no Help
    bool hasControlBox = false; // a close box that unloads it
};

// The base of every wizard dialog: a modeless top-level dialog holding
// its field values for as long as it stays loaded.
//
// A wizard is three pieces:
//  - a plain struct of its field values, whose defaults are the values
//    the dialog shows at design, and a pure function that turns them into
//    its Markup, in a widget-free file under wizards/builders/;
//  - the dialog, a FieldsWizard of the two: it states its kTraits, creates
//    and lays out its controls (see wizards/base/Controls.h) with its OK,
//    Cancel and Help buttons on ok(), cancel() and help(), fills its lists
//    in onLoad(), reads its controls into the struct (fields()) and shows
//    a struct in them (showFields());
//  - one line in allWizards() (wizards/Wizards.cpp).
// OK inserts that markup into the document active at that moment (nothing
// when none is open), makes the wizard-closing step and hides or unloads
// the dialog as its traits say.
//
// Below its controls every wizard shows, read-only, the text OK would
// insert into the document active now, around the selection it would
// wrap (see MarkupView): the same markup through the same rule as OK
// (insertedText), worked out again after every change of a control, of
// the active document or of its selection, and whenever the dialog is
// shown.
//
// Unloading destroys the dialog, so the next opening starts from the
// design values with its lists filled afresh; hiding keeps every field.
// Enter on a command button that has the focus presses that button;
// anywhere else it presses OK, the default button, but in a multi-line
// box, which keeps it for a new line. Esc runs cancel(); the close box
// (only with a control box) unloads without inserting. A dialog without a
// control box has no close button.
class WizardDialog : public ModelessDialog {
    Q_OBJECT

public:
    WizardDialog(DialogContext &context, const WizardTraits &traits, QWidget *parent);

    // Once, right after creation: the design values, then the
    // wizard-opening step and onLoad(); then the markup view goes below the
    // controls, at the end of the dialog's layout (a QBoxLayout), and its
    // switch beside OK. The dialog opens with the focus on its first Tab
    // stop, or in its first text box when that stop is a check box, unless
    // its constructor gave a control the focus; it is wide enough for its
    // caption.
    void load();

    void setVisible(bool visible) override;

public slots:
    // Inserts the markup of the fields into the document active now, makes
    // the closing step, then hides or unloads.
    void ok();
    // The closing step, then hides or unloads; nothing is inserted.
    void cancel();
    // The closing step and the wizard's help page; the dialog stays.
    void help();

protected:
    DialogContext &context() const { return context_; }

    // Fills the lists; runs once per loading, right after the
    // wizard-opening step (or right before it, see below).
    virtual void onLoad() {}
    // For a dialog whose Load fills its lists before the wizard-opening
    // step; called from its constructor.
    void fillListsBeforeOpeningStep() { listsBeforeOpeningStep_ = true; }
    // Preview/Edit: the closing step, then the graphic editor on the path;
    // the dialog stays.
    void editGraphic(const QString &path);
    // Create Map: the closing step, then the image-map editor; the dialog
    // stays.
    void startMapEditor();

    void reject() override;
    bool closeWindow() override;

private:
    // The fields' design values into the controls.
    virtual void showDesignValues() = 0;
    // The markup of the fields as they stand.
    virtual Markup buildMarkup() const = 0;

    void finish(WizardTraits::After after);
    void focusFirstTextBox();
    void setUpMarkupView();
    void placeSwitch(QCheckBox *box);
    // The markup view follows the document active now.
    void followActiveEditor();
    // Works the markup view out again once the current event is over.
    void markupChanged();
    void refreshMarkupView();
    // Turns the markup view on or off; the dialog takes the size it needs.
    void switchMarkupView(bool on);

    DialogContext &context_;
    const WizardTraits traits_;
    bool listsBeforeOpeningStep_ = false;
    // The text box focusFirstTextBox() chose, until the first show.
    QPointer<QLineEdit> openingBox_;
    MarkupView *markupView_ = nullptr;
    QTimer markupTimer_;
    // The document whose selection the markup view shows.
    QPointer<TextBox> shownEditor_;
};

// "Fields in, markup out": a wizard whose OK inserts what build makes of
// its Fields. The dialog reads its controls into the struct (fields())
// and shows a struct in its controls (showFields()); it shows Fields{}
// when it is loaded, so the struct's defaults are its design values.
template <class Fields, Markup (*build)(const Fields &)>
class FieldsWizard : public WizardDialog {
public:
    using WizardDialog::WizardDialog;

protected:
    // The fields as the controls hold them.
    virtual Fields fields() const = 0;
    // The fields into the controls.
    virtual void showFields(const Fields &fields) = 0;

private:
    void showDesignValues() final { showFields(Fields{}); }
    Markup buildMarkup() const final { return build(fields()); }
};

// One kind of wizard: its traits and how to make its dialog, a top-level
// window over parent.
struct WizardKind {
    WizardTraits traits;
    WizardDialog *(*make)(DialogContext &context, QWidget *parent);
};

// The kind of a dialog class, which states its kTraits and is made with
// (DialogContext &, QWidget *parent).
template <class Dialog>
WizardKind wizardKind()
{
    return {Dialog::kTraits, [](DialogContext &context, QWidget *parent) -> WizardDialog * {
                return new Dialog(context, parent);
            }};
}

// The wizard dialogs of the program, opened by form name, at most one of
// each kind: a hidden one is shown again as it was left (its Load does not
// run again), a visible one comes to the front, and otherwise a new one is
// created and loaded.
class WizardWindows {
public:
    // Dialogs of these kinds, created as top-level windows over
    // dialogParent.
    WizardWindows(DialogContext &context, const QList<WizardKind> &kinds,
                  QWidget *dialogParent = nullptr);
    ~WizardWindows();
    WizardWindows(const WizardWindows &) = delete;
    WizardWindows &operator=(const WizardWindows &) = delete;

    // Shows the wizard. A form that no kind names is a programming error:
    // a debug build stops on it; otherwise it is reported on the error
    // output and nothing opens (null).
    WizardDialog *open(const QString &formName);

private:
    struct Kind {
        WizardKind kind;
        SingleWindow<WizardDialog> window;
    };

    DialogContext &context_;
    QPointer<QWidget> dialogParent_;
    std::vector<std::unique_ptr<Kind>> kinds_;
};
