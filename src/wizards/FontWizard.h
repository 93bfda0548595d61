#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/FontMarkup.h"

#include <QColor>

class QLineEdit;
class QListWidget;
class QPushButton;

// The font wizard `FontWizfrm`: size (absolute or relative), a colour from
// the colour dialog and a face, wrapped around the selection as a FONT
// element. OK hides it and keeps its fields, its swatch and the colour the
// colour dialog starts from; Cancel unloads it.
class FontWizard : public FieldsWizard<FontFields, buildFontMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"FontWizfrm", "Font Wizard", WizardTraits::Hide,
                                          WizardTraits::Unload, "Tavelo/Font.html"};

    FontWizard(DialogContext &context, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onLoad() override;
    FontFields fields() const override;
    // The colour text on the swatch too, and where the colour dialog
    // starts; no colour: black.
    void showFields(const FontFields &fields) override;

    // The colour dialog, from the colour chosen last. A chosen colour goes
    // into the colour text (in HTML form) and the swatch; a cancel changes
    // nothing.
    void chooseColor();

    QColor color_ = Qt::black; // where the colour dialog starts: black until one is chosen
    QPushButton *selectColor_; // Command1
    QLineEdit *colorText_;     // Text1
    QLineEdit *swatch_;        // Text2
    QLineEdit *size_;          // Text3
    QListWidget *modes_;       // List2
    QListWidget *faces_;       // List1
};
