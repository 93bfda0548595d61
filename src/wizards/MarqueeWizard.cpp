#include "wizards/MarqueeWizard.h"

#include "services/WizardControls.h"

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

// A filled list showing rows entries at once.
void showRows(QListWidget *list, int rows)
{
    list->setFixedHeight(rows * list->sizeHintForRow(0) + 2 * list->frameWidth());
}

// A list as wide as the widest of the captions needs.
void fitWidth(QListWidget *list, const QString &widest)
{
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->setFixedWidth(list->fontMetrics().horizontalAdvance(widest) + scrollBar
                        + 2 * list->frameWidth() + 12);
}

// A labelled list box: the caption above the list.
QVBoxLayout *captioned(QWidget *parent, const char *labelName, const QString &caption,
                       QListWidget *list)
{
    auto *column = new QVBoxLayout;
    QLabel *label = Controls::label(parent, QLatin1String(labelName), caption);
    column->addWidget(label);
    column->addWidget(list);
    return column;
}

} // namespace

MarqueeWizard::MarqueeWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    auto *layout = new QVBoxLayout(this);

    text_ = Controls::textBox(this, QStringLiteral("Text1"), QStringLiteral("Scrolling text"));
    text_->setMinimumWidth(text_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
    layout->addWidget(text_);

    align_ = Controls::listBox(this, QStringLiteral("AlignMarqueeList"));
    bgColor_ = Controls::listBox(this, QStringLiteral("MarqueeBKColorList"), true);
    behavior_ = Controls::listBox(this, QStringLiteral("MarqueeBehaviorList"));
    direction_ = Controls::listBox(this, QStringLiteral("MarqueeDirectionList"));
    for (QListWidget *list : {align_, bgColor_, behavior_, direction_})
        fitWidth(list, QStringLiteral("Background Color"));
    auto *lists = new QHBoxLayout;
    lists->addLayout(captioned(this, "Label1", QStringLiteral("Alignment"), align_));
    lists->addLayout(captioned(this, "Label2", QStringLiteral("Background Color"), bgColor_));
    lists->addLayout(captioned(this, "Label3", QStringLiteral("Behavior"), behavior_));
    lists->addLayout(captioned(this, "Label4", QStringLiteral("Direction"), direction_));
    layout->addLayout(lists);

    const int numberWidth = text_->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8;
    auto number = [this, numberWidth](const char *name, const QString &text = QString()) {
        QLineEdit *box = Controls::textBox(this, QLatin1String(name), text);
        box->setFixedWidth(numberWidth);
        return box;
    };
    auto labelled = [this](QFormLayout *form, const char *labelName, const QString &caption,
                           QLineEdit *box) {
        QLabel *label = Controls::label(this, QLatin1String(labelName), caption);
        label->setBuddy(box);
        form->addRow(label, box);
    };

    QGroupBox *size = Controls::frame(this, QStringLiteral("Frame1"), QStringLiteral("Size"));
    auto *sizeForm = new QFormLayout(size);
    height_ = number("Text2");
    width_ = number("Text7");
    labelled(sizeForm, "Label5", QStringLiteral("Height"), height_);
    labelled(sizeForm, "Label6", QStringLiteral("Width"), width_);

    QGroupBox *margins = Controls::frame(this, QStringLiteral("Frame2"), QStringLiteral("Margins"));
    auto *marginForm = new QFormLayout(margins);
    hspace_ = number("Text3");
    vspace_ = number("Text6");
    labelled(marginForm, "Label7", QStringLiteral("Left/Right"), hspace_);
    labelled(marginForm, "Label8", QStringLiteral("Top/Bottom"), vspace_);

    auto *motion = new QFormLayout;
    loop_ = number("Text4", QStringLiteral("-1"));
    amount_ = number("Text5");
    delay_ = number("Text8");
    labelled(motion, "Label9", QStringLiteral("Loop (Infinite=-1)"), loop_);
    labelled(motion, "Label10", QStringLiteral("Scroll Amt"), amount_);
    labelled(motion, "Label11", QStringLiteral("Scroll Delay"), delay_);

    ok_ = Controls::commandButton(this, QStringLiteral("Command1"), QStringLiteral("OK"), true);
    cancel_ = Controls::commandButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
    help_ = Controls::commandButton(this, QStringLiteral("Command3"), QStringLiteral("Help"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(help_);
    buttons->addStretch();

    auto *boxes = new QHBoxLayout;
    boxes->addWidget(size, 0, Qt::AlignTop);
    boxes->addWidget(margins, 0, Qt::AlignTop);
    boxes->addLayout(motion);
    boxes->addStretch();
    boxes->addLayout(buttons);
    layout->addLayout(boxes);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QWidget *order[] = {text_,  align_, bgColor_, behavior_, direction_, height_, width_,
                        hspace_, vspace_, loop_,  amount_,  delay_,     ok_,     cancel_, help_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    connect(ok_, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancel_, &QPushButton::clicked, this, &WizardDialog::cancel);
    connect(help_, &QPushButton::clicked, this, &WizardDialog::help);
}

void MarqueeWizard::onLoad()
{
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
    for (QListWidget *list : {align_, bgColor_, behavior_, direction_})
        showRows(list, 5);
}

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
