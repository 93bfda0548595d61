/*
 * Lays out the form for a select list and moves its contents to and from a SelectListFields
 * struct. The constructor creates the controls and arranges them in two grids, one for the list
 * itself and one for its options. After that, fields() reads the controls into the struct and
 * showFields() writes a struct back, both pairing option i with row i of options_. The two must
 * cover the same members, or a value would be lost between reading and showing. No checking is
 * done on the way: the texts, the size included, travel as they were typed.
 */
#include "wizards/SelectListWizard.h"

#include "wizards/base/Controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using Controls::label;

SelectListWizard::SelectListWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    const int character = fontMetrics().averageCharWidth();

    // Qt's default tab order follows the order in which widgets are created, so these four are
    // made in the order they appear on the form. They also have to exist before the grid below,
    // where each label takes its field as an argument.
    description_ = Controls::textBox(this, "Text3");
    name_ = Controls::textBox(this, "Text4");
    multiple_ = Controls::checkBox(this, "Check1", QStringLiteral("Allow Multiple Select"));
    size_ = Controls::textBox(this, "Text5");
    size_->setFixedWidth(character * 6);

    auto *listFields = new QGridLayout;
    listFields->addWidget(label(this, QStringLiteral("Description:"), description_), 0, 0);
    // Spans columns 1 to 4, so the description is as wide as the name, the check box and the size
    // together.
    listFields->addWidget(description_, 0, 1, 1, 4);
    listFields->addWidget(label(this, QStringLiteral("Select Name"), name_), 1, 0);
    listFields->addWidget(name_, 1, 1);
    listFields->addWidget(multiple_, 1, 2);
    listFields->addWidget(label(this, QStringLiteral("Size"), size_), 1, 3, Qt::AlignRight);
    listFields->addWidget(size_, 1, 4);
    listFields->setColumnStretch(1, 1);
    listFields->setHorizontalSpacing(10);

    const QString selectedHeading = QStringLiteral("Default Selected");
    const QString disabledHeading = QStringLiteral("Disabled  (HTML3)");
    auto *rows = new QGridLayout;
    rows->addWidget(Controls::label(this, QString(), QStringLiteral("List Option")), 0, 0);
    rows->addWidget(Controls::label(this, QString(), QStringLiteral("Value (Optional)")), 0, 1);
    rows->addWidget(Controls::label(this, QString(), selectedHeading), 0, 2, Qt::AlignHCenter);
    rows->addWidget(Controls::label(this, QString(), disabledHeading), 0, 3, Qt::AlignHCenter);
    // Row by row, so the tab order runs along each option.
    for (int i = 0; i < SelectListFields::Options; ++i) {
        OptionRow &row = options_[i];
        row.text = Controls::textBox(this, Controls::arrayName("Text1", i));
        row.value = Controls::textBox(this, Controls::arrayName("Text2", i));
        row.selected = Controls::checkBox(this, Controls::arrayName("Check2", i), QString());
        row.disabled = Controls::checkBox(this, Controls::arrayName("Check3", i), QString());
        // The headings stand over whole columns and belong to no single box, so each control gets
        // a spoken name of its own. Counting starts at 1 here: i = 0 gives "List Option 1", while
        // the control names keep the index 0.
        const QString number = QStringLiteral(" %1").arg(i + 1);
        row.text->setAccessibleName(QStringLiteral("List Option") + number);
        row.value->setAccessibleName(QStringLiteral("Value") + number);
        row.selected->setAccessibleName(selectedHeading + number);
        row.disabled->setAccessibleName(QStringLiteral("Disabled") + number);
        row.text->setMinimumWidth(character * 22);
        row.value->setMinimumWidth(character * 16);
        // Grid row 0 holds the headings, hence i + 1: option 0 sits in grid row 1.
        rows->addWidget(row.text, i + 1, 0);
        rows->addWidget(row.value, i + 1, 1);
        rows->addWidget(row.selected, i + 1, 2, Qt::AlignHCenter);
        rows->addWidget(row.disabled, i + 1, 3, Qt::AlignHCenter);
    }
    rows->setVerticalSpacing(3);
    rows->setHorizontalSpacing(10);

    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(listFields);
    layout->addSpacing(8);
    layout->addLayout(rows);
    layout->addSpacing(6);
    Controls::addCommandRow(layout, this, {"Command1", "Command2", "Command3"});
}

// Copies every row, blank ones too, so an option keeps its position in the struct and gaps between
// filled rows are preserved for whoever reads it.
SelectListFields SelectListWizard::fields() const
{
    SelectListFields f;
    f.description = Controls::value(description_);
    f.name = Controls::value(name_);
    f.size = Controls::value(size_);
    f.multiple = Controls::ticked(multiple_);
    for (int i = 0; i < SelectListFields::Options; ++i) {
        const OptionRow &row = options_[i];
        // The braces fill the option by position: text, value, selected, disabled. Reordering the
        // struct's members would silently swap the two texts or the two ticks.
        f.options[i] = {Controls::value(row.text), Controls::value(row.value),
                        Controls::ticked(row.selected), Controls::ticked(row.disabled)};
    }
    return f;
}

// The inverse of fields(). Every control is written, so nothing from an earlier list stays behind,
// and an empty text clears its box.
void SelectListWizard::showFields(const SelectListFields &f)
{
    description_->setText(f.description);
    name_->setText(f.name);
    size_->setText(f.size);
    multiple_->setChecked(f.multiple);
    for (int i = 0; i < SelectListFields::Options; ++i) {
        const OptionRow &row = options_[i];
        row.text->setText(f.options[i].text);
        row.value->setText(f.options[i].value);
        row.selected->setChecked(f.options[i].selected);
        row.disabled->setChecked(f.options[i].disabled);
    }
}

QList<QWidget *> SelectListWizard::controlsBesideTheTag() const
{
    // The options are the element's content, the description text before it.
    QList<QWidget *> controls{description_};
    // Four controls per option follow the description, so twelve options make 1 + 12 * 4 = 49
    // entries. Name, size and the multiple switch are left out because they describe the select
    // tag itself.
    for (const OptionRow &row : options_)
        controls << row.text << row.value << row.selected << row.disabled;
    return controls;
}
