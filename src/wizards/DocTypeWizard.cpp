/*
 * Offers a document type in one combo box, filled by onLoad from docTypeEntries(), and passes its
 * text to and from a DocTypeFields.
 */
#include "wizards/DocTypeWizard.h"

#include "wizards/base/Controls.h"

#include <QComboBox>
#include <QVBoxLayout>

DocTypeWizard::DocTypeWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    docType_ = Controls::comboBox(this, QStringLiteral("Combo1"));
    docType_->setAccessibleName(QStringLiteral("Document type"));
    // With this size policy the width hint comes from 28 characters instead of the longest entry,
    // so a long document type does not widen the dialog.
    docType_->setMinimumContentsLength(28);
    docType_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // Resizable: what it gains goes below the combo box.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(docType_);
    layout->addStretch();
    Controls::addCommandRow(layout, this, {"Command1", "Command2"});
}

void DocTypeWizard::onLoad()
{
    Controls::addEntries(docType_, docTypeEntries());
}

DocTypeFields DocTypeWizard::fields() const
{
    return {Controls::value(docType_)};
}

void DocTypeWizard::showFields(const DocTypeFields &f)
{
    docType_->setEditText(f.docType);
}
