#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/AppletMarkup.h"

#include <QList>

class PathPair;
class QCheckBox;
class QLineEdit;

// Puts an applet after the selection: its class file (relative to the
// document while "Use Relative" is ticked), its size and the parameters
// of the ticked rows. OK unloads it too, so every opening starts afresh.
class AppletWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "Appletfrm";
    static constexpr int kParameterRows = 4;

    AppletWizard(Workspace &workspace, QWidget *parent);

protected:
    Markup buildMarkup() override;

private:
    AppletFields fields() const;

    PathPair *code_;               // Text1 / Text6 / Check2
    QLineEdit *width_;             // Text2
    QLineEdit *height_;            // Text3
    QList<QCheckBox *> ticked_;    // Check1(0) .. Check1(3)
    QList<QLineEdit *> names_;     // Text4(0) .. Text4(3)
    QList<QLineEdit *> values_;    // Text5(0) .. Text5(3)
};
