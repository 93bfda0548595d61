/*
 * Takes the title, index switch, keywords, description, creation date, base address and target of
 * a page head, and gives them to FieldsWizard as HeadFields for buildHeadMarkup. The constructor
 * only builds and arranges the controls; onLoad then puts in the one value that has a default, the
 * date. From there the boxes hold the state, which fields reads and showFields replaces as a
 * whole.
 */
#include "wizards/HeadWizard.h"

#include "wizards/base/Controls.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

using Controls::label;

HeadWizard::HeadWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    // Two columns, created in the order Tab walks them: the fields down the
    // left, then the right column with IsIndex in its top corner and the
    // base box below it; the buttons come last.
    title_ = Controls::textBox(this, QStringLiteral("Text1"));
    keywords_ = Controls::textBox(this, QStringLiteral("Text2"));
    description_ = Controls::textBox(this, QStringLiteral("Text4"));
    creationDate_ = Controls::textBox(this, QStringLiteral("Text6"));
    isIndex_ = Controls::checkBox(this, QStringLiteral("Check1"), QStringLiteral("IsIndex"));
    QGroupBox *base = Controls::frame(this, QStringLiteral("Frame1"), QString());
    baseUrl_ = Controls::textBox(base, QStringLiteral("Text7"));
    target_ = Controls::textBox(base, QStringLiteral("Text8"));

    const int wide = fontMetrics().averageCharWidth() * 36;
    // Only the three long texts get this minimum, 288 pixels with an average character 8 pixels
    // wide; the date box is left out because its text is short.
    for (QLineEdit *box : {title_, keywords_, description_})
        box->setMinimumWidth(wide);

    Controls::addFieldRows(base, {{"Label6", "BASE URL", baseUrl_},
                                      {"Label7", "TARGET (NetScape)", target_}});

    // Two labels are stacked without spacing so that they read as one caption, "META keywords".
    // Only the upper one is tied to the keywords box.
    auto *meta = new QVBoxLayout;
    meta->setSpacing(0);
    meta->addWidget(label(this, "Label2", "META ", keywords_));
    meta->addWidget(Controls::label(this, QStringLiteral("Label3"), QStringLiteral("keywords")));

    auto *fields = new QGridLayout;
    fields->addWidget(label(this, "Label1", "TITLE", title_), 0, 0);
    fields->addWidget(title_, 0, 1);
    fields->addLayout(meta, 1, 0);
    fields->addWidget(keywords_, 1, 1);
    Controls::addFieldRows(fields, 2, this,
                           {{"Label4", "description", description_},
                            {"Label5", "Creation-Date", creationDate_}});
    // The two rows above were added from row 2 on and fill rows 2 and 3, so row 4 is empty. It
    // takes the extra height when the right column is taller, which keeps the fields from being
    // spread apart.
    fields->setRowStretch(4, 1);

    // The base box stands to the right of the creation date.
    auto *right = new QVBoxLayout;
    right->addWidget(isIndex_, 0, Qt::AlignRight | Qt::AlignTop);
    right->addStretch(1);
    right->addWidget(base);

    auto *columns = new QHBoxLayout;
    columns->addLayout(fields);
    columns->addLayout(right);

    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(columns);
    Controls::addCommandRow(layout, this, {"Command1", "Command2", "Command3"});
}

void HeadWizard::onLoad()
{
    // This overwrites whatever the box holds, so running it after showFields would lose the date
    // shown there. The order of day, month and year depends on the system's settings.
    creationDate_->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

HeadFields HeadWizard::fields() const
{
    HeadFields f;
    f.title = Controls::value(title_);
    f.isIndex = Controls::ticked(isIndex_);
    f.keywords = Controls::value(keywords_);
    f.description = Controls::value(description_);
    // The date travels as plain text and is not parsed here, so an edited or emptied box is passed
    // on without a check that it is a date.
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
