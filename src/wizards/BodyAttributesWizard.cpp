/*
 * Edits the body tag's background image, margins and five colours. The constructor builds the
 * colour rows from a table and connects their buttons, and fields() and showFields() carry the
 * values to and from a BodyAttributesFields. A row holds its colour twice: as hex text, which is
 * what fields() reads, and as a number behind the swatch, from which the colour dialog starts.
 * pickColor() and applyHexText() bring the two together, but typing in the hex box alone does not
 * move the swatch.
 */
#include "wizards/BodyAttributesWizard.h"

#include "services/HtmlColor.h"
#include "wizards/base/Controls.h"
#include "wizards/base/PathPair.h"
#include "wizards/base/PicturePreview.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Object names and captions for the controls of one colour row. The strings go through
// QLatin1String, so they must stay within Latin-1.
struct RowDesign {
    const char *setButton;
    const char *setCaption;
    const char *swatch;
    const char *applyButton;
    const char *hexBox;
    const char *hexName; // what a screen reader calls the hex box
};

// In BodyColor order.
const RowDesign kRows[kBodyColorCount] = {
    {"Command1", "Set Background", "Text1", "Command6(0)", "Text6", "Background color"},
    {"Command2", "Set Text", "Text2", "Command7", "Text7", "Text color"},
    {"Command3", "Set Active", "Text3", "Command8", "Text8", "Active link color"},
    {"Command4", "Set Visited", "Text4", "Command9", "Text9", "Visited link color"},
    {"Command5", "Set Hyperlink", "Text5", "Command10", "Text10", "Hyperlink color"},
};

} // namespace

BodyAttributesWizard::BodyAttributesWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    // The palette is copied, changed in its Window role alone and set back; child widgets without
    // a palette of their own inherit the grey.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(grey);
    setAutoFillBackground(true);

    // Created in the order Tab walks them, band by band.
    QLineEdit *path = Controls::textBox(this, QStringLiteral("Text11"));
    const Controls::PathPairControls image = Controls::pathPair(
        context, path,
        {"Label1", "Image Path", "Command11", "Find", "Check2", "Use Relative", "Text12"});
    imagePath_ = image.pair;
    QPushButton *preview = Controls::commandButton(this, QStringLiteral("Command12"),
                                                   QStringLiteral("Preview"));

    fixedBackground_ = Controls::checkBox(this, QStringLiteral("Check1"),
                                          QStringLiteral("Fixed Background (MS)"));
    leftMargin_ = Controls::textBox(this, QStringLiteral("Text13"));
    topMargin_ = Controls::textBox(this, QStringLiteral("Text14"));
    // Measured in characters of the dialog's font rather than in pixels, so the boxes grow with
    // the font.
    const int narrow = fontMetrics().averageCharWidth() * 8;
    leftMargin_->setMaximumWidth(narrow);
    topMargin_->setMaximumWidth(narrow);

    auto *colorGrid = new QGridLayout;
    const int swatchWidth = fontMetrics().averageCharWidth() * 6;
    // One index serves as the place in kRows, in colors_ and in the grid, and fields() uses it
    // again for f.colors. Reordering kRows alone would put captions on the wrong colours.
    for (int i = 0; i < kBodyColorCount; ++i) {
        const RowDesign &design = kRows[i];
        ColorRow &row = colors_[size_t(i)];
        QPushButton *set = Controls::commandButton(this, QLatin1String(design.setButton),
                                                   QLatin1String(design.setCaption));
        row.swatch = Controls::swatch(this, QLatin1String(design.swatch));
        row.swatch->setFixedWidth(swatchWidth);
        QPushButton *apply = Controls::commandButton(this, QLatin1String(design.applyButton),
                                                     QStringLiteral("<->"));
        // The caption's own width plus four average characters, to keep this button narrow between
        // the swatch and the hex box.
        apply->setMaximumWidth(apply->fontMetrics().horizontalAdvance(apply->text())
                               + 4 * apply->fontMetrics().averageCharWidth());
        row.hex = Controls::textBox(this, QLatin1String(design.hexBox));
        row.hex->setAccessibleName(QLatin1String(design.hexName));
        row.hex->setMaximumWidth(fontMetrics().averageCharWidth() * 12);

        colorGrid->addWidget(set, i, 0);
        colorGrid->addWidget(row.swatch, i, 1);
        colorGrid->addWidget(apply, i, 2);
        colorGrid->addWidget(row.hex, i, 3);
        // The index is captured by value because i is gone when a click arrives. colors_ is a
        // member array of fixed size, so looking the row up again then is valid for as long as the
        // dialog lives.
        connect(set, &QPushButton::clicked, this, [this, i] { pickColor(colors_[size_t(i)]); });
        connect(apply, &QPushButton::clicked, this, [this, i] { applyHexText(colors_[size_t(i)]); });
    }
    // Column 4 holds no widget; it takes the spare width so that the four used columns stay
    // together.
    colorGrid->setColumnStretch(4, 1);

    auto *imageGrid = new QGridLayout;
    Controls::addPathPair(imageGrid, 0, image, 36);
    imageGrid->addWidget(preview, 1, 2);
    // The picture starts in row 0 and spans two rows, which puts it beside both the path and the
    // Preview button's row.
    imageGrid->addWidget(new PicturePreview(context, imagePath_, path), 0, 3, 2, 1, Qt::AlignTop);

    auto *margins = new QGridLayout;
    // The check box spans both rows and is centred beside the margin heading in row 0 and the
    // boxes in row 1. The heading in turn spans columns 1 to 4, above both labels and both boxes.
    margins->addWidget(fixedBackground_, 0, 0, 2, 1, Qt::AlignVCenter);
    margins->addWidget(Controls::label(this, QStringLiteral("Label2"), QStringLiteral("Margin (Pixels)")),
                       0, 1, 1, 4, Qt::AlignLeft);
    margins->addWidget(Controls::label(this, "Label3", "From Left", leftMargin_), 1, 1);
    margins->addWidget(leftMargin_, 1, 2);
    margins->addWidget(Controls::label(this, "Label4", "From Top", topMargin_), 1, 3);
    margins->addWidget(topMargin_, 1, 4);
    margins->setColumnMinimumWidth(0, fontMetrics().averageCharWidth() * 30);
    margins->setColumnStretch(5, 1);

    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(imageGrid);
    layout->addWidget(Controls::line(this, Qt::Horizontal));
    layout->addLayout(margins);
    layout->addWidget(Controls::line(this, Qt::Horizontal));
    layout->addLayout(colorGrid);
    // The returned buttons are not needed, since this dialog sets no explicit Tab order. Qt's
    // default follows creation, so moving a creation statement in this constructor also moves its
    // Tab stop.
    Controls::addCommandRow(layout, this, {"Command13", "Command14", "Command15"});

    connect(preview, &QPushButton::clicked, this, [this] { editGraphic(*imagePath_); });
}

// Changes the number and the painted colour together, so that the dialog opened by pickColor()
// starts from the colour the swatch shows.
void BodyAttributesWizard::setSwatch(ColorRow &row, uint value)
{
    row.value = value;
    Controls::setColor(row.swatch, colorOfValue(value));
}

// The helper is given the hex box and the swatch as well, which leaves the number to be recorded
// here. Without a chosen colour row.value stays, and the next dialog starts from the same colour.
void BodyAttributesWizard::pickColor(ColorRow &row)
{
    if (const std::optional<QColor> chosen =
            Controls::pickColor(context(), colorOfValue(row.value), row.hex, row.swatch))
        row.value = colorValueOf(*chosen);
}

// Text that yields no colour value leaves the swatch and its number unchanged. The text itself is
// not corrected or cleared, and fields() still returns it.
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
    f.fixedBackground = Controls::ticked(fixedBackground_);
    f.leftMargin = Controls::value(leftMargin_);
    f.topMargin = Controls::value(topMargin_);
    // Read from the hex boxes and not from the swatches, so a typed text counts even if "<->" was
    // never pressed.
    for (int i = 0; i < kBodyColorCount; ++i)
        f.colors[size_t(i)] = Controls::value(colors_[size_t(i)].hex);
    return f;
}

void BodyAttributesWizard::showFields(const BodyAttributesFields &f)
{
    imagePath_->setPath(f.imagePath);
    imagePath_->setRelative(f.relativePath, f.useRelative);
    fixedBackground_->setChecked(f.fixedBackground);
    leftMargin_->setText(f.leftMargin);
    topMargin_->setText(f.topMargin);
    for (int i = 0; i < kBodyColorCount; ++i) {
        ColorRow &row = colors_[size_t(i)];
        // The text must be set first, because applyHexText() reads it back from the box.
        row.hex->setText(f.colors[size_t(i)]);
        applyHexText(row);
    }
}
