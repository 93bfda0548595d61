#include "wizards/HeadWizard.h"

#include "services/WizardControls.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel *labelFor(QWidget *parent, const char *name, const QString &caption, QWidget *buddy)
{
    QLabel *label = Controls::label(parent, QLatin1String(name), caption);
    label->setBuddy(buddy);
    return label;
}
} // namespace

HeadWizard::HeadWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    // Created in the order Tab walks them: down the left, then the base
    // box, then the buttons.
    Text1 = Controls::textBox(this, QStringLiteral("Text1"));
    Check1 = Controls::checkBox(this, QStringLiteral("Check1"), QStringLiteral("IsIndex"));
    Text2 = Controls::textBox(this, QStringLiteral("Text2"));
    Text4 = Controls::textBox(this, QStringLiteral("Text4"));
    Text6 = Controls::textBox(this, QStringLiteral("Text6"));
    QGroupBox *base = Controls::frame(this, QStringLiteral("Frame1"), QString());
    Text7 = Controls::textBox(base, QStringLiteral("Text7"));
    Text8 = Controls::textBox(base, QStringLiteral("Text8"));
    QPushButton *ok = Controls::commandButton(this, QStringLiteral("Command1"),
                                              QStringLiteral("OK"), true);
    QPushButton *cancel = Controls::commandButton(this, QStringLiteral("Command2"),
                                                  QStringLiteral("Cancel"));
    QPushButton *help = Controls::commandButton(this, QStringLiteral("Command3"),
                                                QStringLiteral("Help"));

    const int wide = fontMetrics().averageCharWidth() * 36;
    for (QLineEdit *box : {Text1, Text2, Text4})
        box->setMinimumWidth(wide);

    auto *baseLayout = new QGridLayout(base);
    baseLayout->addWidget(labelFor(base, "Label6", QStringLiteral("BASE URL"), Text7), 0, 0);
    baseLayout->addWidget(Text7, 0, 1);
    baseLayout->addWidget(labelFor(base, "Label7", QStringLiteral("TARGET (NetScape)"), Text8), 1, 0);
    baseLayout->addWidget(Text8, 1, 1);

    auto *meta = new QVBoxLayout;
    meta->setSpacing(0);
    meta->addWidget(labelFor(this, "Label2", QStringLiteral("META "), Text2));
    meta->addWidget(Controls::label(this, QStringLiteral("Label3"), QStringLiteral("keywords")));

    auto *grid = new QGridLayout;
    grid->addWidget(labelFor(this, "Label1", QStringLiteral("TITLE"), Text1), 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(Check1, 0, 2, Qt::AlignRight | Qt::AlignTop);
    grid->addLayout(meta, 1, 0);
    grid->addWidget(Text2, 1, 1);
    grid->addWidget(labelFor(this, "Label4", QStringLiteral("description"), Text4), 2, 0);
    grid->addWidget(Text4, 2, 1);
    grid->addWidget(labelFor(this, "Label5", QStringLiteral("Creation-Date"), Text6), 3, 0);
    grid->addWidget(Text6, 3, 1);
    grid->addWidget(base, 3, 2, 2, 1);
    grid->setRowStretch(4, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancel, &QPushButton::clicked, this, &WizardDialog::cancel);
    connect(help, &QPushButton::clicked, this, &WizardDialog::help);
}

void HeadWizard::onLoad()
{
    Text6->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

HeadFields HeadWizard::fields() const
{
    HeadFields f;
    f.title = Controls::value(Text1);
    f.isIndex = Controls::ticked(Check1);
    f.keywords = Controls::value(Text2);
    f.description = Controls::value(Text4);
    f.creationDate = Controls::value(Text6);
    f.baseUrl = Controls::value(Text7);
    f.target = Controls::value(Text8);
    return f;
}
