#pragma once

#include "wizards/base/ModelessDialog.h"

class DialogContext;
class QComboBox;
class QPushButton;

// The script toolbox `VBScriptToofrm`: a small palette whose Paste puts
// the combo box's word in front of the selection of whichever document is
// active, and stays open for the next word. Its close box unloads it; it
// takes no part in the wizards' opening and closing steps.
class ScriptToolbox : public ModelessDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "VBScriptToofrm";

    ScriptToolbox(DialogContext &context, QWidget *parent = nullptr);

private:
    // Paste: the combo box's text in front of the active document's
    // selection; an empty text leaves the document alone.
    void paste();

    DialogContext &context_;
    QComboBox *combo_;
    QPushButton *paste_;
};
