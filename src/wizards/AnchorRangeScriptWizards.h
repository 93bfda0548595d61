#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/AnchorRangeScriptMarkup.h"

class QLineEdit;
class QListWidget;

// `HyperAnchorfrm`: wraps the selection in a named anchor.
class AnchorWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "HyperAnchorfrm";

    AnchorWizard(Workspace &workspace, QWidget *parent);

    AnchorFields fields() const;

protected:
    Markup buildMarkup() override { return buildAnchorMarkup(fields()); }

private:
    QLineEdit *Text1;
};

// `RangeWiz`: a range tag in front of the selection.
class RangeWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "RangeWiz";

    RangeWizard(Workspace &workspace, QWidget *parent);

    RangeFields fields() const;

protected:
    Markup buildMarkup() override { return buildRangeMarkup(fields()); }

private:
    QLineEdit *Text1;
    QLineEdit *Text2;
    QLineEdit *Text3;
    QLineEdit *Text4;
};

// `Scriptfrm1`: a script element whose comment holds the selection. Its
// close box unloads it like Cancel.
class ScriptBlockWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "Scriptfrm1";

    ScriptBlockWizard(Workspace &workspace, QWidget *parent);

    ScriptBlockFields fields() const;

protected:
    void onLoad() override;
    Markup buildMarkup() override { return buildScriptBlockMarkup(fields()); }

private:
    QListWidget *List1;
};
