#include "wizards/AppletWizard.h"

#include "services/PathPair.h"
#include "services/WizardControls.h"
#include "wizards/WizardLayout.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AppletWizard::AppletWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    QVBoxLayout *layout = WizardLayout::fixedColumn(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    const WizardLayout::PathPairControls code = WizardLayout::pathPair(
        workspace, Controls::textBox(this, "Text1"),
        {"Label1", "Applet class", "Command1", "Browse", "Check2", "Use Relative", "Text6"});
    code_ = code.pair;
    const int row = WizardLayout::addPathPair(grid, 0, code);

    width_ = Controls::textBox(this, "Text2", "300");
    height_ = Controls::textBox(this, "Text3", "300");
    WizardLayout::addSizeRow(grid, row, this, {"Label2", "Width", width_},
                             {"Label3", "Height", height_});

    auto *parameters = new QGridLayout;
    layout->addLayout(parameters);
    parameters->addWidget(Controls::label(this, "Label4", "Name"), 0, 1);
    parameters->addWidget(Controls::label(this, "Label5", "Value"), 0, 2);
    ticked_ = Controls::checkBoxArray(this, "Check1", "Param", kParameterRows);
    names_ = Controls::textBoxArray(this, "Text4", kParameterRows);
    values_ = Controls::textBoxArray(this, "Text5", kParameterRows);
    QList<QWidget *> order{code.pathBox, code.button, code.useRelative, code.relativeBox, width_,
                           height_};
    for (int i = 0; i < kParameterRows; ++i) {
        WizardLayout::setTextWidth(names_.at(i), 16);
        WizardLayout::setTextWidth(values_.at(i), 24);
        parameters->addWidget(ticked_.at(i), i + 1, 0);
        parameters->addWidget(names_.at(i), i + 1, 1);
        parameters->addWidget(values_.at(i), i + 1, 2);
        order << ticked_.at(i) << names_.at(i) << values_.at(i);
    }

    const WizardLayout::CommandButtons buttons = WizardLayout::addCommandRow(
        layout, this, {"Command2", "Command3", "Command4"}, WizardLayout::Enter::PressesOk);
    order << buttons.ok << buttons.cancel << buttons.help;
    WizardLayout::setTabOrder(order);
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
