#include "wizards/ImageWizard.h"

#include "services/ExternalPrograms.h"
#include "services/PathPair.h"
#include "services/WizardControls.h"
#include "services/Workspace.h"
#include "wizards/WizardRows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using WizardRows::label;

ImageWizard::ImageWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The picture.
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    path_ = Controls::textBox(this, "Text1");
    QLabel *pathLabel = label(this, "Label1", "Image Path", path_);
    QPushButton *find = Controls::commandButton(this, "Command1", "Find");
    QCheckBox *useRelative = Controls::checkBox(this, "Check1", "Use Relative Path", true);
    QLineEdit *relative = Controls::textBox(this, "Text2");
    int row = WizardRows::addPathPair(grid, 0, pathLabel, path_, find, useRelative, relative);
    QPushButton *preview = Controls::commandButton(this, "Command2", "Preview/Edit");
    grid->addWidget(preview, row - 1, 2);
    center_ = Controls::checkBox(this, "Check2", "Center");
    grid->addWidget(center_, row++, 0);
    alt_ = Controls::textBox(this, "Text3");
    grid->addWidget(label(this, "Label2", "Text Alternative ", alt_), row, 0);
    grid->addWidget(alt_, row++, 1);

    // Border, alignment, size and spacing side by side.
    auto *middle = new QHBoxLayout;
    layout->addLayout(middle);
    QGroupBox *borderFrame = Controls::frame(this, "Frame1", "Border Around Image?");
    borderYes_ = Controls::optionButton(borderFrame, "Option1", "Yes");
    QRadioButton *borderNo = Controls::optionButton(borderFrame, "Option2", "No", true);
    borderWidth_ = Controls::textBox(borderFrame, "Text4");
    WizardRows::setTextWidth(borderWidth_, 5);
    auto *borderGrid = new QGridLayout(borderFrame);
    borderGrid->addWidget(borderYes_, 0, 0);
    borderGrid->addWidget(borderNo, 1, 0);
    borderGrid->addWidget(label(borderFrame, "Label3", "Width", borderWidth_), 0, 1);
    borderGrid->addWidget(borderWidth_, 1, 1);
    middle->addWidget(borderFrame);

    align_ = Controls::listBox(this, "List1");
    auto *alignColumn = new QVBoxLayout;
    alignColumn->addWidget(label(this, "Label4", "Align:", align_));
    alignColumn->addWidget(align_);
    WizardRows::setTextWidth(align_, 12);
    align_->setMaximumHeight(align_->fontMetrics().height() * 6);
    middle->addLayout(alignColumn);

    QGroupBox *sizeFrame = Controls::frame(this, "Frame2", "Size");
    width_ = Controls::textBox(sizeFrame, "Text5");
    height_ = Controls::textBox(sizeFrame, "Text6");
    auto *sizeGrid = new QGridLayout(sizeFrame);
    sizeGrid->addWidget(label(sizeFrame, "Label5", "Width", width_), 0, 0);
    sizeGrid->addWidget(width_, 0, 1);
    sizeGrid->addWidget(label(sizeFrame, "Label6", "Height", height_), 1, 0);
    sizeGrid->addWidget(height_, 1, 1);
    middle->addWidget(sizeFrame);

    QGroupBox *spaceFrame = Controls::frame(this, "Frame3", "Space");
    vspace_ = Controls::textBox(spaceFrame, "Text7");
    hspace_ = Controls::textBox(spaceFrame, "Text8");
    auto *spaceGrid = new QGridLayout(spaceFrame);
    spaceGrid->addWidget(label(spaceFrame, "Label7", "Vertical", vspace_), 0, 0);
    spaceGrid->addWidget(vspace_, 0, 1);
    spaceGrid->addWidget(label(spaceFrame, "Label8", "Horizontal", hspace_), 1, 0);
    spaceGrid->addWidget(hspace_, 1, 1);
    middle->addWidget(spaceFrame);
    for (QLineEdit *box : {width_, height_, vspace_, hspace_})
        WizardRows::setTextWidth(box, 5);

    // The maps.
    QGroupBox *mapFrame = Controls::frame(this, "Frame4", QString());
    auto *mapGrid = new QGridLayout(mapFrame);
    imageMap_ = Controls::checkBox(mapFrame, "Check3", "Image Map");
    QGroupBox *typeFrame = Controls::frame(mapFrame, "Frame5", "Type");
    clientSide_ = Controls::checkBox(typeFrame, "Check4", "Client Side");
    serverSide_ = Controls::checkBox(typeFrame, "Check5", "Server Side");
    auto *typeRow = new QHBoxLayout(typeFrame);
    typeRow->addWidget(clientSide_);
    typeRow->addWidget(serverSide_);
    mapGrid->addWidget(imageMap_, 0, 0);
    mapGrid->addWidget(typeFrame, 0, 1);
    mapName_ = Controls::textBox(mapFrame, "Text11");
    mapGrid->addWidget(label(mapFrame, "Label9", "Client Side Map Name", mapName_), 1, 0);
    mapGrid->addWidget(mapName_, 1, 1);
    QLineEdit *mapPath = Controls::textBox(mapFrame, "Text9");
    QLabel *mapLabel = label(mapFrame, "Label10", "Server Side Map File URL", mapPath);
    QPushButton *findMap = Controls::commandButton(mapFrame, "Command6", "Find");
    QCheckBox *mapRelative = Controls::checkBox(mapFrame, "Check6", "Use Relative", true);
    QLineEdit *mapRelativeBox = Controls::textBox(mapFrame, "Text10");
    int mapRow = WizardRows::addPathPair(mapGrid, 2, mapLabel, mapPath, findMap, mapRelative,
                                   mapRelativeBox);
    QPushButton *createMap = Controls::commandButton(mapFrame, "Command7", "Create Map");
    mapGrid->addWidget(createMap, mapRow - 1, 2);
    QLabel *note = Controls::label(
        mapFrame, "Label13",
        "(Both Server Side and Client side maps can be assigned at the same time.)");
    QFont bold = note->font();
    bold.setBold(true);
    note->setFont(bold);
    note->setWordWrap(true);
    mapGrid->addWidget(note, mapRow, 0, 1, 3);
    layout->addWidget(mapFrame);

    QPushButton *okButton = Controls::commandButton(this, "Command3", "OK", true);
    QPushButton *cancelButton = Controls::commandButton(this, "Command4", "Cancel");
    QPushButton *helpButton = Controls::commandButton(this, "Command5", "Help");
    layout->addLayout(WizardRows::buttonRow({okButton, cancelButton, helpButton}));

    WizardRows::setTabOrder({path_, find, useRelative, relative, preview, center_, alt_,
                               borderYes_, borderNo, borderWidth_, align_, width_, height_,
                               vspace_, hspace_, imageMap_, clientSide_, serverSide_, mapName_,
                               mapPath, findMap, mapRelative, mapRelativeBox, createMap,
                               okButton, cancelButton, helpButton});

    source_ = new PathPair(workspace, path_, relative, useRelative);
    serverMap_ = new PathPair(workspace, mapPath, mapRelativeBox, mapRelative);
    connect(find, &QPushButton::clicked, this, [this] { source_->browse(); });
    connect(findMap, &QPushButton::clicked, this, [this] { serverMap_->browse(); });
    connect(preview, &QPushButton::clicked, this, [this] {
        this->workspace().enableFrame();
        this->workspace().programs().EditGraphicFile(Controls::value(path_));
    });
    connect(createMap, &QPushButton::clicked, this, [this] {
        this->workspace().programs().StartMapEditor();
        this->workspace().enableFrame();
    });
    connect(okButton, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &WizardDialog::cancel);
    connect(helpButton, &QPushButton::clicked, this, &WizardDialog::help);
}

void ImageWizard::onLoad()
{
    Controls::addEntries(align_, {"", "top", "middle", "bottom", "left", "right", "texttop",
                                  "baseline", "absbottom", "absmiddle"});
}

ImageFields ImageWizard::fields() const
{
    ImageFields f;
    f.source = source_->value();
    f.center = Controls::ticked(center_);
    f.alt = Controls::value(alt_);
    f.border = Controls::ticked(borderYes_);
    f.borderWidth = Controls::value(borderWidth_);
    f.align = Controls::value(align_);
    f.width = Controls::value(width_);
    f.height = Controls::value(height_);
    f.vspace = Controls::value(vspace_);
    f.hspace = Controls::value(hspace_);
    f.imageMap = Controls::ticked(imageMap_);
    f.clientSide = Controls::ticked(clientSide_);
    f.serverSide = Controls::ticked(serverSide_);
    f.mapName = Controls::value(mapName_);
    f.serverMapFile = serverMap_->value();
    return f;
}

Markup ImageWizard::buildMarkup()
{
    return buildImageMarkup(fields());
}
