#include "app/ToolWindows.h"

#include "app/ImportTextDialog.h"
#include "wizards/ScriptToolbox.h"

ToolWindows::ToolWindows(Workspace &workspace, QWidget *parent)
    : workspace_(workspace), parent_(parent)
{
}

ToolWindows::~ToolWindows() = default;

ScriptToolbox *ToolWindows::openScriptToolbox()
{
    return toolbox_.open([this] { return new ScriptToolbox(workspace_, parent_.data()); });
}

ImportTextDialog *ToolWindows::openImportText()
{
    return import_.open([this] { return new ImportTextDialog(workspace_, parent_.data()); });
}
