#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/DocTypeMarkup.h"

class QComboBox;

// `DocTypefrm`: a document type and the minimum tags, from the Special
// menu and from Yes of the start question. OK and Cancel both unload it.
class DocTypeWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "DocTypefrm";

    DocTypeWizard(Workspace &workspace, QWidget *parent);

    DocTypeFields fields() const;

protected:
    void onLoad() override;
    Markup buildMarkup() override { return buildDocTypeMarkup(fields()); }

private:
    QComboBox *Combo1;
};
