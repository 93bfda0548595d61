#pragma once

#include <QString>

class Workspace;

// The file picker behind the wizards' Find and Browse buttons: the full
// path of the chosen file, or an empty text. A picked file can only be
// made relative to a saved document, so an untitled active document (and
// no document at all) gets the message "Save File Before Browsing" and
// no dialog. A cancelled dialog gives an empty text without a message.
// The shared file dialog keeps the title "Browse" and the filter set
// here; its file name is left as the last caller chose it.
QString BrowseForFile(Workspace &workspace);

// The filter of the picker, in the shared dialog's "Description|patterns"
// form.
inline const char *const kBrowseFilter =
    "Hypertext(*.htm*)|*.htm*|Image|*.gif;*.jpeg;*.avi;*.jpg;*.bmp;*.tif|Sound|*.au;*.wav|"
    "Text|*.txt;*.doc|All|*.*";
