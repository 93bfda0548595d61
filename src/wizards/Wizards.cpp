#include "wizards/Wizards.h"

#include "services/WizardDialog.h"

void registerWizards(WizardHost &host)
{
    // One line per dialog, in the catalogue's order:
    //   host.registerWizard<HeadWizard>();
    (void)host;
}
