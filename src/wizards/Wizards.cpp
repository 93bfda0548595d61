#include "wizards/Wizards.h"

#include "services/WizardDialog.h"
#include "wizards/AppletWizard.h"
#include "wizards/AreaMapWizard.h"
#include "wizards/BackgroundSoundWizard.h"
#include "wizards/DynamicImageWizard.h"
#include "wizards/FigureWizard.h"
#include "wizards/HyperLinkWizard.h"
#include "wizards/ImageWizard.h"

void registerWizards(WizardHost &host)
{
    // One line per dialog, in the catalogue's order:
    //   host.registerWizard<HeadWizard>();

    // Link, image and media wizards.
    host.registerWizard<BackgroundSoundWizard>();
    host.registerWizard<AppletWizard>();
    host.registerWizard<DynamicImageWizard>();
    host.registerWizard<FigureWizard>();
    host.registerWizard<HyperLinkWizard>();
    host.registerWizard<ImageWizard>();
    host.registerWizard<AreaMapWizard>();
}
