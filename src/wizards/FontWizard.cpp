#include "wizards/FontWizard.h"

#include "services/HtmlColor.h"
#include "services/Prompts.h"
#include "services/WizardControls.h"
#include "services/Workspace.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// A filled list as tall as its entries, so none needs scrolling.
void fitRows(QListWidget *list)
{
    list->setFixedHeight(list->count() * list->sizeHintForRow(0) + 2 * list->frameWidth());
}
} // namespace

FontWizard::FontWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    QLabel *heading = Controls::label(this, Controls::arrayName(QStringLiteral("Label2"), 0),
                                      QStringLiteral("Netscape / Microsoft"));
    heading->setForegroundRole(QPalette::PlaceholderText);
    selectColor_ = Controls::commandButton(this, QStringLiteral("Command1"),
                                           QStringLiteral("Select Color"));
    colorText_ = Controls::textBox(this, QStringLiteral("Text1"));
    colorText_->setEnabled(false);
    colorText_->setFixedWidth(colorText_->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMM")));
    swatch_ = Controls::textBox(this, QStringLiteral("Text2"));
    swatch_->setReadOnly(true);
    swatch_->setFocusPolicy(Qt::NoFocus);
    swatch_->setCursor(Qt::PointingHandCursor);
    swatch_->setToolTip(QStringLiteral("Double-click to choose the color"));
    const int side = swatch_->sizeHint().height();
    swatch_->setFixedSize(side, side);
    swatch_->installEventFilter(this);
    showSwatch(color_);

    auto *sizeLabel = Controls::label(this, Controls::arrayName(QStringLiteral("Label2"), 1),
                                      QStringLiteral("Size"));
    size_ = Controls::textBox(this, QStringLiteral("Text3"));
    size_->setFixedWidth(size_->fontMetrics().horizontalAdvance(QStringLiteral("MMMMM")));
    auto *modeLabel = Controls::label(this, Controls::arrayName(QStringLiteral("Label2"), 2),
                                      QStringLiteral("Relation"));
    modes_ = Controls::listBox(this, QStringLiteral("List2"));
    modes_->setFixedWidth(modes_->fontMetrics().horizontalAdvance(QStringLiteral("REL+MMM"))
                          + 2 * modes_->frameWidth());
    auto *faceLabel = Controls::label(this, Controls::arrayName(QStringLiteral("Label2"), 3),
                                      QStringLiteral("Microsoft Font Style"));
    faces_ = Controls::listBox(this, QStringLiteral("List1"));
    faces_->setMinimumWidth(faces_->fontMetrics().horizontalAdvance(QStringLiteral("Times New Roman"))
                            + 4 * faces_->frameWidth() + 16);

    ok_ = Controls::commandButton(this, QStringLiteral("Command2"), QStringLiteral("OK"), true);
    cancel_ = Controls::commandButton(this, QStringLiteral("Command3"), QStringLiteral("Cancel"));
    help_ = Controls::commandButton(this, QStringLiteral("Command4"), QStringLiteral("Help"));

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
    sizeGrid->setColumnStretch(2, 1);
    auto *left = new QVBoxLayout;
    left->addWidget(heading);
    left->addLayout(colorRow);
    left->addLayout(sizeGrid);
    auto *right = new QVBoxLayout;
    right->addWidget(faceLabel);
    right->addWidget(faces_);
    right->addStretch();
    auto *fields = new QHBoxLayout;
    fields->addLayout(left);
    fields->addSpacing(12);
    fields->addLayout(right);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    buttons->addWidget(help_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    setTabOrder(selectColor_, size_);
    setTabOrder(size_, modes_);
    setTabOrder(modes_, faces_);
    setTabOrder(faces_, ok_);
    setTabOrder(ok_, cancel_);
    setTabOrder(cancel_, help_);
    // The first control has the focus, not the default button.
    selectColor_->setFocus();

    connect(selectColor_, &QPushButton::clicked, this, &FontWizard::chooseColor);
    connect(ok_, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancel_, &QPushButton::clicked, this, &WizardDialog::cancel);
    connect(help_, &QPushButton::clicked, this, &WizardDialog::help);
}

void FontWizard::onLoad()
{
    Controls::addEntries(faces_, {QStringLiteral("Arial"), QStringLiteral("Courier New"),
                                  QStringLiteral("Times New Roman")});
    Controls::addEntries(modes_, {QStringLiteral("ABS"), QStringLiteral("REL+"),
                                  QStringLiteral("REL-")});
    fitRows(faces_);
    fitRows(modes_);
}

FontFields FontWizard::fields() const
{
    FontFields f;
    f.size = Controls::value(size_);
    f.sizeMode = Controls::value(modes_);
    f.color = Controls::value(colorText_);
    f.face = Controls::value(faces_);
    return f;
}

void FontWizard::chooseColor()
{
    const std::optional<QColor> chosen = workspace().prompts().chooseColor(color_);
    if (!chosen || !chosen->isValid())
        return;
    color_ = chosen->toRgb();
    colorText_->setText(htmlHexOfColor(color_));
    showSwatch(color_);
}

void FontWizard::showSwatch(const QColor &color)
{
    QPalette swatch = swatch_->palette();
    swatch.setColor(QPalette::Base, color);
    swatch_->setPalette(swatch);
}

bool FontWizard::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == swatch_ && event->type() == QEvent::MouseButtonDblClick) {
        chooseColor();
        return true;
    }
    return WizardDialog::eventFilter(watched, event);
}
