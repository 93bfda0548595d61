#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/AppletMarkup.h"

#include <QList>

class PathPair;
class QCheckBox;
class QLineEdit;

// Puts an applet after the selection: its class file (relative to the
// document while "Use Relative" is ticked), its size and the parameters
// of the ticked rows. OK unloads it too, so every opening starts afresh.
class AppletWizard : public FieldsWizard<AppletFields, buildAppletMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"Appletfrm", "Applet Wizard", WizardTraits::Unload,
                                          WizardTraits::Unload, "Tavelo/Applet.html"};

    AppletWizard(DialogContext &context, QWidget *parent);

private:
    static constexpr int kParameterRows = 4;

    AppletFields fields() const override;
    void showFields(const AppletFields &fields) override;
    QList<QWidget *> controlsBesideTheTag() const override;

    PathPair *code_;               // Text1 / Text6 / Check2
    QLineEdit *width_;             // Text2
    QLineEdit *height_;            // Text3
    QList<QCheckBox *> ticked_;    // Check1(0) .. Check1(3)
    QList<QLineEdit *> names_;     // Text4(0) .. Text4(3)
    QList<QLineEdit *> values_;    // Text5(0) .. Text5(3)
};
