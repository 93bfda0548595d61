#pragma once

#include "services/ExternalPrograms.h"
#include "support/DialogInput.h"
#include "support/FakeDialogContext.h"
#include "wizards/base/WizardDialog.h"

#include <QTemporaryDir>

// The program's wizards on a fake dialog context, driven as a user does
// (see DialogInput.h).
namespace DialogInput {

// A fake context that notes, at each wizard-opening and wizard-closing
// step, how many entries each list box of the watched dialog holds by
// then, as "List1:3".
class StepWatchingContext : public FakeDialogContext {
public:
    QString watched; // the watched dialog's form name
    QStringList listsAtSteps;

    void wizardStep() override;
};

// The program's wizards on a fake context, and a temporary folder for
// saved documents.
class WizardFixture {
public:
    WizardFixture();

    StepWatchingContext context;
    WizardWindows wizards;
    QTemporaryDir dir;

    // Opens the wizard as its menu item does and waits until its window is
    // active, so the focus moves as for a user. The offscreen platform does
    // not activate a window again that was hidden while active, so another
    // window takes the activation first, as a window manager would.
    WizardDialog *open(const QString &formName);

    // The full path of a file below the temporary folder.
    QString path(const QString &relative) const;
    // A document saved as that file, made the active one; returns its index.
    int addSavedDocument(const QString &relative, const QString &text);

private:
    QWidget bounce_;
};

// The loaded wizard dialog (shown or hidden) of that form name, or null
// when none is loaded: an unloaded one waiting to be deleted is not.
WizardDialog *loadedWizard(const QString &formName);

// What the wizard's markup view shows, and the caption above it, once the
// events of the last change are over.
QString shownMarkup(const QWidget *dialog);
QString markupCaption(const QWidget *dialog);

// Changes every control of the dialog that takes input, as a user would:
// ticks or unticks each check box (all but the markup view's switch) and
// chooses the last option of each group, then picks the last entry of
// each list and types into every text box that can be typed into
// ("7", and two lines in a multi-line box).
void changeEveryControl(QWidget *dialog);

// Keeps the markup view on for the next wizards opened (the switch's
// setting back to its first state).
void resetMarkupViewSetting();

// The setting names program, in its settings file and in the context.
void setProgram(FakeDialogContext &context, ProgramSetting setting, const QString &program);
// A stand-in program at folder/name that writes its argument count and
// arguments, one per line, to record; the setting names it, and the
// context really starts it.
void installStandIn(FakeDialogContext &context, ProgramSetting setting, const QString &folder,
                    const QString &name, const QString &record);
// What a stand-in wrote: the argument count, then each argument.
QStringList recorded(const QString &record);

} // namespace DialogInput
