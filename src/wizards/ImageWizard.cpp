/*
 * Builds the image dialog and moves values between its controls and an ImageFields. The
 * constructor creates and wires the controls, onLoad fills the alignment list, and fields() and
 * showFields() then read and write the same set of members, so a new member needs a line in both.
 * The size boxes also follow the thumbnail: when picture_ reports a change, followPicture switches
 * the two size helpers on or off, while usePictureSize and keepRatio ask picture_ for the size
 * afresh instead of storing it.
 */
#include "wizards/ImageWizard.h"

#include "wizards/base/Controls.h"
#include "wizards/base/PathPair.h"
#include "wizards/base/PicturePreview.h"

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

using Controls::label;

// The order matters in two places: the thumbnail is built on source_, so the path pair comes
// first, and followPicture runs last because it uses picture_, useSize_ and keepRatio_.
ImageWizard::ImageWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    QVBoxLayout *layout = Controls::fixedColumn(this);

    // The picture.
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    QLineEdit *path = Controls::textBox(this, "Text1");
    const Controls::PathPairControls image = Controls::pathPair(
        context, path,
        {"Label1", "Image Path", "Command1", "Find", "Check1", "Use Relative Path", "Text2"});
    source_ = image.pair;
    int row = Controls::addPathPair(grid, 0, image);
    QPushButton *preview = Controls::commandButton(this, "Command2", "Preview/Edit");
    // row is the next free row here, so row - 1 is the last one the path pair took. If the pair
    // took rows 0 and 1, row is 2: the button goes into row 1, Center into 2 and the alternative
    // text into 3.
    grid->addWidget(preview, row - 1, 2);
    center_ = Controls::checkBox(this, "Check2", "Center");
    grid->addWidget(center_, row++, 0);
    alt_ = Controls::textBox(this, "Text3");
    row = Controls::addFieldRows(grid, row, this, {{"Label2", "Text Alternative ", alt_}});
    picture_ = new PicturePreview(context, source_, path);
    // Rows count from 0, so row now equals the number of rows used. As the row span (4 in the case
    // above) it lets the thumbnail stand beside the whole block.
    grid->addWidget(picture_, 0, 3, row, 1, Qt::AlignTop);

    // Border, alignment, size and spacing side by side.
    auto *middle = new QHBoxLayout;
    layout->addLayout(middle);
    QGroupBox *borderFrame = Controls::frame(this, "Frame1", "Border Around Image?");
    // Both buttons end up as children of the frame, where Qt makes radio buttons exclusive:
    // checking one clears the other. fields() and showFields() count on that.
    borderYes_ = Controls::optionButton(borderFrame, "Option1", "Yes");
    borderNo_ = Controls::optionButton(borderFrame, "Option2", "No");
    borderWidth_ = Controls::textBox(borderFrame, "Text4");
    auto *borderGrid = new QGridLayout(borderFrame);
    borderGrid->addWidget(borderYes_, 0, 0);
    borderGrid->addWidget(borderNo_, 1, 0);
    borderGrid->addWidget(label(borderFrame, "Label3", "Width", borderWidth_), 0, 1);
    borderGrid->addWidget(borderWidth_, 1, 1);
    middle->addWidget(borderFrame);

    align_ = Controls::listBox(this, "List1");
    auto *alignColumn = new QVBoxLayout;
    alignColumn->addWidget(label(this, "Label4", "Align:", align_));
    alignColumn->addWidget(align_);
    // About six lines of text, while onLoad adds ten entries: the list scrolls instead of making
    // the whole row taller.
    align_->setMaximumHeight(align_->fontMetrics().height() * 6);
    alignColumn->addStretch(1);
    middle->addLayout(alignColumn);

    QGroupBox *sizeFrame = Controls::frame(this, "Frame2", "Size");
    width_ = Controls::textBox(sizeFrame, "Text5");
    height_ = Controls::textBox(sizeFrame, "Text6");
    keepRatio_ = Controls::checkBox(sizeFrame, "chkKeepRatio", "Keep Ratio");
    useSize_ = Controls::commandButton(sizeFrame, "cmdUseSize", "Use Picture Size");
    auto *sizeGrid = new QGridLayout(sizeFrame);
    int sizeRow = Controls::addFieldRows(sizeGrid, 0, sizeFrame,
                                         {{"Label5", "Width", width_}, {"Label6", "Height", height_}});
    sizeGrid->addWidget(keepRatio_, sizeRow++, 0, 1, 2);
    sizeGrid->addWidget(useSize_, sizeRow, 0, 1, 2);
    middle->addWidget(sizeFrame);

    QGroupBox *spaceFrame = Controls::frame(this, "Frame3", "Space");
    vspace_ = Controls::textBox(spaceFrame, "Text7");
    hspace_ = Controls::textBox(spaceFrame, "Text8");
    Controls::addFieldRows(spaceFrame,
                           {{"Label7", "Vertical", vspace_}, {"Label8", "Horizontal", hspace_}});
    middle->addWidget(spaceFrame);
    // Numbers of a few digits: the four frames side by side stay narrow
    // enough for a small screen at larger fonts.
    for (QLineEdit *box : {borderWidth_, width_, height_, vspace_, hspace_})
        Controls::setFixedTextWidth(box, 5);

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
    Controls::addFieldRows(mapGrid, 1, mapFrame,
                           {{"Label9", "Client Side Map Name", mapName_}});
    const Controls::PathPairControls map = Controls::pathPair(
        context, Controls::textBox(mapFrame, "Text9"),
        {"Label10", "Server Side Map File URL", "Command6", "Find", "Check6", "Use Relative",
         "Text10"});
    serverMap_ = map.pair;
    // Kept for controlsBesideTheTag, so a control added to the server-side map's file row belongs
    // in this list too.
    serverMapControls_ = {map.label, map.pathBox, map.button, map.useRelative, map.relativeBox};
    int mapRow = Controls::addPathPair(mapGrid, 2, map);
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

    const Controls::CommandButtons buttons = Controls::addCommandRow(
        layout, this, {"Command3", "Command4", "Command5"});

    // A new control needs a place here, since Qt otherwise goes by the order in which the widgets
    // were created.
    Controls::setTabOrder({image.pathBox, image.button, image.useRelative, image.relativeBox,
                               preview, center_, alt_, borderYes_, borderNo_, borderWidth_, align_,
                               width_, height_, keepRatio_, useSize_, vspace_, hspace_,
                               imageMap_, clientSide_,
                               serverSide_, mapName_, map.pathBox, map.button, map.useRelative,
                               map.relativeBox, createMap, buttons.ok, buttons.cancel,
                               buttons.help});

    connect(preview, &QPushButton::clicked, this, [this] { editGraphic(*source_); });
    connect(createMap, &QPushButton::clicked, this, &ImageWizard::startMapEditor);
    connect(useSize_, &QPushButton::clicked, this, &ImageWizard::usePictureSize);
    // textEdited comes from typing and not from setText. So keepRatio can write the other box
    // without setting off that box's slot in turn, and neither usePictureSize nor showFields
    // starts a recalculation.
    connect(width_, &QLineEdit::textEdited, this, [this] { keepRatio(width_); });
    connect(height_, &QLineEdit::textEdited, this, [this] { keepRatio(height_); });
    connect(picture_, &PicturePreview::pictureChanged, this, &ImageWizard::followPicture);
    // The signal tells of later changes; this call sets the first state.
    followPicture();
}

// The tick of Keep Ratio is left alone when the size is unknown. It has no effect then, because
// keepRatio asks for the size itself.
void ImageWizard::followPicture()
{
    // Both wait for a picture whose size is known.
    const bool known = picture_->pictureSize().has_value();
    useSize_->setEnabled(known);
    keepRatio_->setEnabled(known);
}

void ImageWizard::usePictureSize()
{
    const std::optional<QSize> size = picture_->pictureSize();
    if (!size)
        return;
    width_->setText(QString::number(size->width()));
    height_->setText(QString::number(size->height()));
    keepRatio_->setChecked(true);
}

// typed must be width_ or height_, as whatever is not width_ is taken for the height box. Without
// a known size or a tick the other box stays as it is.
void ImageWizard::keepRatio(QLineEdit *typed)
{
    const std::optional<QSize> size = picture_->pictureSize();
    if (!size || !Controls::ticked(keepRatio_))
        return;
    // keptRatioSide gets the typed text, the picture's side for that box and then its other side.
    // For a picture of 400 by 300, typing 200 as the width passes 200, 400, 300 and the height
    // becomes 150; typing 150 as the height passes 150, 300, 400 and the width becomes 200.
    const bool width = typed == width_;
    (width ? height_ : width_)
        ->setText(keptRatioSide(Controls::value(typed), width ? size->width() : size->height(),
                                width ? size->height() : size->width()));
}

void ImageWizard::onLoad()
{
    Controls::addEntries(align_, {"", "top", "middle", "bottom", "left", "right", "texttop",
                                  "baseline", "absbottom", "absmiddle"});
    // Measured from the entries, so it has to follow addEntries.
    Controls::fitWidthToEntries(align_);
}

// Sizes are taken as text, with no check for a number, which lets percentages through. The border
// width is read even while No is chosen.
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

// The alignment list needs its entries from onLoad before one can be selected. Width and height go
// in as stored, even if they do not fit the picture's ratio. The Keep Ratio tick is not part of
// the fields, so it stays as it was.
void ImageWizard::showFields(const ImageFields &f)
{
    source_->showValue(f.source);
    center_->setChecked(f.center);
    alt_->setText(f.alt);
    (f.border ? borderYes_ : borderNo_)->setChecked(true);
    borderWidth_->setText(f.borderWidth);
    Controls::select(align_, f.align);
    width_->setText(f.width);
    height_->setText(f.height);
    vspace_->setText(f.vspace);
    hspace_->setText(f.hspace);
    imageMap_->setChecked(f.imageMap);
    clientSide_->setChecked(f.clientSide);
    serverSide_->setChecked(f.serverSide);
    mapName_->setText(f.mapName);
    serverMap_->showValue(f.serverMapFile);
}

QList<QWidget *> ImageWizard::controlsBesideTheTag() const
{
    // The centring and the server-side map's link are elements around the
    // image.
    return QList<QWidget *>{center_} + serverMapControls_;
}
