#include "wizards/FigureWizard.h"

#include "services/ExternalPrograms.h"
#include "services/PathPair.h"
#include "services/WizardControls.h"
#include "services/Workspace.h"
#include "wizards/WizardRows.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using WizardRows::label;

FigureWizard::FigureWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    int row = 0;

    caption_ = Controls::textBox(this, "Text7");
    grid->addWidget(label(this, "Label1", "Caption", caption_), row, 0);
    grid->addWidget(caption_, row++, 1);

    path_ = Controls::textBox(this, "Text1");
    QLabel *pathLabel = label(this, "Label2", "Image Source", path_);
    QPushButton *find = Controls::commandButton(this, "Command1", "Find");
    QCheckBox *useRelative = Controls::checkBox(this, "Check1", "Use Relative", true);
    QLineEdit *relative = Controls::textBox(this, "Text2");
    row = WizardRows::addPathPair(grid, row, pathLabel, path_, find, useRelative, relative);
    QPushButton *preview = Controls::commandButton(this, "Command2", "Preview/Edit");
    grid->addWidget(preview, row - 1, 2);

    // Width and height side by side, as the labels read; height is
    // written first.
    width_ = Controls::textBox(this, "Text4");
    height_ = Controls::textBox(this, "Text3");
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(width_);
    sizeRow->addWidget(label(this, "Label4", "Height", height_));
    sizeRow->addWidget(height_);
    sizeRow->addStretch(1);
    for (QLineEdit *box : {width_, height_})
        WizardRows::setTextWidth(box, 6);
    grid->addWidget(label(this, "Label3", "Width", width_), row, 0);
    grid->addLayout(sizeRow, row++, 1);

    description_ = Controls::multiLineTextBox(this, "Text15");
    description_->setTabChangesFocus(true);
    description_->setFixedHeight(description_->fontMetrics().lineSpacing() * 4
                                 + 2 * description_->frameWidth() + 8);
    grid->addWidget(label(this, "Label5", "Descriptive Text", description_), row, 0,
                    Qt::AlignTop);
    grid->addWidget(description_, row++, 1);

    noWrap_ = Controls::checkBox(this, "Check3", "NoWrap");
    grid->addWidget(noWrap_, row++, 1);

    align_ = Controls::listBox(this, "List1");
    WizardRows::setTextWidth(align_, 12);
    align_->setFixedHeight(align_->fontMetrics().lineSpacing() * 5
                           + 2 * align_->frameWidth());
    grid->addWidget(label(this, "Label6", "Align", align_), row, 0, Qt::AlignTop);
    grid->addWidget(align_, row++, 1, Qt::AlignLeft);

    units_ = Controls::textBox(this, "Text13");
    className_ = Controls::textBox(this, "Text12");
    credit_ = Controls::textBox(this, "Text14");
    id_ = Controls::textBox(this, "Text5");
    const struct {
        const char *name;
        const char *caption;
        QLineEdit *field;
    } rows[] = {
        {"Label7", "Units", units_},
        {"Label8", "Class", className_},
        {"Label9", "Credit", credit_},
        {"Label10", "ID", id_},
    };
    for (const auto &r : rows) {
        grid->addWidget(label(this, r.name, r.caption, r.field), row, 0);
        grid->addWidget(r.field, row++, 1);
    }

    QLineEdit *mapPath = Controls::textBox(this, "Text6");
    QLabel *mapLabel = label(this, "Label11", "Image Map", mapPath);
    QPushButton *findMap = Controls::commandButton(this, "Command3", "Find");
    QCheckBox *mapRelative = Controls::checkBox(this, "Check2", "Use Relative", true);
    QLineEdit *mapRelativeBox = Controls::textBox(this, "Text8");
    row = WizardRows::addPathPair(grid, row, mapLabel, mapPath, findMap, mapRelative,
                                  mapRelativeBox);

    QPushButton *okButton = Controls::commandButton(this, "Command4", "OK");
    QPushButton *cancelButton = Controls::commandButton(this, "Command5", "Cancel");
    QPushButton *helpButton = Controls::commandButton(this, "Command6", "Help");
    layout->addLayout(WizardRows::buttonRow({okButton, cancelButton, helpButton}));
    WizardRows::setTabOrder({caption_, path_, find, useRelative, relative, preview, width_,
                             height_, description_, noWrap_, align_, units_, className_,
                             credit_, id_, mapPath, findMap, mapRelative, mapRelativeBox,
                             okButton, cancelButton, helpButton});

    source_ = new PathPair(workspace, path_, relative, useRelative);
    imageMap_ = new PathPair(workspace, mapPath, mapRelativeBox, mapRelative);
    connect(find, &QPushButton::clicked, this, [this] { source_->browse(); });
    connect(findMap, &QPushButton::clicked, this, [this] { imageMap_->browse(); });
    connect(preview, &QPushButton::clicked, this, [this] {
        this->workspace().enableFrame();
        this->workspace().programs().EditGraphicFile(Controls::value(path_));
    });
    connect(okButton, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &WizardDialog::cancel);
    connect(helpButton, &QPushButton::clicked, this, &WizardDialog::help);
}

void FigureWizard::onLoad()
{
    Controls::addEntries(align_, {"", "left", "center", "right"});
}

FigureFields FigureWizard::fields() const
{
    FigureFields f;
    f.source = source_->value();
    f.height = Controls::value(height_);
    f.width = Controls::value(width_);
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

Markup FigureWizard::buildMarkup()
{
    return buildFigureMarkup(fields());
}
