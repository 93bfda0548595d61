#include "wizards/Wizards.h"

#include "services/WizardDialog.h"
#include "wizards/FontWizard.h"
#include "wizards/MarqueeWizard.h"

void registerWizards(WizardHost &host)
{
    // One line per dialog, in the catalogue's order.
    host.registerWizard<FontWizard>();
    host.registerWizard<MarqueeWizard>();
}
