/*
 * Gives controls made by the caller their places, buddies, minimum widths and Tab order; only
 * label() and buttonRow() make objects of their own.
 */
#include "wizards/WizardRows.h"

#include "services/WizardControls.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QLabel *WizardRows::label(QWidget *parent, const char *name, const char *caption, QWidget *field)
{
    QLabel *label = Controls::label(parent, QLatin1String(name), QLatin1String(caption));
    label->setBuddy(field);
    return label;
}

int WizardRows::addPathPair(QGridLayout *grid, int row, QLabel *label, QWidget *pathBox,
                            QPushButton *find, QCheckBox *useRelative, QLineEdit *relativeBox)
{
    label->setBuddy(pathBox);
    setTextWidth(pathBox, 40);
    grid->addWidget(label, row, 0);
    grid->addWidget(pathBox, row, 1);
    grid->addWidget(find, row, 2);
    grid->addWidget(useRelative, row + 1, 0);
    grid->addWidget(relativeBox, row + 1, 1);
    // With row 3 the pair takes rows 3 and 4, and 5 comes back.
    return row + 2;
}

QHBoxLayout *WizardRows::buttonRow(const QList<QPushButton *> &buttons)
{
    auto *row = new QHBoxLayout;
    // The stretch comes first, so it takes the spare width and pushes the buttons right.
    row->addStretch(1);
    for (QPushButton *button : buttons)
        row->addWidget(button);
    return row;
}

void WizardRows::setTextWidth(QWidget *box, int characters)
{
    // Only a minimum, measured with the font the box has now.
    box->setMinimumWidth(box->fontMetrics().averageCharWidth() * characters);
}

void WizardRows::setTabOrder(const QList<QWidget *> &controls)
{
    // A, B, C links A to B, then B to C; fewer than two controls link nothing.
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls.at(i - 1), controls.at(i));
}
