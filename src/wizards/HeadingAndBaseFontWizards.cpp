#include "wizards/HeadingAndBaseFontWizards.h"

#include "services/Prompts.h"
#include "wizards/base/Controls.h"
#include "wizards/base/DialogContext.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString kLevelMessage = QStringLiteral(" Value must be between 1 and 6");
} // namespace

HeadingsWizard::HeadingsWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    auto *grid = new QGridLayout;
    grid->addWidget(Controls::label(this, QStringLiteral("Label1"), QStringLiteral("Level")), 0, 1);
    grid->addWidget(Controls::label(this, QStringLiteral("Label2"),
                                    QStringLiteral("Click on each heading to add. Leave text "
                                                   "blank to add tags only.")),
                    0, 2);
    // Row by row, so Tab walks each row from left to right.
    const int levelWidth = fontMetrics().averageCharWidth() * 5;
    for (int i = 0; i < kHeadingRows; ++i) {
        const auto r = size_t(i);
        ticked_[r] = Controls::checkBox(this, Controls::arrayName(QStringLiteral("Check1"), i),
                                        QString::number(i + 1));
        levels_[r] = Controls::textBox(this, Controls::arrayName(QStringLiteral("Text1"), i));
        levels_[r]->setFixedWidth(levelWidth);
        texts_[r] = Controls::textBox(this, Controls::arrayName(QStringLiteral("BodyHeadNumtxt"), i));
        texts_[r]->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
        // Below the columns' headings, each named by its row.
        const QString heading = QStringLiteral("Heading %1 ").arg(i + 1);
        levels_[r]->setAccessibleName(heading + QStringLiteral("level"));
        texts_[r]->setAccessibleName(heading + QStringLiteral("text"));
        grid->addWidget(ticked_[r], i + 1, 0);
        grid->addWidget(levels_[r], i + 1, 1);
        grid->addWidget(texts_[r], i + 1, 2);
        // A ticked row's level that loses the focus to OK is OK's to check:
        // the press that moved the focus goes on to OK, which refuses it
        // with the message and stays.
        Controls::onLostFocus(levels_[r], [this, i] {
            if (QApplication::focusWidget() != ok_ || !Controls::ticked(ticked_[size_t(i)]))
                checkLevel(i);
        });
        levels_[r]->installEventFilter(this);
    }
    grid->setColumnStretch(2, 1);
    // It opens where the first heading's text is typed, not in its level.
    texts_[0]->setFocus();

    // Resizable: what it gains goes below the rows.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addStretch();
    ok_ = Controls::addCommandRow(layout, this, {"Command1", "Command2"}).ok;
}

bool HeadingsWizard::keepLevel(int row)
{
    QLineEdit *box = levels_[size_t(row)];
    if (const std::optional<QString> level = acceptedHeadingLevel(box->text())) {
        if (*level != box->text())
            box->setText(*level);
        return true;
    }
    box->setText(QString::number(row + 1));
    return false;
}

bool HeadingsWizard::checkLevel(int row)
{
    if (keepLevel(row))
        return true;
    context().prompts().inform(kLevelMessage);
    return false;
}

bool HeadingsWizard::fieldsStand()
{
    bool stand = true;
    for (int i = 0; i < kHeadingRows; ++i) {
        if (Controls::ticked(ticked_[size_t(i)]) && !keepLevel(i))
            stand = false;
    }
    if (!stand)
        context().prompts().inform(kLevelMessage);
    return stand;
}

bool HeadingsWizard::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in a level box leaves no box, so the check runs here: a refused
    // level keeps the dialog open on the row number it went back to.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const auto row = std::find(levels_.begin(), levels_.end(), watched);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && row != levels_.end()
            && !checkLevel(int(row - levels_.begin())))
            return true;
    }
    return FieldsWizard::eventFilter(watched, event);
}

HeadingsFields HeadingsWizard::fields() const
{
    HeadingsFields f;
    for (int i = 0; i < kHeadingRows; ++i) {
        const auto r = size_t(i);
        f.rows[r] = {Controls::ticked(ticked_[r]), Controls::value(levels_[r]),
                     Controls::value(texts_[r])};
    }
    return f;
}

void HeadingsWizard::showFields(const HeadingsFields &f)
{
    for (int i = 0; i < kHeadingRows; ++i) {
        const auto r = size_t(i);
        ticked_[r]->setChecked(f.rows[r].ticked);
        levels_[r]->setText(f.rows[r].level);
        texts_[r]->setText(f.rows[r].text);
    }
}

BaseFontWizard::BaseFontWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    size_ = Controls::textBox(this, QStringLiteral("Text1"));
    size_->setMaximumWidth(fontMetrics().averageCharWidth() * 8);

    auto *field = new QHBoxLayout;
    field->addWidget(
        Controls::label(this, QStringLiteral("Label1"), QStringLiteral("Size (1-7)"), size_));
    field->addWidget(size_);
    field->addStretch();
    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(field);
    Controls::addCommandRow(layout, this, {"Command1", "Command2"});
}

BaseFontFields BaseFontWizard::fields() const
{
    return {Controls::value(size_)};
}

void BaseFontWizard::showFields(const BaseFontFields &f)
{
    size_->setText(f.size);
}
