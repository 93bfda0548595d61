#include "wizards/AppletWizard.h"

#include "services/PathPair.h"
#include "services/WizardControls.h"
#include "wizards/WizardRows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AppletWizard::AppletWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    QLineEdit *path = Controls::textBox(this, "Text1");
    QLabel *pathLabel = WizardRows::label(this, "Label1", "Applet class", path);
    QPushButton *browse = Controls::commandButton(this, "Command1", "Browse");
    QCheckBox *useRelative = Controls::checkBox(this, "Check2", "Use Relative", true);
    QLineEdit *relative = Controls::textBox(this, "Text6");
    int row = WizardRows::addPathPair(grid, 0, pathLabel, path, browse, useRelative, relative);

    width_ = Controls::textBox(this, "Text2", "300");
    height_ = Controls::textBox(this, "Text3", "300");
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(width_);
    sizeRow->addWidget(WizardRows::label(this, "Label3", "Height", height_));
    sizeRow->addWidget(height_);
    sizeRow->addStretch(1);
    for (QLineEdit *box : {width_, height_})
        WizardRows::setTextWidth(box, 6);
    grid->addWidget(WizardRows::label(this, "Label2", "Width", width_), row, 0);
    grid->addLayout(sizeRow, row++, 1);

    auto *parameters = new QGridLayout;
    layout->addLayout(parameters);
    parameters->addWidget(Controls::label(this, "Label4", "Name"), 0, 1);
    parameters->addWidget(Controls::label(this, "Label5", "Value"), 0, 2);
    ticked_ = Controls::checkBoxArray(this, "Check1", "Param", kParameterRows);
    names_ = Controls::textBoxArray(this, "Text4", kParameterRows);
    values_ = Controls::textBoxArray(this, "Text5", kParameterRows);
    QList<QWidget *> order{path, browse, useRelative, relative, width_, height_};
    for (int i = 0; i < kParameterRows; ++i) {
        WizardRows::setTextWidth(names_.at(i), 16);
        WizardRows::setTextWidth(values_.at(i), 24);
        parameters->addWidget(ticked_.at(i), i + 1, 0);
        parameters->addWidget(names_.at(i), i + 1, 1);
        parameters->addWidget(values_.at(i), i + 1, 2);
        order << ticked_.at(i) << names_.at(i) << values_.at(i);
    }

    QPushButton *okButton = Controls::commandButton(this, "Command2", "OK", true);
    QPushButton *cancelButton = Controls::commandButton(this, "Command3", "Cancel");
    QPushButton *helpButton = Controls::commandButton(this, "Command4", "Help");
    layout->addLayout(WizardRows::buttonRow({okButton, cancelButton, helpButton}));
    order << okButton << cancelButton << helpButton;
    WizardRows::setTabOrder(order);

    code_ = new PathPair(workspace, path, relative, useRelative);
    connect(browse, &QPushButton::clicked, this, [this] { code_->browse(); });
    connect(okButton, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &WizardDialog::cancel);
    connect(helpButton, &QPushButton::clicked, this, &WizardDialog::help);
}

AppletFields AppletWizard::fields() const
{
    AppletFields f;
    f.code = code_->value();
    f.width = Controls::value(width_);
    f.height = Controls::value(height_);
    for (int i = 0; i < kParameterRows; ++i)
        f.parameters << AppletParameter{Controls::ticked(ticked_.at(i)),
                                        Controls::value(names_.at(i)),
                                        Controls::value(values_.at(i))};
    return f;
}

Markup AppletWizard::buildMarkup()
{
    return buildAppletMarkup(fields());
}
