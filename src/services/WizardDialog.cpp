/*
 * Holds the catalogue of wizard kinds, the behaviour their dialogs share and the host that opens
 * them by form name. WizardHost::open() reuses a dialog that is still loaded; otherwise it runs
 * the registered factory, records the result and calls load() before showing it. After that, ok()
 * and cancel() both call enableFrame() on the workspace and end in finish(), which hides or
 * unloads as the traits say. A hidden dialog still counts as loaded, while an unloaded one is
 * replaced at the next opening.
 */
#include "services/WizardDialog.h"

#include "markup/Insertion.h"
#include "markup/Markup.h"
#include "services/ExternalPrograms.h"
#include "services/Workspace.h"

namespace {

WizardTraits wizard(const char *formName, const char *caption, WizardTraits::After afterOk,
                    WizardTraits::After afterCancel, const char *helpPage,
                    bool hasControlBox = false)
{
    WizardTraits traits;
    traits.formName = QLatin1String(formName);
    traits.caption = QLatin1String(caption);
    traits.afterOk = afterOk;
    traits.afterCancel = afterCancel;
    // A null page becomes an empty string, which is what help() tests for.
    traits.helpPage = helpPage ? QLatin1String(helpPage) : QString();
    traits.hasControlBox = hasControlBox;
    return traits;
}

} // namespace

const QList<WizardTraits> &wizardCatalog()
{
    using A = WizardTraits::After;
    constexpr bool ControlBox = true;
    // Built on the first call and kept from then on, so the pointers that findWizardTraits() hands
    // out into it stay valid.
    static const QList<WizardTraits> catalog = {
        wizard("headwizfrm", "Heading Wizard", A::Hide, A::Hide, HelpPages::Head),
        wizard("RangeWiz", "Range ", A::Hide, A::Unload, HelpPages::Ranges),
        wizard("Scriptfrm1", "Script Lang", A::Hide, A::Unload, HelpPages::Script, ControlBox),
        wizard("BodyAttribWizard", "Body Attributes-Color Images", A::Hide, A::Unload,
               HelpPages::BodyAttributes, ControlBox),
        wizard("FormWiz", "FormWizard", A::Hide, A::Unload, HelpPages::Forms),
        wizard("FormInputWiz", "Form Input Item Wizard", A::Hide, A::Unload, HelpPages::Forms),
        wizard("FormList", "Input Select List Wizard", A::Hide, A::Unload, HelpPages::Forms),
        wizard("FormTextAreaWiz", "Form Textarea Wizard", A::Hide, A::Unload, HelpPages::Forms),
        wizard("BHeadingsfrm", "Body Headings (H1 to H6 Allowed)", A::Hide, A::Hide, nullptr),
        wizard("BaseFontWiz", "Select BaseFont", A::Hide, A::Unload, nullptr),
        wizard("TableWiz", "Table Wizard", A::Hide, A::Unload, HelpPages::Table),
        wizard("FontWizfrm", "Font Wizard", A::Hide, A::Unload, HelpPages::Font),
        wizard("MarqueeForm", "Marquee Wizard (Microsoft Browsers)", A::Hide, A::Unload,
               HelpPages::Marquee, ControlBox),
        wizard("BackSoundfrm", "Background Sound (MS)", A::Hide, A::Unload,
               HelpPages::BackgroundSound, ControlBox),
        wizard("Appletfrm", "Applet Wizard", A::Unload, A::Unload, HelpPages::Applet),
        wizard("FrameSetOnlyWiz", "FrameSet", A::Hide, A::Unload, HelpPages::Frames),
        wizard("FrameSourceWiz", "Frame Source Item", A::Hide, A::Unload, HelpPages::Frames),
        wizard("DynaImageFrm", "Dynamic Inline Image", A::Hide, A::Unload, HelpPages::Images,
               ControlBox),
        wizard("Tabsetfrm", "TAB Set", A::Hide, A::Hide, nullptr),
        wizard("TabTofrm", "Tab To", A::Hide, A::Unload, nullptr),
        wizard("FigWiz", "Figure Wizard", A::Hide, A::Unload, HelpPages::Figures),
        wizard("DocTypefrm", "DocType", A::Unload, A::Unload, nullptr, ControlBox),
        wizard("HyperAnchorfrm", "Hyper Anchor", A::Hide, A::Unload, HelpPages::Hyper),
        wizard("HyperLinkTxtfrm", " Create HyperLink", A::Hide, A::Unload, HelpPages::Hyper),
        wizard("ImageWiz", "ImageWiz", A::Hide, A::Unload, HelpPages::Images),
        wizard("ClientAreaMapfrm", "Manual Client Area Map", A::Hide, A::Unload,
               HelpPages::ImageMap),
    };
    return catalog;
}

const WizardTraits *findWizardTraits(const QString &formName)
{
    for (const WizardTraits &traits : wizardCatalog()) {
        if (traits.formName == formName)
            return &traits;
    }
    return nullptr;
}

namespace {

const WizardTraits &catalogTraits(const QString &formName)
{
    const WizardTraits *traits = findWizardTraits(formName);
    // qFatal() ends the program, so the dereference below never meets null.
    if (!traits)
        qFatal("Wizard form %s is not in the wizard catalogue", qPrintable(formName));
    return *traits;
}

Qt::WindowFlags flagsOf(const WizardTraits &traits)
{
    // CustomizeWindowHint turns off the default title bar buttons; without it a dialog with no
    // control box could still get a close button.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (traits.hasControlBox)
        flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    return flags;
}

} // namespace

WizardDialog::WizardDialog(Workspace &workspace, const QString &formName, QWidget *parent)
    : WizardDialog(workspace, catalogTraits(formName), parent)
{
}

// The base is built before traits_, so it has to read the parameter and not the member.
WizardDialog::WizardDialog(Workspace &workspace, const WizardTraits &traits, QWidget *parent)
    : ToolWindow(traits.formName, traits.caption, flagsOf(traits), parent),
      workspace_(workspace), traits_(traits)
{
}

// Runs on the finished object: called from this class's constructor, onLoad() would reach the
// empty base version and not the subclass's.
void WizardDialog::load()
{
    if (listsBeforeOpeningStep_) {
        onLoad();
        workspace_.enableFrame();
        return;
    }
    workspace_.enableFrame();
    onLoad();
}

void WizardDialog::ok()
{
    // After unload() the dialog lives on until the event loop deletes it; this keeps a late click
    // from inserting the markup again.
    if (isUnloaded())
        return;
    InsertWizardMarkup(workspace_.ActiveEditor(), buildMarkup());
    workspace_.enableFrame();
    finish(traits_.afterOk);
}

// Esc ends up here through reject(), and so does a window system close of a dialog without a
// control box.
void WizardDialog::cancel()
{
    if (isUnloaded())
        return;
    workspace_.enableFrame();
    finish(traits_.afterCancel);
}

void WizardDialog::help()
{
    if (isUnloaded() || traits_.helpPage.isEmpty())
        return;
    workspace_.enableFrame();
    workspace_.programs().ShowHelpPage(traits_.helpPage);
}

void WizardDialog::editGraphic(const QString &path)
{
    workspace_.enableFrame();
    workspace_.programs().EditGraphicFile(path);
}

void WizardDialog::finish(WizardTraits::After after)
{
    if (after == WizardTraits::After::Unload)
        unload();
    else
        hide();
}

void WizardDialog::reject()
{
    // Esc: the dialog's own Cancel.
    cancel();
}

bool WizardDialog::closeWindow()
{
    // The close box unloads directly, whatever afterCancel says, and does not pass through
    // cancel().
    if (traits_.hasControlBox) {
        unload();
        return true;
    }
    // No close box: a close the window system asks for acts like Esc, and
    // the window stays as that leaves it.
    reject();
    // Refusing the close does not keep the dialog on show: for "RangeWiz", reject() has already
    // unloaded it through cancel() by now.
    return false;
}

WizardHost::WizardHost(Workspace &workspace, QWidget *dialogParent)
    : workspace_(workspace), dialogParent_(dialogParent)
{
}

WizardHost::~WizardHost()
{
    // A dialog destroyed earlier has left a null QPointer here, and deleting null does nothing.
    for (const QPointer<WizardDialog> &dialog : std::as_const(dialogs_))
        delete dialog.data();
}

void WizardHost::registerWizard(const QString &formName, Factory factory)
{
    // Called only for its check, so an unknown form name ends the program at registration and not
    // at the first opening.
    catalogTraits(formName);
    factories_.insert(formName, std::move(factory));
}

bool WizardHost::has(const QString &formName) const
{
    return factories_.contains(formName);
}

WizardDialog *WizardHost::loaded(const QString &formName) const
{
    const auto found = dialogs_.constFind(formName);
    if (found == dialogs_.constEnd())
        return nullptr;
    WizardDialog *dialog = found->data();
    // A dialog waiting for its deferred deletion counts as not loaded, so open() can make its
    // successor at once and overwrite the entry.
    return dialog && !dialog->isUnloaded() ? dialog : nullptr;
}

WizardDialog *WizardHost::open(const QString &formName)
{
    WizardDialog *dialog = loaded(formName);
    if (!dialog) {
        const auto factory = factories_.constFind(formName);
        if (factory == factories_.constEnd())
            return nullptr;
        // If the parent widget has been destroyed, the QPointer passes null and the dialog is
        // created without a parent.
        dialog = (*factory)(workspace_, dialogParent_.data());
        if (!dialog)
            return nullptr;
        // Recorded before load(), so loaded() already finds the dialog while its onLoad() runs.
        dialogs_.insert(formName, dialog);
        dialog->load();
    }
    dialog->showInFront();
    return dialog;
}
