/*
 * Builds the marquee dialog and copies its twelve values between the controls and a MarqueeFields.
 * The constructor creates the controls and their layouts, and onLoad fills the four lists, which
 * showFields needs before it can select an entry. No control here reacts to another, so fields()
 * and showFields() may handle the members in whatever order, but a new member needs a line in
 * both.
 */
#include "wizards/MarqueeWizard.h"

#include "wizards/base/Controls.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// A list as wide as the widest of the captions needs.
void fitWidth(QListWidget *list, const QString &widest)
{
    // Room for a scroll bar is included, so that one does not cover the text when the list is
    // longer than its height. With a caption of 110 pixels, a scroll bar of 16 and a frame of 1,
    // the width is 110 + 16 + 2 + 12 = 140.
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setFixedWidth(list->fontMetrics().horizontalAdvance(widest) + scrollBar
                        + 2 * list->frameWidth() + 12);
}

// A labelled list box: the caption above the list.
QVBoxLayout *captioned(QWidget *parent, const char *labelName, const QString &caption,
                       QListWidget *list)
{
    // The column is returned without an owner; the caller has to add it to a layout, which then
    // takes it over.
    auto *column = new QVBoxLayout;
    QLabel *label = Controls::label(parent, QLatin1String(labelName), caption, list);
    column->addWidget(label);
    column->addWidget(list);
    return column;
}

} // namespace

MarqueeWizard::MarqueeWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    QVBoxLayout *layout = Controls::fixedColumn(this);

    text_ = Controls::textBox(this, QStringLiteral("Text1"));
    text_->setAccessibleName(QStringLiteral("Marquee text"));
    text_->setMinimumWidth(text_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    layout->addWidget(text_);

    align_ = Controls::listBox(this, QStringLiteral("AlignMarqueeList"));
    // This list alone gets the extra true, and the alphabetical order mentioned in onLoad depends
    // on it.
    bgColor_ = Controls::listBox(this, QStringLiteral("MarqueeBKColorList"), true);
    behavior_ = Controls::listBox(this, QStringLiteral("MarqueeBehaviorList"));
    direction_ = Controls::listBox(this, QStringLiteral("MarqueeDirectionList"));
    // One caption, the longest of the four headings, sets the width for all the lists, so the
    // columns come out equal. An entry wider than that would not fit without scrolling sideways.
    for (QListWidget *list : {align_, bgColor_, behavior_, direction_})
        fitWidth(list, QStringLiteral("Background Color"));
    auto *lists = new QHBoxLayout;
    lists->addLayout(captioned(this, "Label1", QStringLiteral("Alignment"), align_));
    lists->addLayout(captioned(this, "Label2", QStringLiteral("Background Color"), bgColor_));
    lists->addLayout(captioned(this, "Label3", QStringLiteral("Behavior"), behavior_));
    lists->addLayout(captioned(this, "Label4", QStringLiteral("Direction"), direction_));
    layout->addLayout(lists);

    // Eight digits wide, measured in the font in use, so the boxes grow with larger fonts.
    const int numberWidth = text_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8;
    auto number = [this, numberWidth](const char *name) {
        QLineEdit *box = Controls::textBox(this, QLatin1String(name));
        box->setFixedWidth(numberWidth);
        return box;
    };
    // The number boxes in forms, each box behind its label.
    auto addRows = [this](QFormLayout *form, std::initializer_list<Controls::Field> rows) {
        for (const Controls::Field &row : rows)
            form->addRow(Controls::label(this, row.label, row.caption, row.field), row.field);
    };

    QGroupBox *size = Controls::frame(this, QStringLiteral("Frame1"), QStringLiteral("Size"));
    height_ = number("Text2");
    width_ = number("Text7");
    // The boxes and labels are created as children of the dialog. A layout built on the frame
    // makes them children of the frame as they are added, so they move and hide with it.
    addRows(new QFormLayout(size), {{"Label5", "Height", height_}, {"Label6", "Width", width_}});

    QGroupBox *margins = Controls::frame(this, QStringLiteral("Frame2"), QStringLiteral("Margins"));
    hspace_ = number("Text3");
    vspace_ = number("Text6");
    addRows(new QFormLayout(margins),
            {{"Label7", "Left/Right", hspace_}, {"Label8", "Top/Bottom", vspace_}});

    // This form has no frame of its own: it gets its place and owner when it is added to boxes
    // below, and its boxes stay children of the dialog.
    auto *motion = new QFormLayout;
    loop_ = number("Text4");
    amount_ = number("Text5");
    delay_ = number("Text8");
    addRows(motion, {{"Label9", "Loop (Infinite=-1)", loop_},
                     {"Label10", "Scroll Amt", amount_},
                     {"Label11", "Scroll Delay", delay_}});

    // The command buttons in a column at the right of the boxes.
    const Controls::CommandButtons commands = Controls::commandButtons(
        this, {"Command1", "Command2", "Command3"});
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(commands.ok);
    buttons->addWidget(commands.cancel);
    buttons->addWidget(commands.help);
    // The stretch takes the spare height, which keeps the three buttons together at the top.
    buttons->addStretch();

    auto *boxes = new QHBoxLayout;
    // Without the top alignment the two frames, with two rows each, would be stretched to the
    // height of the tallest column.
    boxes->addWidget(size, 0, Qt::AlignTop);
    boxes->addWidget(margins, 0, Qt::AlignTop);
    boxes->addLayout(motion);
    boxes->addStretch();
    boxes->addLayout(buttons);
    layout->addLayout(boxes);

    // Follows the screen from left to right and top to bottom; a control added to the dialog needs
    // its place here.
    Controls::setTabOrder({text_, align_, bgColor_, behavior_, direction_, height_, width_,
                               hspace_, vspace_, loop_, amount_, delay_, commands.ok,
                               commands.cancel, commands.help});
}

void MarqueeWizard::onLoad()
{
    // The empty entry, which the other three lists have too, lets the user take a choice back.
    Controls::addEntries(align_, {QString(), QStringLiteral("top"), QStringLiteral("middle"),
                                  QStringLiteral("bottom")});
    // Added in this order; the sorted list shows them alphabetically.
    Controls::addEntries(bgColor_,
                         {QString(), "Black", "Olive", "Teal", "Red", "Blue", "Maroon", "Navy",
                          "Gray", "Lime", "Fuchsia", "White", "Green", "Purple", "Silver",
                          "Yellow", "Aqua"});
    Controls::addEntries(behavior_, {QString(), QStringLiteral("scroll"), QStringLiteral("slide"),
                                     QStringLiteral("alternate")});
    Controls::addEntries(direction_,
                         {QString(), QStringLiteral("left"), QStringLiteral("right")});
    // Five rows are enough for alignment and behavior with four entries and direction with three.
    // The colors, seventeen with the empty one, have to be scrolled.
    for (QListWidget *list : {align_, bgColor_, behavior_, direction_})
        Controls::showRows(list, 5);
}

// The number boxes are read as text with no check or conversion, so -1 for an endless loop goes
// through like other input and an empty box gives an empty string.
MarqueeFields MarqueeWizard::fields() const
{
    MarqueeFields f;
    f.text = Controls::value(text_);
    f.align = Controls::value(align_);
    f.behavior = Controls::value(behavior_);
    f.bgColor = Controls::value(bgColor_);
    f.direction = Controls::value(direction_);
    f.height = Controls::value(height_);
    f.hspace = Controls::value(hspace_);
    f.loop = Controls::value(loop_);
    f.scrollAmount = Controls::value(amount_);
    f.scrollDelay = Controls::value(delay_);
    f.vspace = Controls::value(vspace_);
    f.width = Controls::value(width_);
    return f;
}

// Writes back empty values as well, so text left from an earlier use is replaced and not mixed
// with the new fields.
void MarqueeWizard::showFields(const MarqueeFields &f)
{
    text_->setText(f.text);
    Controls::select(align_, f.align);
    Controls::select(behavior_, f.behavior);
    Controls::select(bgColor_, f.bgColor);
    Controls::select(direction_, f.direction);
    height_->setText(f.height);
    hspace_->setText(f.hspace);
    loop_->setText(f.loop);
    amount_->setText(f.scrollAmount);
    delay_->setText(f.scrollDelay);
    vspace_->setText(f.vspace);
    width_->setText(f.width);
}

QList<QWidget *> MarqueeWizard::controlsBesideTheTag() const
{
    // The marquee's own text, its content.
    return {text_};
}
