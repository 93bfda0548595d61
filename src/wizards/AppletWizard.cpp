/*
 * Builds the applet dialog and moves its values to and from AppletFields. The class file goes
 * through a PathPair, the size through two text boxes, and the parameters through three parallel
 * lists in which index i means the same row. Every loop over them runs to kParameterRows, the
 * count they were created with.
 */
#include "wizards/AppletWizard.h"

#include "wizards/base/Controls.h"
#include "wizards/base/PathPair.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AppletWizard::AppletWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    QVBoxLayout *layout = Controls::fixedColumn(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    // Only the pair is kept, in code_; its widgets are needed just here, for the layout and the
    // tab order.
    const Controls::PathPairControls code = Controls::pathPair(
        context, Controls::textBox(this, "Text1"),
        {"Label1", "Applet class", "Command1", "Browse", "Check2", "Use Relative", "Text6"});
    code_ = code.pair;
    // The returned row is where the size fields go, so this code need not know how many rows the
    // path takes.
    const int row = Controls::addPathPair(grid, 0, code);

    width_ = Controls::textBox(this, "Text2");
    height_ = Controls::textBox(this, "Text3");
    Controls::addSizeRow(grid, row, this, {"Label2", "Width", width_},
                         {"Label3", "Height", height_});

    auto *parameters = new QGridLayout;
    layout->addLayout(parameters);
    parameters->addWidget(Controls::label(this, "Label4", "Name"), 0, 1);
    parameters->addWidget(Controls::label(this, "Label5", "Value"), 0, 2);
    ticked_ = Controls::checkBoxArray(this, "Check1", "Param", kParameterRows);
    names_ = Controls::textBoxArray(this, "Text4", kParameterRows);
    values_ = Controls::textBoxArray(this, "Text5", kParameterRows);
    // Qt's default tab order follows creation, and the arrays are created a column at a time, so
    // Tab would visit all four tick boxes before the first name. This list goes row by row
    // instead.
    QList<QWidget *> order{code.pathBox, code.button, code.useRelative, code.relativeBox, width_,
                           height_};
    for (int i = 0; i < kParameterRows; ++i) {
        // Below the column's heading, each named by it and its row.
        const QString number = QStringLiteral(" %1").arg(i + 1);
        // Row i = 0 is announced as "Name 1" and "Value 1" and sits in grid row 1, since the
        // headings fill row 0.
        names_.at(i)->setAccessibleName(QStringLiteral("Name") + number);
        values_.at(i)->setAccessibleName(QStringLiteral("Value") + number);
        Controls::setTextWidth(names_.at(i), 16);
        Controls::setTextWidth(values_.at(i), 24);
        parameters->addWidget(ticked_.at(i), i + 1, 0);
        parameters->addWidget(names_.at(i), i + 1, 1);
        parameters->addWidget(values_.at(i), i + 1, 2);
        order << ticked_.at(i) << names_.at(i) << values_.at(i);
    }

    const Controls::CommandButtons buttons = Controls::addCommandRow(
        layout, this, {"Command2", "Command3", "Command4"});
    order << buttons.ok << buttons.cancel << buttons.help;
    Controls::setTabOrder(order);
}

AppletFields AppletWizard::fields() const
{
    AppletFields f;
    f.code = code_->value();
    f.width = Controls::value(width_);
    f.height = Controls::value(height_);
    // Emptied first so that entry i is row i, whatever the struct starts with. Unticked rows are
    // stored too, with their tick state.
    f.parameters.clear();
    for (int i = 0; i < kParameterRows; ++i)
        f.parameters << AppletParameter{Controls::ticked(ticked_.at(i)),
                                        Controls::value(names_.at(i)),
                                        Controls::value(values_.at(i))};
    return f;
}

void AppletWizard::showFields(const AppletFields &f)
{
    code_->showValue(f.code);
    width_->setText(f.width);
    height_->setText(f.height);
    for (int i = 0; i < kParameterRows; ++i) {
        // value() returns a default parameter past the end of the list, so a list of two fills
        // rows 0 and 1 and resets rows 2 and 3. Entries after the fourth are not shown.
        const AppletParameter row = f.parameters.value(i);
        ticked_.at(i)->setChecked(row.ticked);
        names_.at(i)->setText(row.name);
        values_.at(i)->setText(row.value);
    }
}

QList<QWidget *> AppletWizard::controlsBesideTheTag() const
{
    // The parameters are PARAM elements inside the applet.
    QList<QWidget *> controls;
    for (int i = 0; i < kParameterRows; ++i)
        controls << ticked_.at(i) << names_.at(i) << values_.at(i);
    return controls;
}
