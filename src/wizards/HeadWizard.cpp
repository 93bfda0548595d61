#include "wizards/HeadWizard.h"

#include "wizards/base/Controls.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

using Controls::label;

HeadWizard::HeadWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    // Created in the order Tab walks them: down the left, then the base
    // box; the buttons come last.
    title_ = Controls::textBox(this, QStringLiteral("Text1"));
    isIndex_ = Controls::checkBox(this, QStringLiteral("Check1"), QStringLiteral("IsIndex"));
    keywords_ = Controls::textBox(this, QStringLiteral("Text2"));
    description_ = Controls::textBox(this, QStringLiteral("Text4"));
    creationDate_ = Controls::textBox(this, QStringLiteral("Text6"));
    QGroupBox *base = Controls::frame(this, QStringLiteral("Frame1"), QString());
    baseUrl_ = Controls::textBox(base, QStringLiteral("Text7"));
    target_ = Controls::textBox(base, QStringLiteral("Text8"));

    const int wide = fontMetrics().averageCharWidth() * 36;
    for (QLineEdit *box : {title_, keywords_, description_})
        box->setMinimumWidth(wide);

    Controls::addFieldRows(base, {{"Label6", "BASE URL", baseUrl_},
                                      {"Label7", "TARGET (NetScape)", target_}});

    auto *meta = new QVBoxLayout;
    meta->setSpacing(0);
    meta->addWidget(label(this, "Label2", "META ", keywords_));
    meta->addWidget(Controls::label(this, QStringLiteral("Label3"), QStringLiteral("keywords")));

    auto *grid = new QGridLayout;
    grid->addWidget(label(this, "Label1", "TITLE", title_), 0, 0);
    grid->addWidget(title_, 0, 1);
    grid->addWidget(isIndex_, 0, 2, Qt::AlignRight | Qt::AlignTop);
    grid->addLayout(meta, 1, 0);
    grid->addWidget(keywords_, 1, 1);
    Controls::addFieldRows(grid, 2, this,
                           {{"Label4", "description", description_},
                            {"Label5", "Creation-Date", creationDate_}});
    grid->addWidget(base, 3, 2, 2, 1);
    grid->setRowStretch(4, 1);

    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(grid);
    Controls::addCommandRow(layout, this, {"Command1", "Command2", "Command3"},
                            Controls::Enter::PressesOk);
}

void HeadWizard::onLoad()
{
    creationDate_->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

HeadFields HeadWizard::fields() const
{
    HeadFields f;
    f.title = Controls::value(title_);
    f.isIndex = Controls::ticked(isIndex_);
    f.keywords = Controls::value(keywords_);
    f.description = Controls::value(description_);
    f.creationDate = Controls::value(creationDate_);
    f.baseUrl = Controls::value(baseUrl_);
    f.target = Controls::value(target_);
    return f;
}

void HeadWizard::showFields(const HeadFields &f)
{
    title_->setText(f.title);
    isIndex_->setChecked(f.isIndex);
    keywords_->setText(f.keywords);
    description_->setText(f.description);
    creationDate_->setText(f.creationDate);
    baseUrl_->setText(f.baseUrl);
    target_->setText(f.target);
}
