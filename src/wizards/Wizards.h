#pragma once

#include "wizards/base/WizardDialog.h"

#include <QList>

// Every wizard dialog of the program, one line each: the one list of them.
const QList<WizardKind> &allWizards();
