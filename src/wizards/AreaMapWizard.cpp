#include "wizards/AreaMapWizard.h"

#include "services/PathPair.h"
#include "services/WizardControls.h"
#include "wizards/WizardLayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

AreaMapWizard::AreaMapWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    QVBoxLayout *layout = WizardLayout::fixedColumn(this);

    // The boxes in the order coords is written: left, top, right, bottom.
    QGroupBox *coordFrame = Controls::frame(this, "Frame1", "Area Coordinates");
    auto *coordGrid = new QGridLayout(coordFrame);
    coords_ = Controls::textBoxArray(coordFrame, "Text3", 4);
    const char *const captions[] = {"Left", "Top", "Right", "Bottom"};
    for (int i = 0; i < 4; ++i) {
        WizardLayout::setTextWidth(coords_.at(i), 6);
        coordGrid->addWidget(WizardLayout::label(coordFrame, Controls::arrayName("Label1", i),
                                                 captions[i], coords_.at(i)),
                             0, i);
        coordGrid->addWidget(coords_.at(i), 1, i);
    }
    layout->addWidget(coordFrame);

    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    const WizardLayout::PathPairControls url = WizardLayout::pathPair(
        workspace, Controls::textBox(this, "Text1"),
        {"Label2", "URL", "Command1", "Find", "Check1", "Use Relative", "Text2"});
    address_ = url.pair;
    const int row = WizardLayout::addPathPair(grid, 0, url);
    target_ = Controls::comboBox(this, "Combo1");
    WizardLayout::addFieldRows(grid, row, this, {{"Label3", "Target", target_}});

    QLabel *note = Controls::label(
        this, "Label4",
        "Place Between the <MAP name=>..</MAP>        MAPTHIS! will create the coordinates.");
    note->setWordWrap(true);
    QPalette blue = note->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    note->setPalette(blue);
    layout->addWidget(note);

    const WizardLayout::CommandButtons buttons = WizardLayout::addCommandRow(
        layout, this, {"Command2", "Command3", "Command4"}, WizardLayout::Enter::PressesNothing);

    QList<QWidget *> order(coords_.begin(), coords_.end());
    order << url.pathBox << url.button << url.useRelative << url.relativeBox << target_
          << buttons.ok << buttons.cancel << buttons.help;
    WizardLayout::setTabOrder(order);
}

void AreaMapWizard::onLoad()
{
    Controls::addEntries(target_, {"", "_self", "_top", "_parent", "_blank"});
}

AreaMapFields AreaMapWizard::fields() const
{
    AreaMapFields f;
    for (int i = 0; i < 4; ++i)
        f.coords[i] = Controls::value(coords_.at(i));
    f.address = address_->value();
    f.target = Controls::value(target_);
    return f;
}

Markup AreaMapWizard::buildMarkup()
{
    return buildAreaMapMarkup(fields());
}
