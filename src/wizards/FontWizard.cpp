/*
 * Chooses a font's size, colour and face. The colour lives in three places: the code in
 * colorText_, which fields() reads; color_, from which the colour dialog starts; and the swatch
 * that shows it. chooseColor() and showFields() are the two places that change them, and both must
 * leave them in step. The button and a double-click on the swatch lead to the same chooseColor(),
 * the latter through the event filter.
 */
#include "wizards/FontWizard.h"

#include "wizards/base/Controls.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

FontWizard::FontWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    QLabel *heading = Controls::label(this, Controls::arrayName(QStringLiteral("Label2"), 0),
                                      QStringLiteral("Netscape / Microsoft"));
    // A palette role instead of a fixed colour, so the dimmed heading follows the user's colour
    // scheme.
    heading->setForegroundRole(QPalette::PlaceholderText);
    selectColor_ = Controls::commandButton(this, QStringLiteral("Command1"),
                                           QStringLiteral("Select Color"));
    // The chosen colour's code: read-only, in normal text so it can be
    // read (and selected with the mouse); only the colour dialog sets it,
    // so it is no Tab stop.
    colorText_ = Controls::textBox(this, QStringLiteral("Text1"));
    colorText_->setReadOnly(true);
    colorText_->setFocusPolicy(Qt::ClickFocus);
    // Seven wide letters leave room for a six-digit code and the box's frame.
    colorText_->setFixedWidth(colorText_->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMM")));
    colorText_->setAccessibleName(QStringLiteral("Color code"));
    swatch_ = Controls::swatch(this, QStringLiteral("Text2"));
    swatch_->setCursor(Qt::PointingHandCursor);
    swatch_->setToolTip(QStringLiteral("Double-click to choose the color"));
    // The swatch's natural height is used for both sides, which makes it a square as high as a
    // text box.
    const int side = swatch_->sizeHint().height();
    swatch_->setFixedSize(side, side);
    // A line edit has no double-click signal, so the dialog watches the swatch's events in
    // eventFilter().
    swatch_->installEventFilter(this);

    size_ = Controls::textBox(this, QStringLiteral("Text3"));
    auto *sizeLabel = Controls::label(this, Controls::arrayName(QStringLiteral("Label2"), 1),
                                      QStringLiteral("Size"), size_);
    size_->setFixedWidth(size_->fontMetrics().horizontalAdvance(QStringLiteral("MMMMM")));
    modes_ = Controls::listBox(this, QStringLiteral("List2"));
    auto *modeLabel = Controls::label(this, Controls::arrayName(QStringLiteral("Label2"), 2),
                                      QStringLiteral("Relation"), modes_);
    // The list is still empty here, as its entries come in onLoad. The width is therefore measured
    // from a sample: the longest entry, some spare letters and the frame on both sides.
    modes_->setFixedWidth(modes_->fontMetrics().horizontalAdvance(QStringLiteral("REL+MMM"))
                          + 2 * modes_->frameWidth());
    faces_ = Controls::listBox(this, QStringLiteral("List1"));
    auto *faceLabel = Controls::label(this, Controls::arrayName(QStringLiteral("Label2"), 3),
                                      QStringLiteral("Microsoft Font Style"), faces_);
    faces_->setMinimumWidth(faces_->fontMetrics().horizontalAdvance(QStringLiteral("Times New Roman"))
                            + 4 * faces_->frameWidth() + 16);

    // Size and colour on the left, the face on the right, buttons below.
    auto *colorRow = new QHBoxLayout;
    colorRow->addWidget(selectColor_);
    colorRow->addWidget(colorText_);
    colorRow->addWidget(swatch_);
    colorRow->addStretch();
    auto *sizeGrid = new QGridLayout;
    sizeGrid->addWidget(sizeLabel, 0, 0);
    sizeGrid->addWidget(modeLabel, 0, 1);
    sizeGrid->addWidget(size_, 1, 0, Qt::AlignTop);
    sizeGrid->addWidget(modes_, 1, 1);
    // The empty third column takes the spare width and keeps the size and relation fields
    // together.
    sizeGrid->setColumnStretch(2, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(heading);
    left->addLayout(colorRow);
    left->addLayout(sizeGrid);
    auto *right = new QVBoxLayout;
    right->addWidget(faceLabel);
    right->addWidget(faces_);
    right->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(12);
    columns->addLayout(right);
    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(columns);
    layout->addSpacing(6);
    const Controls::CommandButtons buttons = Controls::addCommandRow(
        layout, this, {"Command2", "Command3", "Command4"});

    // The colour code and the swatch are left out on purpose: the code is read-only, and the
    // keyboard reaches the colour dialog through the button.
    Controls::setTabOrder(
        {selectColor_, size_, modes_, faces_, buttons.ok, buttons.cancel, buttons.help});

    connect(selectColor_, &QPushButton::clicked, this, &FontWizard::chooseColor);
}

void FontWizard::onLoad()
{
    Controls::addEntries(faces_, {QStringLiteral("Arial"), QStringLiteral("Courier New"),
                                  QStringLiteral("Times New Roman")});
    Controls::addEntries(modes_, {QStringLiteral("ABS"), QStringLiteral("REL+"),
                                  QStringLiteral("REL-")});
    // Needs the entries in place, because count() is 0 before addEntries.
    Controls::showRows(faces_, faces_->count());
    Controls::showRows(modes_, modes_->count());
}

FontFields FontWizard::fields() const
{
    FontFields f;
    f.size = Controls::value(size_);
    f.sizeMode = Controls::value(modes_);
    // Taken from the text and not from color_, so the black that showFields() falls back on never
    // reaches the markup by itself.
    f.color = Controls::value(colorText_);
    f.face = Controls::value(faces_);
    return f;
}

void FontWizard::showFields(const FontFields &f)
{
    size_->setText(f.size);
    Controls::select(modes_, f.sizeMode);
    colorText_->setText(f.color);
    // The code is stored without its number sign, which QColor needs to read it as hex. "FF0000"
    // becomes "#FF0000" and shows red. An empty code becomes "#", which is not valid, so the
    // swatch turns black while the text stays empty.
    const QColor shown(QLatin1Char('#') + f.color);
    color_ = shown.isValid() ? shown : QColor(Qt::black);
    Controls::setColor(swatch_, color_);
    Controls::select(faces_, f.face);
}

// The dialog starts from color_, and the helper is given the code box and the swatch to work with.
// If no colour is chosen, color_ keeps its value.
void FontWizard::chooseColor()
{
    if (const std::optional<QColor> chosen =
            Controls::pickColor(context(), color_, colorText_, swatch_))
        color_ = *chosen;
}

bool FontWizard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == swatch_ && event->type() == QEvent::MouseButtonDblClick) {
        chooseColor();
        // Returning true ends the event here, so the line edit does not also treat the
        // double-click as selecting a word.
        return true;
    }
    // Other events must go on to the base class, or any filtering it does would be cut off.
    return FieldsWizard::eventFilter(watched, event);
}
