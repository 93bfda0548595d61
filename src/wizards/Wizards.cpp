/*
 * Builds the list of wizard kinds once and hands the same list to every caller. Each entry comes
 * from wizardKind instantiated with a dialog class, so the headers of those classes are all
 * included here. A new dialog needs its class declared by one of these headers and a line of its
 * own in the list.
 */
#include "wizards/Wizards.h"

#include "wizards/AnchorRangeScriptWizards.h"
#include "wizards/AppletWizard.h"
#include "wizards/AreaMapWizard.h"
#include "wizards/BackgroundSoundWizard.h"
#include "wizards/BodyAttributesWizard.h"
#include "wizards/DocTypeWizard.h"
#include "wizards/DynamicImageWizard.h"
#include "wizards/FigureWizard.h"
#include "wizards/FontWizard.h"
#include "wizards/FormWizard.h"
#include "wizards/FrameSetWizard.h"
#include "wizards/FrameSourceWizard.h"
#include "wizards/HeadWizard.h"
#include "wizards/HeadingAndBaseFontWizards.h"
#include "wizards/HyperLinkWizard.h"
#include "wizards/ImageWizard.h"
#include "wizards/InputItemWizard.h"
#include "wizards/MarqueeWizard.h"
#include "wizards/SelectListWizard.h"
#include "wizards/TabStopWizards.h"
#include "wizards/TableWizard.h"
#include "wizards/TextAreaWizard.h"

const QList<WizardKind> &allWizards()
{
    // Filled on the first call, not at program start. The entries keep the order written here: a
    // caller walking the list meets HeadWizard first and AreaMapWizard last.
    static const QList<WizardKind> wizards = {
        wizardKind<HeadWizard>(),
        wizardKind<RangeWizard>(),
        wizardKind<ScriptBlockWizard>(),
        wizardKind<BodyAttributesWizard>(),
        wizardKind<FormWizard>(),
        wizardKind<InputItemWizard>(),
        wizardKind<SelectListWizard>(),
        wizardKind<TextAreaWizard>(),
        wizardKind<HeadingsWizard>(),
        wizardKind<BaseFontWizard>(),
        wizardKind<TableWizard>(),
        wizardKind<FontWizard>(),
        wizardKind<MarqueeWizard>(),
        wizardKind<BackgroundSoundWizard>(),
        wizardKind<AppletWizard>(),
        wizardKind<FrameSetWizard>(),
        wizardKind<FrameSourceWizard>(),
        wizardKind<DynamicImageWizard>(),
        wizardKind<TabSetWizard>(),
        wizardKind<TabToWizard>(),
        wizardKind<FigureWizard>(),
        wizardKind<DocTypeWizard>(),
        wizardKind<AnchorWizard>(),
        wizardKind<HyperLinkWizard>(),
        wizardKind<ImageWizard>(),
        wizardKind<AreaMapWizard>(),
    };
    // The list is static, so the reference stays valid after the call.
    return wizards;
}
