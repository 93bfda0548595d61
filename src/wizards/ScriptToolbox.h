#pragma once

#include "services/ToolWindow.h"

class QComboBox;
class QPushButton;
class Workspace;

// The script toolbox `VBScriptToofrm`: a small palette whose Paste puts
// the combo box's word in front of the selection of whichever document is
// active, and stays open for the next word. Its close box unloads it; it
// takes no part in the wizards' opening and closing steps.
class ScriptToolbox : public ToolWindow {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "VBScriptToofrm";

    ScriptToolbox(Workspace &workspace, QWidget *parent = nullptr);

private:
    // Paste: the combo box's text in front of the active document's
    // selection; an empty text leaves the document alone.
    void paste();

    Workspace &workspace_;
    QComboBox *combo_;
    QPushButton *paste_;
};
