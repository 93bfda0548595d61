#pragma once

#include <QString>

class DialogContext;

// The file picker behind the wizards' Find and Browse buttons: the full
// path of the chosen file, or an empty text. A picked file can only be
// made relative to a saved document, so an untitled document (the one with
// this caption, and no document at all) gets the message "Save File Before
// Browsing" and no dialog. A cancelled dialog gives an empty text without a message.
// The shared file dialog keeps the title "Browse" and the filter set
// here; its file name is left as the last caller chose it.
QString BrowseForFile(DialogContext &context, const QString &caption);
