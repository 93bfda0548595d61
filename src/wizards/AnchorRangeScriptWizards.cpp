/*
 * Lays out three small dialogs: one asks for an anchor name, one for the four values of a range
 * and one for a script language. Each constructor creates the controls, stacks them in a column
 * and ends with the same row of command buttons. In each class fields() reads the controls into a
 * struct and showFields() writes such a struct back, so a new field has to be added to both.
 */
#include "wizards/AnchorRangeScriptWizards.h"

#include "wizards/base/Controls.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using Controls::label;

namespace {

// OK, Cancel and Help of all three.
void addOkCancelHelp(QVBoxLayout *layout, WizardDialog *dialog)
{
    Controls::addCommandRow(layout, dialog, {"Command1", "Command2", "Command3"});
}

} // namespace

AnchorWizard::AnchorWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    name_ = Controls::textBox(this, QStringLiteral("Text1"));
    // Measured in average characters of the dialog's font, so the box grows with the font; it
    // limits the width, not the length of the name.
    name_->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addWidget(label(this, "Label1", QStringLiteral("Name This Anchor"), name_));
    layout->addWidget(name_);
    addOkCancelHelp(layout, this);
}

AnchorFields AnchorWizard::fields() const
{
    return {Controls::value(name_)};
}

void AnchorWizard::showFields(const AnchorFields &f)
{
    name_->setText(f.name);
}

RangeWizard::RangeWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    id_ = Controls::textBox(this, QStringLiteral("Text1"));
    className_ = Controls::textBox(this, QStringLiteral("Text2"));
    from_ = Controls::textBox(this, QStringLiteral("Text3"));
    to_ = Controls::textBox(this, QStringLiteral("Text4"));
    for (QLineEdit *box : {id_, className_, from_, to_})
        box->setMinimumWidth(fontMetrics().averageCharWidth() * 24);

    auto *grid = new QGridLayout;
    // The fields take grid rows 0 to 3, which puts From in row 2 and To in row 3. The bracket line
    // and the word after it start at row 2 and span two rows, so a field added above From means
    // moving both.
    Controls::addFieldRows(grid, 0, this,
                           {{"Label1", "ID", id_},
                            {"Label2", "Class", className_},
                            {"Label3", "From", from_},
                            {"Label4", "To", to_}});
    // From and To lead by a bracket line to the word "mandatory".
    grid->addWidget(Controls::line(this, Qt::Vertical), 2, 2, 2, 1);
    grid->addWidget(Controls::label(this, QStringLiteral("Label5"), QStringLiteral("mandatory")), 2,
                    3, 2, 1, Qt::AlignVCenter);

    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(grid);
    addOkCancelHelp(layout, this);
}

RangeFields RangeWizard::fields() const
{
    // The braces fill the struct by position and all four values are strings, so a swapped pair
    // would still compile but land in the wrong fields.
    return {Controls::value(id_), Controls::value(className_), Controls::value(from_),
            Controls::value(to_)};
}

void RangeWizard::showFields(const RangeFields &f)
{
    id_->setText(f.id);
    className_->setText(f.className);
    from_->setText(f.from);
    to_->setText(f.to);
}

ScriptBlockWizard::ScriptBlockWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    language_ = Controls::listBox(this, QStringLiteral("List1"));
    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addWidget(label(this, "Label1", QStringLiteral("Script Language"), language_));
    layout->addWidget(language_);
    addOkCancelHelp(layout, this);
}

void ScriptBlockWizard::onLoad()
{
    // The entries go in before the height is set: count() is 3 afterwards but would be 0 on the
    // unfilled list.
    Controls::addEntries(language_,
                         {QStringLiteral("VBScript"), QString(), QStringLiteral("JavaScript")});
    // Room for every entry without scrolling.
    Controls::showRows(language_, language_->count());
}

ScriptBlockFields ScriptBlockWizard::fields() const
{
    return {Controls::value(language_)};
}

void ScriptBlockWizard::showFields(const ScriptBlockFields &f)
{
    // Needs the entries from onLoad(), since only an entry already in the list can be selected.
    Controls::select(language_, f.language);
}
