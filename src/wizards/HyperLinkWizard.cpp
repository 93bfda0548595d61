/*
 * Collects the address, title, anchor name, relationships and target of a link into
 * HyperLinkFields for FieldsWizard. The address goes through a PathPair, which covers both the
 * path as picked and its relative form. The four combo boxes also act as a history: handlers set
 * up in the constructor add the current text to a box's own list when it loses the focus, and for
 * the address also on a click or after browsing.
 */
#include "wizards/HyperLinkWizard.h"

#include "wizards/base/Controls.h"
#include "wizards/base/PathPair.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The combo box's text becomes a new last entry of its list, also when it
// is empty or listed already.
void remember(QComboBox *combo)
{
    Controls::addEntries(combo, {Controls::value(combo)});
}
} // namespace

HyperLinkWizard::HyperLinkWizard(DialogContext &context, QWidget *parent)
    : FieldsWizard(context, kTraits, parent)
{
    QVBoxLayout *layout = Controls::fixedColumn(this);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    address_ = Controls::comboBox(this, "Combo1", "http://");
    // This has to come before the clicked connection at the end of the constructor. Qt runs the
    // slots of a signal in the order they were connected, so the pair's browse has set the address
    // by the time it is remembered.
    const Controls::PathPairControls address = Controls::pathPair(
        context, address_,
        {"Label1", "URL", "Command1", "Browse", "Check1", "Use Relative", "Text2"});
    pair_ = address.pair;
    int row = Controls::addPathPair(grid, 0, address);

    QLabel *note = Controls::label(
        this, "Label5",
        "Note: Browse Activates Relative URL. The file you are working with must be saved.");
    note->setWordWrap(true);
    // The note takes the first row below the pair, and the increment leaves the next one as the
    // start of the field rows.
    grid->addWidget(note, row++, 0, 1, 3);

    title_ = Controls::textBox(this, "Text4");
    name_ = Controls::textBox(this, "Text1");
    rel_ = Controls::comboBox(this, "Combo4");
    rev_ = Controls::comboBox(this, "Combo5");
    target_ = Controls::comboBox(this, "Combo3");
    Controls::addFieldRows(grid, row, this,
                           {{"Label2", "Title Of Linked Document", title_},
                            {"Label3", "Name Of This Anchor", name_},
                            {"Label4", "Relationships", rel_},
                            {"Label6", "Reverse Relationship", rev_},
                            {"Label7", "My Target", target_}});

    const Controls::CommandButtons buttons = Controls::addCommandRow(
        layout, this, {"Command2", "Command3", "Command4"});
    // This has to wait until the command row has made its buttons. A new field must be entered
    // here at its place, since the order is spelled out in full.
    Controls::setTabOrder({address_, address.button, address.useRelative, address.relativeBox,
                               title_, name_, rel_, rev_, target_, buttons.ok, buttons.cancel,
                               buttons.help});

    Controls::onClick(address_, this, [this] { remember(address_); });
    // The pointer is captured by value because the loop variable is gone by the time a box loses
    // the focus.
    for (QComboBox *combo : {address_, target_, rel_, rev_})
        Controls::onLostFocus(combo, [combo] { remember(combo); });
    // After the pair's browse: the picked address.
    connect(address.button, &QPushButton::clicked, this, [this] { remember(address_); });
}

void HyperLinkWizard::onLoad()
{
    // The empty entry stands for no target. The two relationship boxes get no entries here; theirs
    // come from what the user enters.
    Controls::addEntries(target_, {"", "_blank", "_self", "_parent", "_top"});
}

HyperLinkFields HyperLinkWizard::fields() const
{
    HyperLinkFields f;
    f.address = pair_->value();
    f.title = Controls::value(title_);
    f.name = Controls::value(name_);
    f.target = Controls::value(target_);
    f.rel = Controls::value(rel_);
    f.rev = Controls::value(rev_);
    return f;
}

void HyperLinkWizard::showFields(const HyperLinkFields &f)
{
    pair_->showValue(f.address);
    title_->setText(f.title);
    name_->setText(f.name);
    // An edit text need not be in the list, so a value typed by hand is shown as well as a listed
    // one, without adding an entry.
    target_->setEditText(f.target);
    rel_->setEditText(f.rel);
    rev_->setEditText(f.rev);
}
