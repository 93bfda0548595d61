#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/AreaMapMarkup.h"

#include <QList>

class PathPair;
class QComboBox;
class QLineEdit;

// Writes one AREA line of a client-side image map: a rectangle, the
// address it leads to (relative to the document while "Use Relative" is
// ticked) and an optional target. OK hides the dialog, so the next area
// starts from the values of the last.
class AreaMapWizard : public FieldsWizard<AreaMapFields, buildAreaMapMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"ClientAreaMapfrm", "Manual Client Area Map",
                                          WizardTraits::Hide, WizardTraits::Unload,
                                          "Tavelo/ImageMap.html"};

    AreaMapWizard(DialogContext &context, QWidget *parent);

private:
    void onLoad() override;
    AreaMapFields fields() const override;
    void showFields(const AreaMapFields &fields) override;

    QList<QLineEdit *> coords_; // Text3(0) .. Text3(3)
    PathPair *address_;         // Text1 / Text2 / Check1
    QComboBox *target_;         // Combo1
};
