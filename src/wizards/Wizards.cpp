#include "wizards/Wizards.h"

#include "services/WizardDialog.h"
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

void registerWizards(WizardHost &host)
{
    // One line per dialog, in the catalogue's order.
    host.registerWizard<HeadWizard>();
    host.registerWizard<RangeWizard>();
    host.registerWizard<ScriptBlockWizard>();
    host.registerWizard<BodyAttributesWizard>();
    host.registerWizard<FormWizard>();
    host.registerWizard<InputItemWizard>();
    host.registerWizard<SelectListWizard>();
    host.registerWizard<TextAreaWizard>();
    host.registerWizard<HeadingsWizard>();
    host.registerWizard<BaseFontWizard>();
    host.registerWizard<TableWizard>();
    host.registerWizard<FontWizard>();
    host.registerWizard<MarqueeWizard>();
    host.registerWizard<BackgroundSoundWizard>();
    host.registerWizard<AppletWizard>();
    host.registerWizard<FrameSetWizard>();
    host.registerWizard<FrameSourceWizard>();
    host.registerWizard<DynamicImageWizard>();
    host.registerWizard<TabSetWizard>();
    host.registerWizard<TabToWizard>();
    host.registerWizard<FigureWizard>();
    host.registerWizard<DocTypeWizard>();
    host.registerWizard<AnchorWizard>();
    host.registerWizard<HyperLinkWizard>();
    host.registerWizard<ImageWizard>();
    host.registerWizard<AreaMapWizard>();
}
