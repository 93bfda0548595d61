#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/TabStopMarkup.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QListWidget;

// `Tabsetfrm`: up to five named tab positions in front of the selection.
// A row's name and indent boxes are enabled exactly while its check box
// is ticked. OK and Cancel only hide it.
class TabSetWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "Tabsetfrm";

    TabSetWizard(Workspace &workspace, QWidget *parent);

    TabSetFields fields() const;

protected:
    void onLoad() override;
    Markup buildMarkup() override { return buildTabSetMarkup(fields()); }

private:
    void enableRow(int row);

    std::array<QCheckBox *, kTabSetRows> Check1{};
    std::array<QLineEdit *, kTabSetRows> Text1{};
    std::array<QLineEdit *, kTabSetRows> Text2{};
};

// `TabTofrm`: a jump to a named tab position, with an optional alignment.
// OK hides it; Cancel unloads it.
class TabToWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "TabTofrm";

    TabToWizard(Workspace &workspace, QWidget *parent);

    TabToFields fields() const;

protected:
    void onLoad() override;
    Markup buildMarkup() override { return buildTabToMarkup(fields()); }

private:
    QLineEdit *Text1;
    QListWidget *List1;
};
