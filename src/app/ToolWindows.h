#pragma once

#include "services/ToolWindow.h"

class ImportTextDialog;
class ScriptToolbox;
class Workspace;

// The modeless windows of the document menus that are not wizards, at
// most one of each: the script toolbox and the Import Text dialog. Each is
// made when first opened, as a top-level window over the parent, and
// destroyed when it is closed.
class ToolWindows {
public:
    ToolWindows(Workspace &workspace, QWidget *parent);
    ~ToolWindows();
    ToolWindows(const ToolWindows &) = delete;
    ToolWindows &operator=(const ToolWindows &) = delete;

    ScriptToolbox *openScriptToolbox();
    ImportTextDialog *openImportText();

private:
    Workspace &workspace_;
    QPointer<QWidget> parent_;
    SingleToolWindow<ScriptToolbox> toolbox_;
    SingleToolWindow<ImportTextDialog> import_;
};
