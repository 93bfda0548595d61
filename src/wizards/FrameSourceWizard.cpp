/*
 * Gathers what one frame needs, its source address, name, scrolling, resizing and margins, into a
 * FrameSourceFields value for FieldsWizard. The address is left to a PathPair, which joins the
 * path box, the relative box and the switch between them; the other controls are read and filled
 * directly. The constructor has to create the scrolling list before onLoad can fill it, and
 * showFields relies on those entries to select one.
 */
#include "wizards/FrameSourceWizard.h"

#include "wizards/base/Controls.h"
#include "wizards/base/PathPair.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using Controls::label;

FrameSourceWizard::FrameSourceWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    // Its Load fills the scrolling list, then makes the opening step.
    fillListsBeforeOpeningStep();
    const int character = fontMetrics().averageCharWidth();

    QLineEdit *path = Controls::textBox(this, "Text1");
    Controls::setTextWidth(path, 40);
    // The path box is made first because the pair is built around it. What comes back are the pair
    // object and the controls it made, which still have to be placed in the grid below.
    const Controls::PathPairControls pair = Controls::pathPair(
        context, path,
        {nullptr, "Source URL", "Command1", "Find", "Check1", "Use Relative", "Text2"});
    source_ = pair.pair;

    name_ = Controls::textBox(this, "Text3");
    scrolling_ = Controls::listBox(this, "List1");
    noResize_ = Controls::checkBox(this, "Check3", QStringLiteral("No Resize"));
    QGroupBox *margin = Controls::frame(this, "Frame1", QStringLiteral("Margin"));
    // The margin boxes are children of the group box and not of the dialog, so they are shown,
    // hidden and disabled together with it.
    marginWidth_ = Controls::textBox(margin, "Text4");
    marginHeight_ = Controls::textBox(margin, "Text5");
    marginWidth_->setFixedWidth(character * 6);
    marginHeight_->setFixedWidth(character * 6);
    Controls::addFieldRows(margin, {{QString(), "Width", marginWidth_},
                                        {QString(), "Height", marginHeight_}});

    auto *grid = new QGridLayout;
    grid->addWidget(pair.label, 0, 0);
    grid->addWidget(path, 0, 1, 1, 3);
    grid->addWidget(pair.button, 0, 4);
    grid->addWidget(pair.useRelative, 1, 0);
    grid->addWidget(pair.relativeBox, 1, 1, 1, 3);
    grid->addWidget(label(this, QStringLiteral("Frame Name"), name_), 2, 0);
    grid->addWidget(name_, 2, 1, 1, 3);
    grid->addWidget(label(this, QStringLiteral("Scrolling"), scrolling_), 3, 0, Qt::AlignTop);
    grid->addWidget(scrolling_, 3, 1, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(noResize_, 3, 2, Qt::AlignTop);
    grid->addWidget(margin, 3, 3, Qt::AlignTop | Qt::AlignLeft);
    // Column 3 takes the spare width. The path, relative and name boxes span it and widen, while
    // the margin box, aligned to the left, keeps its size.
    grid->setColumnStretch(3, 1);
    grid->setHorizontalSpacing(10);

    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    Controls::addCommandRow(layout, this, {"OK", "Command2", "Command3"});
}

void FrameSourceWizard::onLoad()
{
    // Unlike the method list of the form wizard, this one has no empty entry to stand for no
    // choice.
    Controls::addEntries(scrolling_, {QStringLiteral("yes"), QStringLiteral("no"),
                                      QStringLiteral("auto")});
    Controls::fitToEntries(scrolling_);
}

FrameSourceFields FrameSourceWizard::fields() const
{
    FrameSourceFields f;
    // The pair is asked instead of Text1, since the address in use may be the relative one from
    // Text2.
    f.source = source_->value();
    f.scrolling = Controls::value(scrolling_);
    f.noResize = Controls::ticked(noResize_);
    f.marginWidth = Controls::value(marginWidth_);
    f.marginHeight = Controls::value(marginHeight_);
    f.name = Controls::value(name_);
    return f;
}

// Counterpart of fields: a member added to FrameSourceFields needs a line in both, or its value is
// lost when the dialog is filled again.
void FrameSourceWizard::showFields(const FrameSourceFields &f)
{
    source_->showValue(f.source);
    Controls::select(scrolling_, f.scrolling);
    noResize_->setChecked(f.noResize);
    marginWidth_->setText(f.marginWidth);
    marginHeight_->setText(f.marginHeight);
    name_->setText(f.name);
}
