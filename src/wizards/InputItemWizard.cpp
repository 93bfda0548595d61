/*
 * Builds the dialog for one form input element and shows the fields that suit the chosen type. The
 * type list drives it: a choice goes to showFieldsFor, which sets the visibility of the type's
 * controls and empties those whose content should not carry over. The fields start hidden and keep
 * their room in the layout. Because choosing a type also clears values, showFields has to select
 * the type before it fills in the rest, while fields() can read the controls in whatever order.
 */
#include "wizards/InputItemWizard.h"

#include "wizards/base/Controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

using Controls::label;

namespace {

// A control that comes and goes with the type keeps its room, so the
// dialog does not jump as the type changes.
template <class Widget>
Widget *keepingItsRoom(Widget *widget)
{
    // sizePolicy() returns a copy, so the changed policy has to be set again to take effect.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
    return widget;
}

// A field of some types only: hidden until its type is chosen.
template <class Widget>
Widget *switched(Widget *widget)
{
    // An explicit hide() lasts when the dialog itself is shown; without it Qt would show the child
    // along with its parent.
    keepingItsRoom(widget)->hide();
    return widget;
}

// Compares whole strings with case, so an empty type, with nothing chosen, matches none of the
// names.
bool isOneOf(const QString &type, std::initializer_list<const char *> types)
{
    for (const char *t : types) {
        if (type == QLatin1String(t))
            return true;
    }
    return false;
}

} // namespace

InputItemWizard::InputItemWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    const int character = fontMetrics().averageCharWidth();

    description_ = Controls::textBox(this, "Text4");
    type_ = Controls::listBox(this, "List1");
    checkboxChecked_ =
        switched(Controls::checkBox(this, "Check1", QStringLiteral("Checkbox Checked")));
    radioDefaultOn_ =
        switched(Controls::checkBox(this, "Check2", QStringLiteral("Radio Default On")));
    size_ = switched(Controls::textBox(this, "Text5"));
    maxLength_ = switched(Controls::textBox(this, "Text6"));
    source_ = switched(Controls::textBox(this, "Text3"));
    align_ = switched(Controls::listBox(this, "List2"));
    name_ = Controls::textBox(this, "Text1");
    value_ = Controls::textBox(this, "Text2");
    size_->setFixedWidth(character * 8);
    maxLength_->setFixedWidth(character * 8);
    source_->setMinimumWidth(character * 24);

    // Each label is switched like its box, since hiding a box does not hide the label beside it.
    sizeLabel_ = switched(label(this, "Label5", QStringLiteral("Size"), size_));
    maxLengthLabel_ = switched(label(this, "Label6", QStringLiteral("Max Length"), maxLength_));
    imageHeading_ = switched(Controls::label(this, Controls::arrayName("Label1", 3),
                                             QStringLiteral("Image ")));
    QFont heading = imageHeading_->font();
    heading.setBold(true);
    imageHeading_->setFont(heading);
    sourceLabel_ = switched(label(this, Controls::arrayName("Label2", 0), QStringLiteral("Source"),
                                  source_));
    alignLabel_ = switched(label(this, Controls::arrayName("Label2", 1), QStringLiteral("Align"),
                                 align_));
    // Unlike the fields above, the note is not hidden at the start: it stays in view until a first
    // type is chosen, and from then on shows for radio alone.
    radioNote_ = keepingItsRoom(Controls::label(
        this, "Label4", QStringLiteral("Radio Buttons must have a name and value assigned.")));

    // The fields of the chosen type, beside the type list. The two check
    // boxes share one place; at most one of them shows.
    auto *typeFields = new QGridLayout;
    typeFields->addWidget(checkboxChecked_, 0, 0, 1, 4);
    typeFields->addWidget(radioDefaultOn_, 0, 0, 1, 4);
    auto *sizes = new QHBoxLayout;
    sizes->setSpacing(8);
    sizes->addWidget(sizeLabel_);
    sizes->addWidget(size_);
    sizes->addSpacing(12);
    sizes->addWidget(maxLengthLabel_);
    sizes->addWidget(maxLength_);
    sizes->addStretch();
    typeFields->addLayout(sizes, 1, 0, 1, 4);
    typeFields->addWidget(imageHeading_, 2, 0, 1, 4);
    typeFields->addWidget(sourceLabel_, 3, 0);
    typeFields->addWidget(source_, 3, 1, 1, 3);
    typeFields->addWidget(alignLabel_, 4, 0, Qt::AlignTop);
    typeFields->addWidget(align_, 4, 1, 1, 3, Qt::AlignTop | Qt::AlignLeft);
    typeFields->setHorizontalSpacing(8);
    typeFields->setVerticalSpacing(6);
    // The empty row 5 takes up spare height, so the fields stay together at the top beside a
    // taller type list.
    typeFields->setRowStretch(5, 1);
    typeFields->setColumnStretch(3, 1);

    auto *grid = new QGridLayout;
    grid->addWidget(label(this, QStringLiteral("Description"), description_), 0, 0);
    grid->addWidget(description_, 0, 1, 1, 3);
    grid->addWidget(label(this, QStringLiteral("Type of Input  "), type_), 1, 0, Qt::AlignTop);
    grid->addWidget(type_, 1, 1, Qt::AlignTop);
    grid->addLayout(typeFields, 1, 2, 1, 2);
    grid->addWidget(radioNote_, 2, 0, 1, 4);
    auto *nameAndValue = new QHBoxLayout;
    nameAndValue->setSpacing(8);
    nameAndValue->addWidget(name_, 1);
    nameAndValue->addSpacing(12);
    nameAndValue->addWidget(label(this, QStringLiteral("Value"), value_));
    nameAndValue->addWidget(value_, 1);
    grid->addWidget(label(this, QStringLiteral("Name"), name_), 3, 0);
    grid->addLayout(nameAndValue, 3, 1, 1, 3);
    grid->setColumnMinimumWidth(2, character * 2);
    grid->setHorizontalSpacing(10);

    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    Controls::addCommandRow(layout, this, {"Command1", "Command2", "Command3"});

    // The one place that calls showFieldsFor. showFields does not call it directly and relies on
    // this handler running when it selects a type.
    Controls::onClick(type_, this, [this] { showFieldsFor(Controls::value(type_)); });
}

void InputItemWizard::onLoad()
{
    // showFieldsFor compares against these exact words, and each of the nine falls into just one
    // of its five groups. A new type needs an entry here and a place in a group there, or choosing
    // it leaves the type's own fields hidden.
    Controls::addEntries(type_, {QStringLiteral("checkbox"), QStringLiteral("hidden"),
                                 QStringLiteral("image"), QStringLiteral("password"),
                                 QStringLiteral("radio"), QStringLiteral("reset"),
                                 QStringLiteral("submit"), QStringLiteral("text"),
                                 QStringLiteral("file")});
    Controls::addEntries(align_, {QStringLiteral("top"), QStringLiteral("middle"),
                                  QStringLiteral("bottom")});
    Controls::fitToEntries(type_);
    Controls::fitToEntries(align_);
}

void InputItemWizard::setSizeGroupVisible(bool visible)
{
    // The element type is spelled out because the list mixes QLabel and QLineEdit pointers, from
    // which no common type can be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{sizeLabel_, size_, maxLengthLabel_, maxLength_})
        w->setVisible(visible);
}

void InputItemWizard::setImageGroupVisible(bool visible)
{
    for (QWidget *w :
         std::initializer_list<QWidget *>{imageHeading_, sourceLabel_, source_, alignLabel_, align_})
        w->setVisible(visible);
}

// Sorts the type into at most one of five groups and derives visibility and clearing from it. For
// "text" sized alone is true: size and maximum length are emptied and shown, and the image fields
// are hidden but keep their content. An empty type hides the switched controls.
void InputItemWizard::showFieldsFor(const QString &type)
{
    const bool checkbox = type == QLatin1String("checkbox");
    const bool radio = type == QLatin1String("radio");
    const bool image = type == QLatin1String("image");
    const bool sized = isOneOf(type, {"text", "password"});
    const bool plain = isOneOf(type, {"hidden", "reset", "submit", "file"});

    // Every choice starts the size and maximum length afresh.
    size_->clear();
    maxLength_->clear();
    setSizeGroupVisible(sized);
    radioNote_->setVisible(radio);

    setImageGroupVisible(image);
    // Source and alignment are cleared by different types, so what comes back on a return to image
    // depends on the way taken. After image, text, image both are still there; after image,
    // submit, image the source is empty but the alignment stays; after image, radio, image both
    // are gone.
    if (checkbox || radio || plain)
        source_->clear();
    if (checkbox || radio)
        Controls::clearSelection(align_);

    // Choosing checkbox again keeps its tick; any other type clears it.
    if (!checkbox)
        checkboxChecked_->setChecked(false);
    checkboxChecked_->setVisible(checkbox);
    // Unlike the checkbox tick, this one is cleared even when radio is chosen again.
    radioDefaultOn_->setChecked(false);
    radioDefaultOn_->setVisible(radio);
}

// Reads hidden controls as well, so a source kept from an earlier image choice is still in the
// result when the type is now text.
InputItemFields InputItemWizard::fields() const
{
    InputItemFields f;
    f.description = Controls::value(description_);
    f.type = Controls::value(type_);
    f.checkboxChecked = Controls::ticked(checkboxChecked_);
    f.radioDefaultOn = Controls::ticked(radioDefaultOn_);
    f.size = Controls::value(size_);
    f.maxLength = Controls::value(maxLength_);
    f.imageSource = Controls::value(source_);
    f.imageAlign = Controls::value(align_);
    f.name = Controls::value(name_);
    f.value = Controls::value(value_);
    return f;
}

void InputItemWizard::showFields(const InputItemFields &f)
{
    description_->setText(f.description);
    // The type first: choosing it shows its fields and starts some afresh.
    Controls::select(type_, f.type);
    // Ticks, size and maximum length must follow the type, whose handler clears them. With the
    // order reversed, a stored text item of size 20 would come back with an empty size box.
    checkboxChecked_->setChecked(f.checkboxChecked);
    radioDefaultOn_->setChecked(f.radioDefaultOn);
    size_->setText(f.size);
    maxLength_->setText(f.maxLength);
    source_->setText(f.imageSource);
    Controls::select(align_, f.imageAlign);
    name_->setText(f.name);
    value_->setText(f.value);
}

QList<QWidget *> InputItemWizard::controlsBesideTheTag() const
{
    // The description goes in front of the tag.
    return {description_};
}
