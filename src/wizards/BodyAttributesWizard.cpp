#include "wizards/BodyAttributesWizard.h"

#include "services/HtmlColor.h"
#include "services/PathPair.h"
#include "services/Prompts.h"
#include "services/WizardControls.h"
#include "services/Workspace.h"
#include "wizards/WizardLayout.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using WizardLayout::Enter;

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

} // namespace

BodyAttributesWizard::BodyAttributesWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    setAutoFillBackground(true);

    // Created in the order Tab walks them, band by band.
    QLineEdit *path = Controls::textBox(this, QStringLiteral("Text11"));
    const WizardLayout::PathPairControls image = WizardLayout::pathPair(
        workspace, path,
        {"Label1", "Image Path", "Command11", "Find", "Check2", "Use Relative", "Text12"});
    imagePath_ = image.pair;
    QPushButton *preview = Controls::commandButton(this, QStringLiteral("Command12"),
                                                   QStringLiteral("Preview"));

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
        row.swatch = Controls::swatch(this, QLatin1String(design.swatch));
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

    auto *imageGrid = new QGridLayout;
    WizardLayout::addPathPair(imageGrid, 0, image, 36);
    imageGrid->addWidget(preview, 1, 2);

    auto *margins = new QGridLayout;
    margins->addWidget(Check1, 0, 0, 2, 1, Qt::AlignVCenter);
    margins->addWidget(Controls::label(this, QStringLiteral("Label2"), QStringLiteral("Margin (Pixels)")),
                       0, 1, 1, 4, Qt::AlignLeft);
    margins->addWidget(WizardLayout::label(this, "Label3", "From Left", Text13), 1, 1);
    margins->addWidget(Text13, 1, 2);
    margins->addWidget(WizardLayout::label(this, "Label4", "From Top", Text14), 1, 3);
    margins->addWidget(Text14, 1, 4);
    margins->setColumnMinimumWidth(0, fontMetrics().averageCharWidth() * 30);
    margins->setColumnStretch(5, 1);

    QVBoxLayout *layout = WizardLayout::fixedColumn(this);
    layout->addLayout(imageGrid);
    layout->addWidget(WizardLayout::line(this, Qt::Horizontal));
    layout->addLayout(margins);
    layout->addWidget(WizardLayout::line(this, Qt::Horizontal));
    layout->addLayout(colorGrid);
    WizardLayout::addCommandRow(layout, this, {"Command13", "Command14", "Command15"},
                                Enter::PressesNothing);

    connect(preview, &QPushButton::clicked, this, [this] { editGraphic(imagePath_->path()); });
}

void BodyAttributesWizard::onLoad()
{
    for (ColorRow &row : colors_)
        row.hex->setText(htmlHexOfColor(colorOfValue(row.value)));
}

void BodyAttributesWizard::setSwatch(ColorRow &row, uint value)
{
    row.value = value;
    Controls::setColor(row.swatch, colorOfValue(value));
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
