#include "wizards/AreaMapWizard.h"

#include "services/PathPair.h"
#include "services/WizardControls.h"
#include "wizards/WizardRows.h"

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
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The boxes in the order coords is written: left, top, right, bottom.
    QGroupBox *coordFrame = Controls::frame(this, "Frame1", "Area Coordinates");
    auto *coordGrid = new QGridLayout(coordFrame);
    coords_ = Controls::textBoxArray(coordFrame, "Text3", 4);
    const char *const captions[] = {"Left", "Top", "Right", "Bottom"};
    for (int i = 0; i < 4; ++i) {
        WizardRows::setTextWidth(coords_.at(i), 6);
        coordGrid->addWidget(WizardRows::label(coordFrame, qPrintable(Controls::arrayName("Label1", i)),
                                               captions[i], coords_.at(i)),
                             0, i);
        coordGrid->addWidget(coords_.at(i), 1, i);
    }
    layout->addWidget(coordFrame);

    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    QLineEdit *url = Controls::textBox(this, "Text1");
    QLabel *urlLabel = WizardRows::label(this, "Label2", "URL", url);
    QPushButton *find = Controls::commandButton(this, "Command1", "Find");
    QCheckBox *useRelative = Controls::checkBox(this, "Check1", "Use Relative", true);
    QLineEdit *relative = Controls::textBox(this, "Text2");
    int row = WizardRows::addPathPair(grid, 0, urlLabel, url, find, useRelative, relative);
    target_ = Controls::comboBox(this, "Combo1");
    grid->addWidget(WizardRows::label(this, "Label3", "Target", target_), row, 0);
    grid->addWidget(target_, row++, 1);

    QLabel *note = Controls::label(
        this, "Label4",
        "Place Between the <MAP name=>..</MAP>        MAPTHIS! will create the coordinates.");
    note->setWordWrap(true);
    QPalette blue = note->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    note->setPalette(blue);
    layout->addWidget(note);

    QPushButton *okButton = Controls::commandButton(this, "Command2", "OK");
    QPushButton *cancelButton = Controls::commandButton(this, "Command3", "Cancel");
    QPushButton *helpButton = Controls::commandButton(this, "Command4", "Help");
    layout->addLayout(WizardRows::buttonRow({okButton, cancelButton, helpButton}));

    QList<QWidget *> order(coords_.begin(), coords_.end());
    order << url << find << useRelative << relative << target_ << okButton << cancelButton
          << helpButton;
    WizardRows::setTabOrder(order);

    address_ = new PathPair(workspace, url, relative, useRelative);
    connect(find, &QPushButton::clicked, this, [this] { address_->browse(); });
    connect(okButton, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &WizardDialog::cancel);
    connect(helpButton, &QPushButton::clicked, this, &WizardDialog::help);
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
