#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/FontMarkup.h"

#include <QColor>

class QLineEdit;
class QListWidget;
class QPushButton;

// The font wizard `FontWizfrm`: size (absolute or relative), a colour from
// the colour dialog and a face, wrapped around the selection as a FONT
// element. OK hides it and keeps its fields, its swatch and the colour the
// colour dialog starts from; Cancel unloads it.
class FontWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "FontWizfrm";

    FontWizard(Workspace &workspace, QWidget *parent = nullptr);

    FontFields fields() const;

protected:
    void onLoad() override;
    Markup buildMarkup() override { return buildFontMarkup(fields()); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The colour dialog, from the colour chosen last. A chosen colour goes
    // into Text1 (in HTML form) and the swatch; a cancel changes nothing.
    void chooseColor();

    QColor color_ = Qt::black; // where the colour dialog starts: black until one is chosen
    QPushButton *selectColor_;
    QLineEdit *colorText_;
    QLineEdit *swatch_;
    QLineEdit *size_;
    QListWidget *modes_;
    QListWidget *faces_;
};
