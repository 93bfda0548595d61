#pragma once

#include "services/WizardDialog.h"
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
class BodyAttributesWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "BodyAttribWizard";

    BodyAttributesWizard(Workspace &workspace, QWidget *parent);

    BodyAttributesFields fields() const;

protected:
    // Each hex box shows its swatch's colour.
    void onLoad() override;
    Markup buildMarkup() override { return buildBodyAttributesMarkup(fields()); }

private:
    struct ColorRow {
        QLineEdit *swatch = nullptr;
        QLineEdit *hex = nullptr;
        uint value = 0; // the swatch's colour value, blue in the high byte
    };

    void setSwatch(ColorRow &row, uint value);
    // The colour dialog; a cancelled one leaves the row as it was.
    void pickColor(ColorRow &row);
    // "<->": the hex text onto the swatch, when it stands for a colour.
    void applyHexText(ColorRow &row);

    PathPair *imagePath_; // Text11 / Text12 / Check2
    QCheckBox *Check1;
    QLineEdit *Text13;
    QLineEdit *Text14;
    std::array<ColorRow, kBodyColorCount> colors_;
};
