#include "wizards/TextAreaWizard.h"

#include "markup/Markup.h"
#include "services/WizardControls.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel *labelFor(QWidget *parent, const QString &caption, QWidget *box)
{
    QLabel *label = Controls::label(parent, QString(), caption);
    label->setBuddy(box);
    return label;
}

} // namespace

TextAreaWizard::TextAreaWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    const TextAreaFields design;
    const int character = fontMetrics().averageCharWidth();

    description_ = Controls::textBox(this, "Text5", design.description);
    name_ = Controls::textBox(this, "Text2", design.name);
    columns_ = Controls::textBox(this, "Text3", design.columns);
    rows_ = Controls::textBox(this, "Text4", design.rows);
    wrap_ = Controls::listBox(this, "List1");
    text_ = Controls::multiLineTextBox(this, "Text1", design.text);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setTabChangesFocus(true);
    text_->setMinimumSize(character * 56, text_->fontMetrics().lineSpacing() * 6);
    columns_->setFixedWidth(character * 8);
    rows_->setFixedWidth(character * 8);

    auto *grid = new QGridLayout;
    grid->addWidget(labelFor(this, QStringLiteral("Description"), description_), 0, 0);
    grid->addWidget(description_, 0, 1, 1, 3);
    grid->addWidget(labelFor(this, QStringLiteral("Name (Mandatory)"), name_), 1, 0);
    grid->addWidget(name_, 1, 1);
    grid->addWidget(labelFor(this, QStringLiteral("Columns (Mandatory)"), columns_), 2, 0);
    grid->addWidget(columns_, 2, 1, Qt::AlignLeft);
    grid->addWidget(labelFor(this, QStringLiteral("Rows (Mandatory)"), rows_), 3, 0);
    grid->addWidget(rows_, 3, 1, Qt::AlignLeft);
    grid->addWidget(labelFor(this, QStringLiteral("Wrap (NetScape)"), wrap_), 1, 2,
                    Qt::AlignTop | Qt::AlignRight);
    grid->addWidget(wrap_, 1, 3, 3, 1, Qt::AlignTop | Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setHorizontalSpacing(10);

    auto *okButton = Controls::commandButton(this, "Command1", QStringLiteral("OK"), true);
    auto *cancelButton = Controls::commandButton(this, "Command2", QStringLiteral("Cancel"));
    auto *helpButton = Controls::commandButton(this, "Command3", QStringLiteral("Help"));
    connect(okButton, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &WizardDialog::cancel);
    connect(helpButton, &QPushButton::clicked, this, &WizardDialog::help);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(6);
    layout->addWidget(labelFor(
        this, QStringLiteral("The text below will be included on the form. Delete or enter your own."),
        text_));
    layout->addWidget(text_);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TextAreaWizard::onLoad()
{
    Controls::addEntries(wrap_, {QStringLiteral(" "), QStringLiteral("off"),
                                 QStringLiteral("virtual"), QStringLiteral("physical")});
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

Markup TextAreaWizard::buildMarkup()
{
    return buildTextAreaMarkup(fields());
}
