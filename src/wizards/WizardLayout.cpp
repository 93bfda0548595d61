/*
 * Collects the building blocks that wizard dialogs share: the outer column, the OK, Cancel and
 * Help buttons, labelled field rows, and the pair of boxes for a path and its relative form. The
 * helpers create or arrange widgets and keep no state of their own. Those that fill a grid take a
 * starting row, and some return the next free one, so calls can be chained down a form. Creating
 * and placing are often separate steps, as with commandButtons() and buttonRow(), so that a dialog
 * can put its own widgets in between.
 */
#include "wizards/WizardLayout.h"

#include "services/PathPair.h"
#include "services/WizardControls.h"
#include "services/WizardDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Installs the column as the dialog's layout, so the dialog must not have one yet. The size
// constraint keeps the dialog at the size its contents ask for: it follows them when they change,
// and the user cannot resize it.
QVBoxLayout *WizardLayout::fixedColumn(QWidget *dialog)
{
    auto *column = new QVBoxLayout(dialog);
    column->setSizeConstraint(QLayout::SetFixedSize);
    return column;
}

// Creates the buttons and connects them to the dialog's slots, but does not place them; the caller
// passes the result to buttonRow().
WizardLayout::CommandButtons WizardLayout::commandButtons(WizardDialog *dialog,
                                                          const CommandNames &names, Enter enter)
{
    CommandButtons buttons{};
    buttons.ok = Controls::commandButton(dialog, QLatin1String(names.ok), QStringLiteral("OK"),
                                         enter == Enter::PressesOk);
    buttons.cancel = Controls::commandButton(dialog, QLatin1String(names.cancel),
                                             QStringLiteral("Cancel"));
    QObject::connect(buttons.ok, &QPushButton::clicked, dialog, &WizardDialog::ok);
    QObject::connect(buttons.cancel, &QPushButton::clicked, dialog, &WizardDialog::cancel);
    // Help is optional. With a null name the button is not created and the member keeps the null
    // from the braces above, which callers have to expect.
    if (names.help) {
        buttons.help = Controls::commandButton(dialog, QLatin1String(names.help),
                                               QStringLiteral("Help"));
        QObject::connect(buttons.help, &QPushButton::clicked, dialog, &WizardDialog::help);
    }
    return buttons;
}

// The stretch pushes the buttons to the right and leaves the leading widget at the left edge. The
// row has no parent yet, so the caller must add it to a layout, which then owns it.
QHBoxLayout *WizardLayout::buttonRow(const CommandButtons &buttons, QWidget *leading)
{
    auto *row = new QHBoxLayout;
    if (leading)
        row->addWidget(leading);
    row->addStretch();
    for (QPushButton *button : {buttons.ok, buttons.cancel, buttons.help}) {
        // Skips the absent Help button.
        if (button)
            row->addWidget(button);
    }
    return row;
}

WizardLayout::CommandButtons WizardLayout::addCommandRow(QBoxLayout *layout, WizardDialog *dialog,
                                                         const CommandNames &names, Enter enter)
{
    const CommandButtons buttons = commandButtons(dialog, names, enter);
    layout->addLayout(buttonRow(buttons));
    return buttons;
}

// The buddy link lets a mnemonic in the caption move the focus to the field, so the field has to
// be created before its label.
QLabel *WizardLayout::label(QWidget *parent, const QString &name, const QString &caption,
                            QWidget *field)
{
    QLabel *label = Controls::label(parent, name, caption);
    label->setBuddy(field);
    return label;
}

QLabel *WizardLayout::label(QWidget *parent, const QString &caption, QWidget *field)
{
    return label(parent, QString(), caption, field);
}

// Puts each label in column 0 and its field in column 1, and returns the row after the last one.
// Starting at row 2, three fields fill rows 2, 3 and 4 and the result is 5; an empty list returns
// the row unchanged.
int WizardLayout::addFieldRows(QGridLayout *grid, int row, QWidget *parent,
                               std::initializer_list<Field> fields)
{
    for (const Field &f : fields) {
        grid->addWidget(label(parent, f.label, f.caption, f.field), row, 0);
        // The row advances only here, after the label has used the same number.
        grid->addWidget(f.field, row++, 1);
    }
    return row;
}

// For a frame that holds nothing but these rows. It gets a new grid as its layout, so it must not
// have one already.
void WizardLayout::addFieldRows(QWidget *frame, std::initializer_list<Field> fields)
{
    addFieldRows(new QGridLayout(frame), 0, frame, fields);
}

// Places both sizes on one grid row: the width label in column 0, and in column 1 the width box,
// the height label and the height box side by side. The stretch at the end absorbs the spare room,
// so the boxes stay together on the left.
void WizardLayout::addSizeRow(QGridLayout *grid, int row, QWidget *parent, const Field &width,
                              const Field &height)
{
    auto *boxes = new QHBoxLayout;
    boxes->addWidget(width.field);
    boxes->addWidget(label(parent, height.label, height.caption, height.field));
    boxes->addWidget(height.field);
    boxes->addStretch(1);
    for (QWidget *box : {width.field, height.field})
        setTextWidth(box, 6);
    grid->addWidget(label(parent, width.label, width.caption, width.field), row, 0);
    grid->addLayout(boxes, row, 1);
}

QFrame *WizardLayout::line(QWidget *parent, Qt::Orientation orientation)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Sets a lower bound, not a fixed width, so a layout may still make the box wider. Six characters
// averaging 7 pixels give 42, with nothing added for the frame.
void WizardLayout::setTextWidth(QWidget *box, int characters)
{
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * characters);
}

namespace {

// A template because the path box may be a line edit or a combo box, and its exact type has to
// reach the PathPair constructor.
template <class PathBox>
WizardLayout::PathPairControls makePathPair(Workspace &workspace, PathBox *pathBox,
                                            const WizardLayout::PathPairNames &names)
{
    // The other controls are created in the path box's parent, so the box must have been given one
    // before.
    QWidget *parent = pathBox->parentWidget();
    WizardLayout::PathPairControls c{};
    c.pathBox = pathBox;
    c.label = WizardLayout::label(parent, QLatin1String(names.label), QLatin1String(names.caption),
                                  pathBox);
    c.button = Controls::commandButton(parent, QLatin1String(names.button),
                                       QLatin1String(names.buttonCaption));
    c.useRelative = Controls::checkBox(parent, QLatin1String(names.useRelative),
                                       QLatin1String(names.useRelativeCaption), true);
    c.relativeBox = Controls::textBox(parent, QLatin1String(names.relativeBox));
    // Made last, since it ties together the three controls created or passed in before it; the
    // browse button can only be connected once it exists.
    c.pair = new PathPair(workspace, pathBox, c.relativeBox, c.useRelative);
    QObject::connect(c.button, &QPushButton::clicked, c.pair, &PathPair::browse);
    return c;
}

} // namespace

WizardLayout::PathPairControls WizardLayout::pathPair(Workspace &workspace, QLineEdit *pathBox,
                                                      const PathPairNames &names)
{
    return makePathPair(workspace, pathBox, names);
}

WizardLayout::PathPairControls WizardLayout::pathPair(Workspace &workspace, QComboBox *pathBox,
                                                      const PathPairNames &names)
{
    return makePathPair(workspace, pathBox, names);
}

// Uses two grid rows: label, path box and button in the first, the check box and the relative box
// in the second. From row 3 it fills 3 and 4 and returns 5. Both boxes share column 1, so the
// minimum width set on the path box widens the column for the relative box too.
int WizardLayout::addPathPair(QGridLayout *grid, int row, const PathPairControls &controls,
                              int pathWidth)
{
    setTextWidth(controls.pathBox, pathWidth);
    grid->addWidget(controls.label, row, 0);
    grid->addWidget(controls.pathBox, row, 1);
    grid->addWidget(controls.button, row, 2);
    grid->addWidget(controls.useRelative, row + 1, 0);
    grid->addWidget(controls.relativeBox, row + 1, 1);
    return row + 2;
}

// Links each control to the one before it, from front to back, as Qt needs for a chain. Three
// controls make two links; a list with one entry or none makes no link.
void WizardLayout::setTabOrder(const QList<QWidget *> &controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}
