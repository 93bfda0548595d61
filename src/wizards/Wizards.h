#pragma once

class WizardHost;

// Registers every wizard dialog of the program with the host: the one
// place that lists them.
void registerWizards(WizardHost &host);
