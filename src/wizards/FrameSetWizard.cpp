/*
 * Collects the row and column sizes of a frame set and the text for browsers without frames, and
 * passes them to FieldsWizard as FrameSetFields. The constructor builds two equal lines, each a
 * switch with its boxes, through one local helper. Position i in a box array is position i in the
 * matching array of the fields, both when fields reads the controls and when showFields fills them
 * again.
 */
#include "wizards/FrameSetWizard.h"

#include "wizards/base/Controls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

FrameSetWizard::FrameSetWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    // Widths follow the dialog's font: with an average character 8 pixels wide, a size box is 56
    // pixels and the text box at least 512.
    const int character = fontMetrics().averageCharWidth();

    auto *sizes = new QGridLayout;
    sizes->setHorizontalSpacing(8);
    // A switch and its line of five boxes, one set after the other.
    const auto addSizeLine = [&](int line, const char *switchName, const QString &caption,
                                 const char *boxName,
                                 std::array<QLineEdit *, FrameSetFields::Sizes> &boxes) {
        QCheckBox *box = Controls::checkBox(this, QLatin1String(switchName), caption);
        sizes->addWidget(box, line, 0);
        for (int i = 0; i < FrameSetFields::Sizes; ++i) {
            boxes[i] = Controls::textBox(this, Controls::arrayName(QLatin1String(boxName), i));
            boxes[i]->setFixedWidth(character * 7);
            // The first box of the rows line is announced as "Rows % 1". The arg call works on the
            // suffix alone, before the caption with its own percent sign is joined on.
            boxes[i]->setAccessibleName(caption + QStringLiteral(" %1").arg(i + 1));
            sizes->addWidget(boxes[i], line, i + 1);
        }
        // The boxes go out through the array reference and the switch as the result, so one call
        // sets both members of a line.
        return box;
    };
    writeRows_ = addSizeLine(0, "Check1", QStringLiteral("Rows %"), "Text1", rows_);
    writeColumns_ = addSizeLine(1, "Check2", QStringLiteral("Cols %"), "Text2", columns_);
    // The switch stands in column 0 and the boxes in columns 1 to 5, so column 6 is empty; it
    // takes the spare width and keeps the boxes together at the left.
    sizes->setColumnStretch(FrameSetFields::Sizes + 1, 1);

    noFramesText_ = Controls::textBox(this, "Text3");
    noFramesText_->setMinimumWidth(character * 64);
    QLabel *hint = Controls::label(this, QString(), QStringLiteral("Hint: FrameSets may be nested"));

    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(sizes);
    layout->addSpacing(8);
    layout->addWidget(Controls::label(
        this, QStringLiteral("The following will show on browsers not supporting frames. "),
        noFramesText_));
    layout->addWidget(noFramesText_);
    layout->addSpacing(6);
    // The hint at the left of the buttons.
    layout->addLayout(Controls::buttonRow(
        Controls::commandButtons(this, {"Command1", "Command2", "Command3"}),
        hint));
}

FrameSetFields FrameSetWizard::fields() const
{
    FrameSetFields f;
    f.writeRows = Controls::ticked(writeRows_);
    f.writeColumns = Controls::ticked(writeColumns_);
    // Sizes are read whether or not their switch is ticked, so the numbers of a line that is
    // switched off are kept in the fields and can be shown again.
    for (int i = 0; i < FrameSetFields::Sizes; ++i) {
        f.rows[i] = Controls::value(rows_[i]);
        f.columns[i] = Controls::value(columns_[i]);
    }
    f.noFramesText = Controls::value(noFramesText_);
    return f;
}

void FrameSetWizard::showFields(const FrameSetFields &f)
{
    writeRows_->setChecked(f.writeRows);
    writeColumns_->setChecked(f.writeColumns);
    for (int i = 0; i < FrameSetFields::Sizes; ++i) {
        rows_[i]->setText(f.rows[i]);
        columns_[i]->setText(f.columns[i]);
    }
    noFramesText_->setText(f.noFramesText);
    // The text from its beginning.
    noFramesText_->setCursorPosition(0);
}

QList<QWidget *> FrameSetWizard::controlsBesideTheTag() const
{
    // The NOFRAMES element inside the frame set.
    return {noFramesText_};
}
