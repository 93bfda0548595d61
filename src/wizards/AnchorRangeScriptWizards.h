#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/AnchorRangeScriptMarkup.h"

class QLineEdit;
class QListWidget;

// `HyperAnchorfrm`: wraps the selection in a named anchor.
class AnchorWizard : public FieldsWizard<AnchorFields, buildAnchorMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"HyperAnchorfrm", "Hyper Anchor", WizardTraits::Hide,
                                          WizardTraits::Unload, "Tavelo/Hyper.html"};

    AnchorWizard(DialogContext &context, QWidget *parent);

private:
    AnchorFields fields() const override;
    void showFields(const AnchorFields &fields) override;

    QLineEdit *name_; // Text1
};

// `RangeWiz`: a range tag in front of the selection.
class RangeWizard : public FieldsWizard<RangeFields, buildRangeMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"RangeWiz", "Range ", WizardTraits::Hide,
                                          WizardTraits::Unload, "Tavelo/Ranges.html"};

    RangeWizard(DialogContext &context, QWidget *parent);

private:
    RangeFields fields() const override;
    void showFields(const RangeFields &fields) override;

    QLineEdit *id_;        // Text1
    QLineEdit *className_; // Text2
    QLineEdit *from_;      // Text3
    QLineEdit *to_;        // Text4
};

// `Scriptfrm1`: a script element whose comment holds the selection. Its
// close box unloads it like Cancel.
class ScriptBlockWizard : public FieldsWizard<ScriptBlockFields, buildScriptBlockMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"Scriptfrm1", "Script Lang", WizardTraits::Hide,
                                          WizardTraits::Unload, "Tavelo/Script.html", true};

    ScriptBlockWizard(DialogContext &context, QWidget *parent);

private:
    void onLoad() override;
    ScriptBlockFields fields() const override;
    void showFields(const ScriptBlockFields &fields) override;

    QListWidget *language_; // List1
};
