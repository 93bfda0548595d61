#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/DynamicImageMarkup.h"

class PathPair;
class QCheckBox;
class QComboBox;
class QLineEdit;

// Puts an image that plays a clip after the selection: the clip and a
// still image (each relative to the document while its "Use Relative" is
// ticked), when the clip starts, how often and how slowly it loops, and
// whether it shows controls. A resizable window with a close box.
class DynamicImageWizard : public FieldsWizard<DynamicImageFields, buildDynamicImageMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"DynaImageFrm", "Dynamic Inline Image",
                                          WizardTraits::Hide, WizardTraits::Unload,
                                          "Tavelo/Images.html", true};

    DynamicImageWizard(DialogContext &context, QWidget *parent);

private:
    void onLoad() override;
    DynamicImageFields fields() const override;
    void showFields(const DynamicImageFields &fields) override;

    PathPair *clip_;       // Text1 / Text2 / Check1
    QComboBox *start_;     // Combo1
    QLineEdit *loop_;      // Text3
    QLineEdit *loopDelay_; // Text4
    QCheckBox *controls_;  // Check2
    PathPair *still_;      // Text5 / Text6 / Check3
    QLineEdit *alt_;       // Text7
};
