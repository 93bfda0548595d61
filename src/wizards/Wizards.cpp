#include "wizards/Wizards.h"

#include "services/WizardDialog.h"
#include "wizards/AnchorRangeScriptWizards.h"
#include "wizards/BodyAttributesWizard.h"
#include "wizards/DocTypeWizard.h"
#include "wizards/HeadWizard.h"
#include "wizards/HeadingAndBaseFontWizards.h"
#include "wizards/TabStopWizards.h"

void registerWizards(WizardHost &host)
{
    // One line per dialog, in the catalogue's order.
    host.registerWizard<HeadWizard>();
    host.registerWizard<RangeWizard>();
    host.registerWizard<ScriptBlockWizard>();
    host.registerWizard<BodyAttributesWizard>();
    host.registerWizard<HeadingsWizard>();
    host.registerWizard<BaseFontWizard>();
    host.registerWizard<TabSetWizard>();
    host.registerWizard<TabToWizard>();
    host.registerWizard<DocTypeWizard>();
    host.registerWizard<AnchorWizard>();
}
