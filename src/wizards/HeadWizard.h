#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/HeadMarkup.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// `headwizfrm`: a whole head element in place of the selection. OK and
// Cancel only hide it, so it keeps its fields (and the date of its first
// opening) for the rest of the run.
class HeadWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "headwizfrm";

    HeadWizard(Workspace &workspace, QWidget *parent);

    HeadFields fields() const;

protected:
    // Today's date, in the system's short format, goes into the date box.
    void onLoad() override;
    Markup buildMarkup() override { return buildHeadMarkup(fields()); }

private:
    QLineEdit *Text1;
    QCheckBox *Check1;
    QLineEdit *Text2;
    QLineEdit *Text4;
    QLineEdit *Text6;
    QLineEdit *Text7;
    QLineEdit *Text8;
};
