/*
 * Lays out the form for a text area and exchanges its contents with a TextAreaFields struct. The
 * constructor creates the controls and places the attributes in a grid above the text box,
 * onLoad() fills the wrap list, and fields() and showFields() carry the values out and in. The
 * labels call some fields mandatory, but nothing here enforces that: an empty box is passed on as
 * it is.
 */
#include "wizards/TextAreaWizard.h"

#include "wizards/base/Controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>

using Controls::label;

TextAreaWizard::TextAreaWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    const int character = fontMetrics().averageCharWidth();

    // Created in tab order, which is not the order of the control numbers: Text5 comes first and
    // Text1 last.
    description_ = Controls::textBox(this, "Text5");
    name_ = Controls::textBox(this, "Text2");
    columns_ = Controls::textBox(this, "Text3");
    rows_ = Controls::textBox(this, "Text4");
    wrap_ = Controls::listBox(this, "List1");
    text_ = Controls::multiLineTextBox(this, "Text1");
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without this, Tab would insert a tab character and keyboard users could not leave the box
    // with it.
    text_->setTabChangesFocus(true);
    text_->setMinimumSize(character * 56, text_->fontMetrics().lineSpacing() * 6);
    columns_->setFixedWidth(character * 8);
    rows_->setFixedWidth(character * 8);

    auto *grid = new QGridLayout;
    grid->addWidget(label(this, QStringLiteral("Description"), description_), 0, 0);
    grid->addWidget(description_, 0, 1, 1, 3);
    grid->addWidget(label(this, QStringLiteral("Name (Mandatory)"), name_), 1, 0);
    grid->addWidget(name_, 1, 1);
    grid->addWidget(label(this, QStringLiteral("Columns (Mandatory)"), columns_), 2, 0);
    grid->addWidget(columns_, 2, 1, Qt::AlignLeft);
    grid->addWidget(label(this, QStringLiteral("Rows (Mandatory)"), rows_), 3, 0);
    grid->addWidget(rows_, 3, 1, Qt::AlignLeft);
    grid->addWidget(label(this, QStringLiteral("Wrap (NetScape)"), wrap_), 1, 2,
                    Qt::AlignTop | Qt::AlignRight);
    // Spans grid rows 1 to 3, so the list stands beside name, columns and rows without making any
    // of them taller than needed.
    grid->addWidget(wrap_, 1, 3, 3, 1, Qt::AlignTop | Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(10);

    QVBoxLayout *layout = Controls::fixedColumn(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addWidget(label(
        this, QStringLiteral("The text below will be included on the form. Delete or enter your own."),
        text_));
    layout->addWidget(text_);
    layout->addSpacing(6);
    Controls::addCommandRow(layout, this, {"Command1", "Command2", "Command3"});
}

void TextAreaWizard::onLoad()
{
    // The first entry is a single space, not an empty text, so code that compares the wrap value
    // has to allow for it.
    Controls::addEntries(wrap_, {QStringLiteral(" "), QStringLiteral("off"),
                                 QStringLiteral("virtual"), QStringLiteral("physical")});
    // Comes after the filling, because the size is taken from the entries.
    Controls::fitToEntries(wrap_);
}

TextAreaFields TextAreaWizard::fields() const
{
    TextAreaFields f;
    f.description = Controls::value(description_);
    f.name = Controls::value(name_);
    f.columns = Controls::value(columns_);
    f.rows = Controls::value(rows_);
    f.wrap = Controls::value(wrap_);
    f.text = Controls::value(text_);
    return f;
}

void TextAreaWizard::showFields(const TextAreaFields &f)
{
    description_->setText(f.description);
    name_->setText(f.name);
    columns_->setText(f.columns);
    rows_->setText(f.rows);
    // Looks the mode up among the entries, so onLoad() has to have filled the list first.
    Controls::select(wrap_, f.wrap);
    Controls::setValue(text_, f.text);
}

QList<QWidget *> TextAreaWizard::controlsBesideTheTag() const
{
    // The description goes before the element, the text is its content.
    return {description_, text_};
}
