#include "wizards/Wizards.h"

#include "services/WizardDialog.h"
#include "wizards/FormWizard.h"
#include "wizards/FrameSetWizard.h"
#include "wizards/FrameSourceWizard.h"
#include "wizards/InputItemWizard.h"
#include "wizards/SelectListWizard.h"
#include "wizards/TableWizard.h"
#include "wizards/TextAreaWizard.h"

void registerWizards(WizardHost &host)
{
    // One line per dialog, in the catalogue's order:
    //   host.registerWizard<HeadWizard>();

    // Table, form and frame wizards.
    host.registerWizard<FormWizard>();
    host.registerWizard<InputItemWizard>();
    host.registerWizard<SelectListWizard>();
    host.registerWizard<TextAreaWizard>();
    host.registerWizard<TableWizard>();
    host.registerWizard<FrameSetWizard>();
    host.registerWizard<FrameSourceWizard>();
}
