/*
 * Opens each tool window through its SingleWindow holder, which is given a function to make the
 * window, and then brings it to the front.
 */
#include "app/ToolWindows.h"

#include "app/ImportTextDialog.h"
#include "wizards/ScriptToolbox.h"

ToolWindows::ToolWindows(DialogContext &context, QWidget *parent)
    : context_(context), parent_(parent)
{
}

ToolWindows::~ToolWindows() = default;

ScriptToolbox *ToolWindows::openScriptToolbox()
{
    // The parent is read when the window is made; if it has been destroyed by then, the toolbox
    // gets none.
    ScriptToolbox *toolbox =
        toolbox_.open([this] { return new ScriptToolbox(context_, parent_.data()); });
    toolbox->showInFront();
    return toolbox;
}

ImportTextDialog *ToolWindows::openImportText()
{
    ImportTextDialog *import =
        import_.open([this] { return new ImportTextDialog(context_, parent_.data()); });
    import->showInFront();
    return import;
}
