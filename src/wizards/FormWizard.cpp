/*
 * Lets the user describe a form and hands the result to FieldsWizard as one FormFields value, from
 * which buildFormMarkup makes the markup. The constructor creates the controls, onLoad supplies
 * the entries of the two lists, and fields and showFields carry the same three values out of the
 * controls and back into them.
 */
#include "wizards/FormWizard.h"

#include "wizards/base/Controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using Controls::label;

FormWizard::FormWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    // Its Load fills both lists, then makes the opening step.
    fillListsBeforeOpeningStep();

    action_ = Controls::textBox(this, "Text1");
    action_->setMinimumWidth(action_->fontMetrics().averageCharWidth() * 40);
    method_ = Controls::listBox(this, "List1");
    encodeType_ = Controls::listBox(this, "List2");
    QLabel *note = Controls::label(
        this, "Label2", QStringLiteral("Use the Input, Select List, Wizards for each input item."));

    auto *grid = new QGridLayout;
    grid->addWidget(label(this, QStringLiteral("Action URL"), action_), 0, 0);
    grid->addWidget(action_, 0, 1, 1, 2);
    grid->addWidget(label(this, QStringLiteral("Method"), method_), 1, 0, Qt::AlignTop);
    grid->addWidget(method_, 1, 1, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(label(this, QStringLiteral("Encode Type"), encodeType_), 2, 0, Qt::AlignTop);
    grid->addWidget(encodeType_, 2, 1, 1, 2, Qt::AlignTop | Qt::AlignLeft);
    // Spare width goes to column 2, which the action box spans, so that box widens while the
    // left-aligned lists keep their size.
    grid->setColumnStretch(2, 1);

    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(grid);
    layout->addWidget(note);
    layout->addSpacing(6);
    Controls::addCommandRow(layout, this, {"Command1", "Command2", "Command3"});
}

void FormWizard::onLoad()
{
    // The empty first entry lets the user choose no method, and the encoding list has one for the
    // same reason. Entries go in before the fitToEntries calls, which size each list to what it
    // holds.
    Controls::addEntries(method_, {QString(), QStringLiteral("Get"), QStringLiteral("Post")});
    Controls::addEntries(encodeType_, {QString(), QStringLiteral("application/x-www-form-urlencoded"),
                                       QStringLiteral("multipart/form-data")});
    Controls::fitToEntries(method_);
    Controls::fitToEntries(encodeType_);
}

FormFields FormWizard::fields() const
{
    // The values are placed by position, so their order has to follow the members of FormFields;
    // showFields goes by name instead.
    return {Controls::value(action_), Controls::value(method_), Controls::value(encodeType_)};
}

void FormWizard::showFields(const FormFields &f)
{
    action_->setText(f.action);
    Controls::select(method_, f.method);
    Controls::select(encodeType_, f.encodeType);
}
