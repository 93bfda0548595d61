#include "wizards/BodyAttributesWizard.h"

#include "services/ExternalPrograms.h"
#include "services/HtmlColor.h"
#include "services/PathPair.h"
#include "services/Prompts.h"
#include "services/WizardControls.h"
#include "services/Workspace.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct RowDesign {
    const char *setButton;
    const char *setCaption;
    const char *swatch;
    const char *applyButton;
    const char *hexBox;
};

// In BodyColor order.
const RowDesign kRows[kBodyColorCount] = {
    {"Command1", "Set Background", "Text1", "Command6(0)", "Text6"},
    {"Command2", "Set Text", "Text2", "Command7", "Text7"},
    {"Command3", "Set Active", "Text3", "Command8", "Text8"},
    {"Command4", "Set Visited", "Text4", "Command9", "Text9"},
    {"Command5", "Set Hyperlink", "Text5", "Command10", "Text10"},
};

QFrame *horizontalLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel *labelFor(QWidget *parent, const char *name, const QString &caption, QWidget *buddy)
{
    QLabel *label = Controls::label(parent, QLatin1String(name), caption);
    label->setBuddy(buddy);
    return label;
}

} // namespace

BodyAttributesWizard::BodyAttributesWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    setAutoFillBackground(true);

    // Created in the order Tab walks them, band by band.
    Text11 = Controls::textBox(this, QStringLiteral("Text11"));
    Text11->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    QPushButton *find = Controls::commandButton(this, QStringLiteral("Command11"),
                                                QStringLiteral("Find"));
    Check2 = Controls::checkBox(this, QStringLiteral("Check2"), QStringLiteral("Use Relative"), true);
    Text12 = Controls::textBox(this, QStringLiteral("Text12"));
    QPushButton *preview = Controls::commandButton(this, QStringLiteral("Command12"),
                                                   QStringLiteral("Preview"));
    imagePath_ = new PathPair(workspace, Text11, Text12, Check2);

    Check1 = Controls::checkBox(this, QStringLiteral("Check1"),
                                QStringLiteral("Fixed Background (MS)"));
    Text13 = Controls::textBox(this, QStringLiteral("Text13"));
    Text14 = Controls::textBox(this, QStringLiteral("Text14"));
    const int narrow = fontMetrics().averageCharWidth() * 8;
    Text13->setMaximumWidth(narrow);
    Text14->setMaximumWidth(narrow);

    auto *colorGrid = new QGridLayout;
    const int swatchWidth = fontMetrics().averageCharWidth() * 6;
    for (int i = 0; i < kBodyColorCount; ++i) {
        const RowDesign &design = kRows[i];
        ColorRow &row = colors_[size_t(i)];
        QPushButton *set = Controls::commandButton(this, QLatin1String(design.setButton),
                                                   QLatin1String(design.setCaption));
        row.swatch = Controls::textBox(this, QLatin1String(design.swatch));
        row.swatch->setReadOnly(true);
        row.swatch->setFocusPolicy(Qt::NoFocus);
        row.swatch->setFixedWidth(swatchWidth);
        QPushButton *apply = Controls::commandButton(this, QLatin1String(design.applyButton),
                                                     QStringLiteral("<->"));
        apply->setMaximumWidth(apply->fontMetrics().horizontalAdvance(apply->text())
                               + 4 * apply->fontMetrics().averageCharWidth());
        row.hex = Controls::textBox(this, QLatin1String(design.hexBox));
        row.hex->setMaximumWidth(fontMetrics().averageCharWidth() * 12);
        setSwatch(row, designSwatchValue(BodyColor(i)));

        colorGrid->addWidget(set, i, 0);
        colorGrid->addWidget(row.swatch, i, 1);
        colorGrid->addWidget(apply, i, 2);
        colorGrid->addWidget(row.hex, i, 3);
        connect(set, &QPushButton::clicked, this, [this, i] { pickColor(colors_[size_t(i)]); });
        connect(apply, &QPushButton::clicked, this, [this, i] { applyHexText(colors_[size_t(i)]); });
    }
    colorGrid->setColumnStretch(4, 1);

    QPushButton *ok = Controls::commandButton(this, QStringLiteral("Command13"), QStringLiteral("OK"));
    QPushButton *cancel = Controls::commandButton(this, QStringLiteral("Command14"),
                                                  QStringLiteral("Cancel"));
    QPushButton *help = Controls::commandButton(this, QStringLiteral("Command15"),
                                                QStringLiteral("Help"));

    auto *imageGrid = new QGridLayout;
    imageGrid->addWidget(labelFor(this, "Label1", QStringLiteral("Image Path"), Text11), 0, 0);
    imageGrid->addWidget(Text11, 0, 1);
    imageGrid->addWidget(find, 0, 2);
    imageGrid->addWidget(Check2, 1, 0);
    imageGrid->addWidget(Text12, 1, 1);
    imageGrid->addWidget(preview, 1, 2);

    auto *margins = new QGridLayout;
    margins->addWidget(Check1, 0, 0, 2, 1, Qt::AlignVCenter);
    margins->addWidget(Controls::label(this, QStringLiteral("Label2"), QStringLiteral("Margin (Pixels)")),
                       0, 1, 1, 4, Qt::AlignLeft);
    margins->addWidget(labelFor(this, "Label3", QStringLiteral("From Left"), Text13), 1, 1);
    margins->addWidget(Text13, 1, 2);
    margins->addWidget(labelFor(this, "Label4", QStringLiteral("From Top"), Text14), 1, 3);
    margins->addWidget(Text14, 1, 4);
    margins->setColumnMinimumWidth(0, fontMetrics().averageCharWidth() * 30);
    margins->setColumnStretch(5, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(imageGrid);
    layout->addWidget(horizontalLine(this));
    layout->addLayout(margins);
    layout->addWidget(horizontalLine(this));
    layout->addLayout(colorGrid);
    layout->addLayout(buttons);

    connect(find, &QPushButton::clicked, imagePath_, &PathPair::browse);
    connect(preview, &QPushButton::clicked, this,
            [this] { this->workspace().programs().EditGraphicFile(imagePath_->path()); });
    connect(ok, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &WizardDialog::cancel);
    connect(help, &QPushButton::clicked, this, &WizardDialog::help);
}

void BodyAttributesWizard::onLoad()
{
    for (ColorRow &row : colors_)
        row.hex->setText(htmlHexOfColor(colorOfValue(row.value)));
}

void BodyAttributesWizard::setSwatch(ColorRow &row, uint value)
{
    row.value = value;
    QPalette palette = row.swatch->palette();
    palette.setColor(QPalette::Base, colorOfValue(value));
    row.swatch->setPalette(palette);
}

void BodyAttributesWizard::pickColor(ColorRow &row)
{
    const std::optional<QColor> chosen = workspace().prompts().chooseColor(colorOfValue(row.value));
    if (!chosen)
        return;
    row.hex->setText(htmlHexOfColor(*chosen));
    setSwatch(row, colorValueOf(*chosen));
}

void BodyAttributesWizard::applyHexText(ColorRow &row)
{
    if (const std::optional<uint> value = swatchValueOfHexText(Controls::value(row.hex)))
        setSwatch(row, *value);
}

BodyAttributesFields BodyAttributesWizard::fields() const
{
    BodyAttributesFields f;
    f.imagePath = imagePath_->path();
    f.relativePath = imagePath_->relative();
    f.useRelative = imagePath_->usesRelative();
    f.fixedBackground = Controls::ticked(Check1);
    f.leftMargin = Controls::value(Text13);
    f.topMargin = Controls::value(Text14);
    for (int i = 0; i < kBodyColorCount; ++i)
        f.colors[size_t(i)] = Controls::value(colors_[size_t(i)].hex);
    return f;
}
