#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/AreaMapMarkup.h"

#include <QList>

class PathPair;
class QComboBox;
class QLineEdit;

// Writes one AREA line of a client-side image map: a rectangle, the
// address it leads to (relative to the document while "Use Relative" is
// ticked) and an optional target. OK hides the dialog, so the next area
// starts from the values of the last.
class AreaMapWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "ClientAreaMapfrm";

    AreaMapWizard(Workspace &workspace, QWidget *parent);

protected:
    void onLoad() override;
    Markup buildMarkup() override;

private:
    AreaMapFields fields() const;

    QList<QLineEdit *> coords_; // Text3(0) .. Text3(3)
    PathPair *address_;         // Text1 / Text2 / Check1
    QComboBox *target_;         // Combo1
};
