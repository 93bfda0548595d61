#pragma once

#include "edit/TagVocabulary.h"

// The tags the program itself writes, for tag completion: the elements of
// the markup menus' insertions (with the attributes written there, as the
// BORDER of "<TABLE BORDER>"), and the elements the wizards write with the
// attribute names each wizard's dialog can fill in.
TagVocabulary knownTags();
