/*
 * Builds a small fixed-size tool window in which the user picks or types a word in a combo box and
 * clicks Paste to send it to a document. The window keeps no editor of its own: each click asks
 * the dialog context for the active one, so the word goes to whichever document is current at that
 * moment.
 */
#include "wizards/ScriptToolbox.h"

#include "markup/Insertion.h"
#include "markup/Markup.h"
#include "wizards/base/Controls.h"
#include "wizards/base/DialogContext.h"
#include "wizards/builders/ScriptToolboxEntries.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

// The context is kept by reference, so it must outlive this window.
ScriptToolbox::ScriptToolbox(DialogContext &context, QWidget *parent)
    : ModelessDialog(QLatin1String(kFormName), QStringLiteral("VB Toolbox"),
                     Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint,
                     parent),
      context_(context)
{
    // Light yellow behind the window and its label.
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 128));
    setPalette(yellow);
    setAutoFillBackground(true);

    QLabel *label = Controls::label(this, QStringLiteral("Label1"), QStringLiteral("Select or type then "));
    paste_ = Controls::commandButton(this, QStringLiteral("Command1"), QStringLiteral("Paste"), true);
    combo_ = Controls::comboBox(this, QStringLiteral("Combo1"));
    combo_->setMaxVisibleItems(16);
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo_->setMinimumContentsLength(22);

    auto *layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(paste_, 0, 1);
    layout->addWidget(combo_, 1, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(combo_, paste_);

    connect(paste_, &QPushButton::clicked, this, &ScriptToolbox::paste);

    // Load: the list, unsorted, with an empty text to start from.
    Controls::addEntries(combo_, scriptToolboxEntries());
    // This has to follow the filling of the list, because a combo box that was empty makes its
    // first entry current as soon as items arrive. Index -1 means no entry is current.
    combo_->setCurrentIndex(-1);
    combo_->setEditText(QString());
    combo_->setFocus();
}

void ScriptToolbox::paste()
{
    WriteMarkup(context_.ActiveEditor(), Markup::before(Controls::value(combo_)));
}
