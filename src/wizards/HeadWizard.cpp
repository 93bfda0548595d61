#include "wizards/HeadWizard.h"

#include "services/WizardControls.h"
#include "wizards/WizardLayout.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

using WizardLayout::label;

HeadWizard::HeadWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    // Created in the order Tab walks them: down the left, then the base
    // box; the buttons come last.
    Text1 = Controls::textBox(this, QStringLiteral("Text1"));
    Check1 = Controls::checkBox(this, QStringLiteral("Check1"), QStringLiteral("IsIndex"));
    Text2 = Controls::textBox(this, QStringLiteral("Text2"));
    Text4 = Controls::textBox(this, QStringLiteral("Text4"));
    Text6 = Controls::textBox(this, QStringLiteral("Text6"));
    QGroupBox *base = Controls::frame(this, QStringLiteral("Frame1"), QString());
    Text7 = Controls::textBox(base, QStringLiteral("Text7"));
    Text8 = Controls::textBox(base, QStringLiteral("Text8"));

    const int wide = fontMetrics().averageCharWidth() * 36;
    for (QLineEdit *box : {Text1, Text2, Text4})
        box->setMinimumWidth(wide);

    WizardLayout::addFieldRows(base, {{"Label6", "BASE URL", Text7},
                                      {"Label7", "TARGET (NetScape)", Text8}});

    auto *meta = new QVBoxLayout;
    meta->setSpacing(0);
    meta->addWidget(label(this, "Label2", "META ", Text2));
    meta->addWidget(Controls::label(this, QStringLiteral("Label3"), QStringLiteral("keywords")));

    auto *grid = new QGridLayout;
    grid->addWidget(label(this, "Label1", "TITLE", Text1), 0, 0);
    grid->addWidget(Text1, 0, 1);
    grid->addWidget(Check1, 0, 2, Qt::AlignRight | Qt::AlignTop);
    grid->addLayout(meta, 1, 0);
    grid->addWidget(Text2, 1, 1);
    WizardLayout::addFieldRows(grid, 2, this,
                               {{"Label4", "description", Text4},
                                {"Label5", "Creation-Date", Text6}});
    grid->addWidget(base, 3, 2, 2, 1);
    grid->setRowStretch(4, 1);

    QVBoxLayout *layout = WizardLayout::fixedColumn(this);
    layout->addLayout(grid);
    WizardLayout::addCommandRow(layout, this, {"Command1", "Command2", "Command3"},
                                WizardLayout::Enter::PressesOk);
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
