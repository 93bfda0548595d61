#include "wizards/FrameSetWizard.h"

#include "markup/Markup.h"
#include "services/WizardControls.h"
#include "wizards/WizardLayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

FrameSetWizard::FrameSetWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    const FrameSetFields design;
    const int character = fontMetrics().averageCharWidth();

    auto *sizes = new QGridLayout;
    sizes->setHorizontalSpacing(8);
    // A switch and its line of five boxes, one set after the other.
    const auto addSizeLine = [&](int line, const char *switchName, const QString &caption,
                                 bool ticked, const char *boxName,
                                 const FrameSetFields::SizeList &values,
                                 std::array<QLineEdit *, FrameSetFields::Sizes> &boxes) {
        QCheckBox *box = Controls::checkBox(this, QLatin1String(switchName), caption, ticked);
        sizes->addWidget(box, line, 0);
        for (int i = 0; i < FrameSetFields::Sizes; ++i) {
            boxes[i] = Controls::textBox(this, Controls::arrayName(QLatin1String(boxName), i),
                                         values[i]);
            boxes[i]->setFixedWidth(character * 7);
            boxes[i]->setAccessibleName(caption + QStringLiteral(" %1").arg(i + 1));
            sizes->addWidget(boxes[i], line, i + 1);
        }
        return box;
    };
    writeRows_ = addSizeLine(0, "Check1", QStringLiteral("Rows %"), design.writeRows, "Text1",
                             design.rows, rows_);
    writeColumns_ = addSizeLine(1, "Check2", QStringLiteral("Cols %"), design.writeColumns,
                                "Text2", design.columns, columns_);
    sizes->setColumnStretch(FrameSetFields::Sizes + 1, 1);

    noFramesText_ = Controls::textBox(this, "Text3", design.noFramesText);
    noFramesText_->setMinimumWidth(character * 64);
    noFramesText_->setCursorPosition(0);
    QLabel *hint = Controls::label(this, QString(), QStringLiteral("Hint: FrameSets may be nested"));

    QVBoxLayout *layout = WizardLayout::fixedColumn(this);
    layout->addLayout(sizes);
    layout->addSpacing(8);
    layout->addWidget(WizardLayout::label(
        this, QStringLiteral("The following will show on browsers not supporting frames. "),
        noFramesText_));
    layout->addWidget(noFramesText_);
    layout->addSpacing(6);
    // The hint at the left of the buttons.
    layout->addLayout(WizardLayout::buttonRow(
        WizardLayout::commandButtons(this, {"Command1", "Command2", "Command3"},
                                     WizardLayout::Enter::PressesOk),
        hint));
}

FrameSetFields FrameSetWizard::fields() const
{
    FrameSetFields f;
    f.writeRows = Controls::ticked(writeRows_);
    f.writeColumns = Controls::ticked(writeColumns_);
    for (int i = 0; i < FrameSetFields::Sizes; ++i) {
        f.rows[i] = Controls::value(rows_[i]);
        f.columns[i] = Controls::value(columns_[i]);
    }
    f.noFramesText = Controls::value(noFramesText_);
    return f;
}

Markup FrameSetWizard::buildMarkup()
{
    return buildFrameSetMarkup(fields());
}
