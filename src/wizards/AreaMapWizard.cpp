/*
 * Builds the dialog for one rectangle of an image map and moves its values between the controls
 * and an AreaMapFields. The constructor lays out the controls and sets their Tab order, and onLoad
 * adds the target choices. fields() reads the controls into the struct that the base template
 * pairs with buildAreaMapMarkup, and showFields() writes such a struct back. The two must cover
 * the same members, or a value would be lost between reading and showing.
 */
#include "wizards/AreaMapWizard.h"

#include "wizards/base/Controls.h"
#include "wizards/base/PathPair.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AreaMapWizard::AreaMapWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    QVBoxLayout *layout = Controls::fixedColumn(this);

    // The boxes in the order coords is written: left, top, right, bottom.
    QGroupBox *coordFrame = Controls::frame(this, "Frame1", "Area Coordinates");
    auto *coordGrid = new QGridLayout(coordFrame);
    // The index is what ties a box to its meaning: captions, fields() and showFields() count the
    // same way, so coords_.at(2) is Right and fills coords[2].
    coords_ = Controls::textBoxArray(coordFrame, "Text3", 4);
    const char *const captions[] = {"Left", "Top", "Right", "Bottom"};
    for (int i = 0; i < 4; ++i) {
        Controls::setTextWidth(coords_.at(i), 6);
        coordGrid->addWidget(Controls::label(coordFrame, Controls::arrayName("Label1", i),
                                             captions[i], coords_.at(i)),
                             0, i);
        coordGrid->addWidget(coords_.at(i), 1, i);
    }
    layout->addWidget(coordFrame);

    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    const Controls::PathPairControls url = Controls::pathPair(
        context, Controls::textBox(this, "Text1"),
        {"Label2", "URL", "Command1", "Find", "Check1", "Use Relative", "Text2"});
    address_ = url.pair;
    // addPathPair returns the next free grid row, which is where the target goes.
    const int row = Controls::addPathPair(grid, 0, url);
    target_ = Controls::comboBox(this, "Combo1");
    Controls::addFieldRows(grid, row, this, {{"Label3", "Target", target_}});

    QLabel *note = Controls::label(
        this, "Label4",
        "Place Between the <MAP name=>..</MAP>        MAPTHIS! will create the coordinates.");
    note->setWordWrap(true);
    QPalette blue = note->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    note->setPalette(blue);
    layout->addWidget(note);

    const Controls::CommandButtons buttons = Controls::addCommandRow(
        layout, this, {"Command2", "Command3", "Command4"});

    QList<QWidget *> order(coords_.begin(), coords_.end());
    order << url.pathBox << url.button << url.useRelative << url.relativeBox << target_
          << buttons.ok << buttons.cancel << buttons.help;
    Controls::setTabOrder(order);
}

void AreaMapWizard::onLoad()
{
    Controls::addEntries(target_, {"", "_self", "_top", "_parent", "_blank"});
}

AreaMapFields AreaMapWizard::fields() const
{
    AreaMapFields f;
    for (int i = 0; i < 4; ++i)
        f.coords[i] = Controls::value(coords_.at(i));
    f.address = address_->value();
    f.target = Controls::value(target_);
    return f;
}

void AreaMapWizard::showFields(const AreaMapFields &f)
{
    for (int i = 0; i < 4; ++i)
        coords_.at(i)->setText(f.coords[i]);
    address_->showValue(f.address);
    // Setting the edit text rather than an index also shows a frame name that is not among the
    // entries. Qt ignores this call on a combo box that is not editable.
    target_->setEditText(f.target);
}
