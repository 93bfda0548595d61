#pragma once

class QRadioButton;

// Qt keeps the Tab stop of a group of option buttons (those of one
// parent) on the one that last had the focus, and on every one before any
// had it: Tab would enter the group on its first button whichever is
// chosen. From this call on, the chosen button of the group is its one
// Tab stop, however it comes to be chosen, by the user or by the program;
// the arrow keys still move between them. Call it for each button once it
// is in its parent.
void keepTabStopOnChosen(QRadioButton *button);
