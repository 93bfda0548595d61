#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/BodyAttributesMarkup.h"

#include <array>

class PathPair;
class QCheckBox;
class QLineEdit;

// `BodyAttribWizard`: the body tag with background image, margins and
// the five page colours. Each colour row has a set button (the colour
// dialog), a swatch showing the colour, a "<->" button that shows the
// typed hex text on the swatch, and the hex text written at OK.
// OK hides it; Cancel and the close box unload it.
class BodyAttributesWizard : public FieldsWizard<BodyAttributesFields, buildBodyAttributesMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"BodyAttribWizard", "Body Attributes-Color Images",
                                          WizardTraits::Hide, WizardTraits::Unload,
                                          "Tavelo/BackAttrib.html", true};

    BodyAttributesWizard(DialogContext &context, QWidget *parent);

private:
    struct ColorRow {
        QLineEdit *swatch = nullptr;
        QLineEdit *hex = nullptr;
        uint value = 0; // the swatch's colour value, blue in the high byte
    };

    BodyAttributesFields fields() const override;
    // Each hex text goes onto its swatch as "<->" puts it there.
    void showFields(const BodyAttributesFields &fields) override;

    void setSwatch(ColorRow &row, uint value);
    // The colour dialog; a cancelled one leaves the row as it was.
    void pickColor(ColorRow &row);
    // "<->": the hex text onto the swatch, when it stands for a colour.
    void applyHexText(ColorRow &row);

    PathPair *imagePath_;         // Text11 / Text12 / Check2
    QCheckBox *fixedBackground_;  // Check1
    QLineEdit *leftMargin_;       // Text13
    QLineEdit *topMargin_;        // Text14
    std::array<ColorRow, kBodyColorCount> colors_;
};
