#pragma once

#include "services/SingleWindow.h"

#include <QPointer>
#include <QWidget>

class DialogContext;
class ImportTextDialog;
class ScriptToolbox;

// The modeless windows of the document menus that are not wizards, at
// most one of each: the script toolbox and the Import Text dialog. Each is
// made when first opened, as a top-level window over the parent, and
// destroyed when it is closed.
class ToolWindows {
public:
    ToolWindows(DialogContext &context, QWidget *parent);
    ~ToolWindows();
    ToolWindows(const ToolWindows &) = delete;
    ToolWindows &operator=(const ToolWindows &) = delete;

    // Shows the window, in front of the others and active.
    ScriptToolbox *openScriptToolbox();
    ImportTextDialog *openImportText();

private:
    DialogContext &context_;
    QPointer<QWidget> parent_;
    SingleWindow<ScriptToolbox> toolbox_;
    SingleWindow<ImportTextDialog> import_;
};
