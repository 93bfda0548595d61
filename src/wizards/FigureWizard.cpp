/*
 * Builds the figure dialog and carries its values to and from a FigureFields. The constructor
 * places the controls in one grid, using a running row number that some neighbours reach back from
 * with row - 1. onLoad fills the alignment list, after which fields() can read a choice and
 * showFields() can select one. The image and the image map each have a PathPair of their own, and
 * the image's pair also serves the picture preview and the graphic editor.
 */
#include "wizards/FigureWizard.h"

#include "wizards/base/Controls.h"
#include "wizards/base/PathPair.h"
#include "wizards/base/PicturePreview.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using Controls::label;

FigureWizard::FigureWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    QVBoxLayout *layout = Controls::fixedColumn(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    caption_ = Controls::textBox(this, "Text7");
    int row = Controls::addFieldRows(grid, 0, this, {{"Label1", "Caption", caption_}});

    QLineEdit *path = Controls::textBox(this, "Text1");
    const Controls::PathPairControls image = Controls::pathPair(
        context, path,
        {"Label2", "Image Source", "Command1", "Find", "Check1", "Use Relative", "Text2"});
    source_ = image.pair;
    // Remembers the path's row before row moves on, because the picture starts level with the
    // path. Its span, row + 1 - pictureRow, reaches down to the description's row. If the path is
    // in row 1 and the description in row 4, the span is 4 + 1 - 1 = 4, covering rows 1 to 4.
    const int pictureRow = row;
    row = Controls::addPathPair(grid, row, image);
    QPushButton *preview = Controls::commandButton(this, "Command2", "Preview/Edit");
    // row is already the next free one, so row - 1 is the last row of the path pair.
    grid->addWidget(preview, row - 1, 2);

    // Width and height side by side, as the labels read; height is
    // written first.
    width_ = Controls::textBox(this, "Text4");
    height_ = Controls::textBox(this, "Text3");
    Controls::addSizeRow(grid, row++, this, {"Label3", "Width", width_},
                         {"Label4", "Height", height_});
    // The picture beside its path, its size and its description.
    grid->addWidget(new PicturePreview(context, source_, path), pictureRow, 3, row + 1 - pictureRow, 1,
                    Qt::AlignTop);

    description_ = Controls::multiLineTextBox(this, "Text15");
    // A plain text edit would otherwise take Tab as a character, and the Tab order set below would
    // stop here.
    description_->setTabChangesFocus(true);
    // Four lines of text, the frame above and below, and 8 pixels to spare. With a line spacing of
    // 16 and a frame of 1 that makes 64 + 2 + 8 = 74 pixels.
    description_->setFixedHeight(description_->fontMetrics().lineSpacing() * 4
                                 + 2 * description_->frameWidth() + 8);
    grid->addWidget(label(this, "Label5", "Descriptive Text", description_), row, 0,
                    Qt::AlignTop);
    grid->addWidget(description_, row++, 1);

    // Beside the description, to keep the dialog low.
    noWrap_ = Controls::checkBox(this, "Check3", "NoWrap");
    // The description has just advanced row, so row - 1 is its own row.
    grid->addWidget(noWrap_, row - 1, 2, Qt::AlignTop);

    align_ = Controls::listBox(this, "List1");
    grid->addWidget(label(this, "Label6", "Align", align_), row, 0, Qt::AlignTop);
    grid->addWidget(align_, row++, 1, Qt::AlignLeft);

    units_ = Controls::textBox(this, "Text13");
    className_ = Controls::textBox(this, "Text12");
    credit_ = Controls::textBox(this, "Text14");
    id_ = Controls::textBox(this, "Text5");
    row = Controls::addFieldRows(grid, row, this,
                                 {{"Label7", "Units", units_},
                                  {"Label8", "Class", className_},
                                  {"Label9", "Credit", credit_},
                                  {"Label10", "ID", id_}});

    const Controls::PathPairControls map = Controls::pathPair(
        context, Controls::textBox(this, "Text6"),
        {"Label11", "Image Map", "Command3", "Find", "Check2", "Use Relative", "Text8"});
    imageMap_ = map.pair;
    // Last rows of the grid, so the returned row number is not kept.
    Controls::addPathPair(grid, row, map);

    const Controls::CommandButtons buttons = Controls::addCommandRow(
        layout, this, {"Command4", "Command5", "Command6"});
    Controls::setTabOrder({caption_, image.pathBox, image.button, image.useRelative,
                               image.relativeBox, preview, width_, height_, description_, noWrap_,
                               align_, units_, className_, credit_, id_, map.pathBox, map.button,
                               map.useRelative, map.relativeBox, buttons.ok, buttons.cancel,
                               buttons.help});

    // Passes the pair itself, so the editor call works with what the pair holds at the time of the
    // click.
    connect(preview, &QPushButton::clicked, this, [this] { editGraphic(*source_); });
}

void FigureWizard::onLoad()
{
    Controls::addEntries(align_, {"", "left", "center", "right"});
    // Must follow addEntries, since the list is fitted to the entries it has.
    Controls::fitToEntries(align_);
}

FigureFields FigureWizard::fields() const
{
    FigureFields f;
    f.source = source_->value();
    f.height = Controls::value(height_);
    f.width = Controls::value(width_);
    // The list gives its chosen text, such as "center", and not a row number, so the order of the
    // entries can change without affecting the value.
    f.align = Controls::value(align_);
    f.units = Controls::value(units_);
    f.className = Controls::value(className_);
    f.id = Controls::value(id_);
    f.noWrap = Controls::ticked(noWrap_);
    f.imageMap = imageMap_->value();
    f.caption = Controls::value(caption_);
    f.description = Controls::value(description_);
    f.credit = Controls::value(credit_);
    return f;
}

void FigureWizard::showFields(const FigureFields &f)
{
    source_->showValue(f.source);
    height_->setText(f.height);
    width_->setText(f.width);
    Controls::select(align_, f.align);
    units_->setText(f.units);
    className_->setText(f.className);
    id_->setText(f.id);
    noWrap_->setChecked(f.noWrap);
    imageMap_->showValue(f.imageMap);
    caption_->setText(f.caption);
    // The description is a plain text edit and has no setText; Controls::setValue is the
    // counterpart of the Controls::value call in fields().
    Controls::setValue(description_, f.description);
    credit_->setText(f.credit);
}

QList<QWidget *> FigureWizard::controlsBesideTheTag() const
{
    // The caption, description and credit are elements inside the figure.
    return {caption_, description_, credit_};
}
