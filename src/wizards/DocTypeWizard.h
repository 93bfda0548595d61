#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/DocTypeMarkup.h"

class QComboBox;

// `DocTypefrm`: a document type and the minimum tags, from the Special
// menu and from Yes of the start question. OK and Cancel both unload it.
class DocTypeWizard : public FieldsWizard<DocTypeFields, buildDocTypeMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"DocTypefrm", "DocType", WizardTraits::Unload,
                                          WizardTraits::Unload, nullptr, true};

    DocTypeWizard(DialogContext &context, QWidget *parent);

private:
    void onLoad() override;
    DocTypeFields fields() const override;
    void showFields(const DocTypeFields &fields) override;

    QComboBox *docType_; // Combo1
};
