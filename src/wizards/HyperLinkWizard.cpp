#include "wizards/HyperLinkWizard.h"

#include "services/PathPair.h"
#include "services/WizardControls.h"
#include "wizards/WizardRows.h"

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

HyperLinkWizard::HyperLinkWizard(Workspace &workspace, QWidget *parent)
    : WizardDialog(workspace, QLatin1String(kFormName), parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);

    QLabel *urlLabel = Controls::label(this, "Label1", "URL");
    address_ = Controls::comboBox(this, "Combo1", "http://");
    QPushButton *browse = Controls::commandButton(this, "Command1", "Browse");
    useRelative_ = Controls::checkBox(this, "Check1", "Use Relative", true);
    relative_ = Controls::textBox(this, "Text2");
    int row = WizardRows::addPathPair(grid, 0, urlLabel, address_, browse, useRelative_, relative_);

    QLabel *note = Controls::label(
        this, "Label5",
        "Note: Browse Activates Relative URL. The file you are working with must be saved.");
    note->setWordWrap(true);
    grid->addWidget(note, row++, 0, 1, 3);

    title_ = Controls::textBox(this, "Text4");
    name_ = Controls::textBox(this, "Text1");
    rel_ = Controls::comboBox(this, "Combo4");
    rev_ = Controls::comboBox(this, "Combo5");
    target_ = Controls::comboBox(this, "Combo3");
    const struct {
        const char *name;
        const char *caption;
        QWidget *field;
    } rows[] = {
        {"Label2", "Title Of Linked Document", title_},
        {"Label3", "Name Of This Anchor", name_},
        {"Label4", "Relationships", rel_},
        {"Label6", "Reverse Relationship", rev_},
        {"Label7", "My Target", target_},
    };
    for (const auto &r : rows) {
        grid->addWidget(WizardRows::label(this, r.name, r.caption, r.field), row, 0);
        grid->addWidget(r.field, row++, 1);
    }

    QPushButton *okButton = Controls::commandButton(this, "Command2", "OK", true);
    QPushButton *cancelButton = Controls::commandButton(this, "Command3", "Cancel");
    QPushButton *helpButton = Controls::commandButton(this, "Command4", "Help");
    layout->addLayout(WizardRows::buttonRow({okButton, cancelButton, helpButton}));
    WizardRows::setTabOrder({address_, browse, useRelative_, relative_, title_, name_, rel_,
                               rev_, target_, okButton, cancelButton, helpButton});

    pair_ = new PathPair(workspace, address_, relative_, useRelative_);
    Controls::onClick(address_, this, [this] { remember(address_); });
    for (QComboBox *combo : {address_, target_, rel_, rev_})
        Controls::onLostFocus(combo, [combo] { remember(combo); });
    connect(browse, &QPushButton::clicked, this, [this] {
        pair_->browse();
        remember(address_);
    });
    connect(okButton, &QPushButton::clicked, this, &WizardDialog::ok);
    connect(cancelButton, &QPushButton::clicked, this, &WizardDialog::cancel);
    connect(helpButton, &QPushButton::clicked, this, &WizardDialog::help);
}

void HyperLinkWizard::onLoad()
{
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

Markup HyperLinkWizard::buildMarkup()
{
    return buildHyperLinkMarkup(fields());
}
