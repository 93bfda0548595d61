/*
 * Gathers what an inline clip needs: the clip and a still image, when it starts, how it loops,
 * whether it shows controls, and alternate text. The constructor fills one grid from top to
 * bottom, with row passed from helper to helper, and onLoad adds the start choices. fields() and
 * showFields() then move the values between the controls and a DynamicImageFields. Two separate
 * PathPair objects keep the clip's path and the still image's path apart.
 */
#include "wizards/DynamicImageWizard.h"

#include "wizards/base/Controls.h"
#include "wizards/base/PathPair.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

DynamicImageWizard::DynamicImageWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    // Resizable: what it gains goes below the fields.
    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    // Column 1 holds the input boxes, so they gain the width when the window is made wider.
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);

    const Controls::PathPairControls clip = Controls::pathPair(
        context, Controls::textBox(this, "Text1"),
        {"Label1", "Dynamic Source URL", "Command1", "Find", "Check1", "Use Relative", "Text2"});
    clip_ = clip.pair;
    int row = Controls::addPathPair(grid, 0, clip);

    start_ = Controls::comboBox(this, "Combo1");
    row = Controls::addFieldRows(grid, row, this, {{"Label2", "Start On", start_}});
    loop_ = Controls::textBox(this, "Text3");
    // The hint shares the loop box's row, so it must be placed before addFieldRows moves row on to
    // the next one.
    grid->addWidget(Controls::label(this, "Label4", "Infinite=-1"), row, 2);
    row = Controls::addFieldRows(grid, row, this, {{"Label3", "Loop", loop_}});
    loopDelay_ = Controls::textBox(this, "Text4");
    row = Controls::addFieldRows(grid, row, this, {{"Label5", "Loop Delay", loopDelay_}});
    controls_ = Controls::checkBox(this, "Check2", "Controls");
    // No helper places this check box, so row is advanced by hand; otherwise the still image's
    // path would land on top of it.
    grid->addWidget(controls_, row++, 1);

    const Controls::PathPairControls still = Controls::pathPair(
        context, Controls::textBox(this, "Text5"),
        {"Label6", "Image SouRCe URL", "Command2", "Find", "Check3", "Use Relative", "Text6"});
    still_ = still.pair;
    row = Controls::addPathPair(grid, row, still);
    alt_ = Controls::textBox(this, "Text7");
    Controls::addFieldRows(grid, row, this, {{"Label7", "Alternate Text", alt_}});
    layout->addStretch(1);

    const Controls::CommandButtons buttons = Controls::addCommandRow(
        layout, this, {"Command3", "Command4", "Command5"});
    // The list gives the Tab order from top to bottom, with the command buttons last. A new
    // control needs a place here too.
    Controls::setTabOrder({clip.pathBox, clip.button, clip.useRelative, clip.relativeBox,
                               start_, loop_, loopDelay_, controls_, still.pathBox, still.button,
                               still.useRelative, still.relativeBox, alt_, buttons.ok,
                               buttons.cancel, buttons.help});
}

void DynamicImageWizard::onLoad()
{
    // The last entry is a single choice that names both events, since a combo box holds one text
    // at a time.
    Controls::addEntries(start_, {"", "fileopen", "mouseover", "fileopen,mouseover"});
}

DynamicImageFields DynamicImageWizard::fields() const
{
    DynamicImageFields f;
    f.clip = clip_->value();
    f.start = Controls::value(start_);
    f.loop = Controls::value(loop_);
    f.loopDelay = Controls::value(loopDelay_);
    f.controls = Controls::ticked(controls_);
    f.still = still_->value();
    f.alt = Controls::value(alt_);
    return f;
}

void DynamicImageWizard::showFields(const DynamicImageFields &f)
{
    clip_->showValue(f.clip);
    // Shows the start text as it is, even when it matches none of the entries.
    start_->setEditText(f.start);
    loop_->setText(f.loop);
    loopDelay_->setText(f.loopDelay);
    controls_->setChecked(f.controls);
    still_->showValue(f.still);
    alt_->setText(f.alt);
}
