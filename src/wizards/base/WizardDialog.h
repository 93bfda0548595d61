#pragma once

#include "markup/Markup.h"
#include "services/SingleWindow.h"
#include "wizards/base/ModelessDialog.h"
#include "wizards/base/PathPair.h"
#include "wizards/builders/TagFields.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

class DialogContext;
class MarkupView;
class QCheckBox;
class QLineEdit;
class TextBox;
class TrackedSpan;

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
// Edit Tag opens a wizard on a start tag it writes instead (editTag()):
// its fields show what was read from the tag (an address in the relative
// box, "Use Relative" ticked, and in the path box the file it leads to
// from the tag's document), the markup view shows the tag OK will write
// in its place ("The tag becomes:"), and OK replaces just that tag in its
// document, in one undo step, with the caret after it; the attributes the
// wizard has no field for are written back after its own. Controls for
// what the wizard writes beside the start tag (the element's content,
// text in front of it, other elements) are disabled meanwhile. OK writes
// only while the document is open and the tag's text still stands,
// unchanged, where the tag went (edits before it move it); otherwise it
// says so and the dialog stays. After OK or Cancel the
// dialog shows again the fields it held before the edit and is put away:
// hidden, or unloaded when it was not loaded before, so its next plain
// opening is the one it would have had without the edit.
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
    ~WizardDialog() override;

    // Once, right after creation: the design values, then the
    // wizard-opening step and onLoad(); then the markup view goes below the
    // controls, at the end of the dialog's layout (a QBoxLayout), and its
    // switch beside OK. The dialog opens with the focus on its first Tab
    // stop, or in its first text box when that stop is a check box, unless
    // its constructor gave a control the focus; it is wide enough for its
    // caption, and scrolls where its screen is too small for it
    // (fitScreen).
    void load();

    void setVisible(bool visible) override;

    // Edit mode on the start tag `tag` of the editor's text, read into
    // `reading`, whose fields are this dialog's (see WizardKind::edits);
    // shows the read fields. In edit mode already, the dialog turns to
    // this tag instead. `afterEdit`: what OK or Cancel does to the dialog
    // once the edit is over (see above); a dialog in edit mode already
    // keeps the one it was given. A value its controls cannot hold (a list
    // entry it does not offer) is not shown: its attribute is written back
    // as it was, with the attributes the wizard has no field for, until a
    // field of the same name is filled in. False, and the dialog shows
    // what it showed before, when the fields shown would still write
    // another tag than the fields read.
    bool editTag(TextBox *editor, const StartTag &tag, const TagReading &reading,
                 WizardTraits::After afterEdit);
    // Ends edit mode without writing, as Cancel does, but the dialog stays
    // as it is on screen (a plain opening while it edits a tag).
    void leaveTagEdit();

public slots:
    // Inserts the markup of the fields into the document active now, makes
    // the closing step, then hides or unloads; nothing while the fields do
    // not stand (fieldsStand()).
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
    // Preview/Edit: the closing step, then the graphic editor on the pair's
    // path box, in the folder of the document the pair works against; the
    // dialog stays.
    void editGraphic(const PathPair &image);
    // Create Map: the closing step, then the image-map editor; the dialog
    // stays.
    void startMapEditor();

    void reject() override;
    bool closeWindow() override;

    // Before OK writes anything: false when the fields cannot be written
    // as they stand, once the dialog has said why; OK then leaves the
    // dialog as it is.
    virtual bool fieldsStand() { return true; }

    // The controls for what OK writes beside the start tag: the element's
    // content, text in front of the tag, other elements around it. Edit
    // mode disables them, since only the tag is written then.
    virtual QList<QWidget *> controlsBesideTheTag() const { return {}; }

private:
    struct TagEdit;

    // The fields' design values into the controls.
    virtual void showDesignValues() = 0;
    // The markup of the fields as they stand.
    virtual Markup buildMarkup() const = 0;
    // Edit mode: the fields read from a tag (that editsFields()) into the
    // controls; the fields as they stand, as the tag's wizard reads them.
    virtual void showTagFields(const WizardFields &fields) = 0;
    virtual WizardFields tagFields() const = 0;
    // The fields as they stand, kept while the dialog edits a tag, and
    // shown again afterwards.
    virtual void keepPlainFields() = 0;
    virtual void restorePlainFields() = 0;

    // Edit mode: shows the fields read from the tag, each value its
    // controls cannot hold moved to the kept attributes; the reading
    // shown, or nothing when its fields would still write another tag.
    std::optional<TagReading> showReading(const StartTag &tag, TagReading reading);
    // Edit mode: why OK cannot write the tag now (the document closed, the
    // tag changed); empty when it can. Whether the text before the tag
    // still leaves it a tag is read from the text's start each time
    // (Whole, for OK), or only after a change before the tag, the one
    // kind of change that can alter it without touching the tag (for the
    // markup view, at every caret move and keystroke).
    enum class TagCheck { Whole, AfterChangesBefore };
    QString tagProblem(TagCheck check);
    // The tag OK writes; nothing when the fields make no such tag.
    std::optional<QString> rewrittenTag() const;
    // What the view and OK say then.
    QString noTagReason() const;
    // OK in edit mode: the tag replaced, or the reason it cannot be.
    void writeTag();
    // Leaves edit mode: the fields from before it, then hidden or unloaded.
    void endTagEdit();
    // The dialog's path pairs and what each holds, and putting that back.
    using PathPairStates = QList<QPair<QPointer<PathPair>, PathPair::State>>;
    PathPairStates pathPairStates() const;
    static void restorePathPairs(const PathPairStates &states);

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
    // The tag being edited; null outside edit mode.
    std::unique_ptr<TagEdit> edit_;
};

// Whether Fields is one of the alternatives of WizardFields.
template <class Fields, class Variant>
struct IsFieldsAlternative;
template <class Fields, class... Alternatives>
struct IsFieldsAlternative<Fields, std::variant<Alternatives...>>
    : std::disjunction<std::is_same<Fields, Alternatives>...> {};

// "Fields in, markup out": a wizard whose OK inserts what build makes of
// its Fields. The dialog reads its controls into the struct (fields())
// and shows a struct in its controls (showFields()); it shows Fields{}
// when it is loaded, so the struct's defaults are its design values.
//
// A wizard whose Fields are one of WizardFields' alternatives edits the
// start tags read into them (see WizardDialog::editTag).
template <class Fields, Markup (*build)(const Fields &)>
class FieldsWizard : public WizardDialog {
public:
    using WizardDialog::WizardDialog;

    static constexpr bool kEditsTags = IsFieldsAlternative<Fields, WizardFields>::value;

    // Whether the dialog edits the start tags these fields were read from.
    static bool edits(const WizardFields &fields)
    {
        if constexpr (kEditsTags)
            return std::holds_alternative<Fields>(fields);
        else
            return false;
    }

protected:
    // The fields as the controls hold them.
    virtual Fields fields() const = 0;
    // The fields into the controls.
    virtual void showFields(const Fields &fields) = 0;

private:
    void showDesignValues() final { showFields(Fields{}); }
    Markup buildMarkup() const final { return build(fields()); }
    void showTagFields(const WizardFields &fields) final
    {
        if constexpr (kEditsTags)
            showFields(std::get<Fields>(fields));
    }
    WizardFields tagFields() const final
    {
        if constexpr (kEditsTags)
            return fields();
        else
            return {};
    }
    void keepPlainFields() final { plain_ = fields(); }
    void restorePlainFields() final
    {
        if (plain_)
            showFields(*plain_);
        plain_.reset();
    }

    std::optional<Fields> plain_;
};

// One kind of wizard: its traits and how to make its dialog, a top-level
// window over parent.
struct WizardKind {
    WizardTraits traits;
    WizardDialog *(*make)(DialogContext &context, QWidget *parent);
    // Whether its dialog edits the start tags these fields were read from.
    bool (*edits)(const WizardFields &fields);
};

// The kind of a dialog class (a FieldsWizard), which states its kTraits
// and is made with (DialogContext &, QWidget *parent).
template <class Dialog>
WizardKind wizardKind()
{
    return {Dialog::kTraits,
            [](DialogContext &context, QWidget *parent) -> WizardDialog * {
                return new Dialog(context, parent);
            },
            &Dialog::edits};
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

    // Edit Tag: shows the wizard that writes the start tag at the position
    // (the caret) of the editor's text, in edit mode on that tag (see
    // WizardDialog::editTag), whether it was open, hidden or not loaded.
    // The tag is the editor's selection when that is exactly one start
    // tag a wizard writes; else the one the position is inside; else one
    // that starts at it, or else ends at it, as the tag pair marking takes
    // a tag beside the caret. Nothing opens when there is no such tag, or
    // the wizard cannot show all its values.
    enum TagEditing { Editing, NoTag, CannotShow };
    TagEditing editTagAt(TextBox *editor, int position);

private:
    struct Kind {
        WizardKind kind;
        SingleWindow<WizardDialog> window;
    };

    // The kind's dialog, made and loaded when it has none.
    WizardDialog *dialogOf(Kind &kind);
    // Edit Tag on this tag of the editor's text, read so.
    TagEditing editTag(TextBox *editor, const StartTag &tag, const TagReading &reading);

    DialogContext &context_;
    QPointer<QWidget> dialogParent_;
    std::vector<std::unique_ptr<Kind>> kinds_;
};
