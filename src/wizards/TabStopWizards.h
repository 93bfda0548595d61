#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/TabStopMarkup.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QListWidget;

// `Tabsetfrm`: up to five named tab positions in front of the selection.
// A row's name and indent boxes are enabled exactly while its check box
// is ticked. OK and Cancel only hide it.
class TabSetWizard : public FieldsWizard<TabSetFields, buildTabSetMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"Tabsetfrm", "TAB Set", WizardTraits::Hide,
                                          WizardTraits::Hide, nullptr};

    TabSetWizard(DialogContext &context, QWidget *parent);

private:
    void onLoad() override;
    TabSetFields fields() const override;
    void showFields(const TabSetFields &fields) override;
    QList<QWidget *> controlsBesideTheTag() const override;
    void enableRow(int row);

    std::array<QCheckBox *, kTabSetRows> ticked_{};  // Check1(0..4)
    std::array<QLineEdit *, kTabSetRows> names_{};   // Text1(0..4)
    std::array<QLineEdit *, kTabSetRows> indents_{}; // Text2(0..4)
};

// `TabTofrm`: a jump to a named tab position, with an optional alignment.
// OK hides it; Cancel unloads it.
class TabToWizard : public FieldsWizard<TabToFields, buildTabToMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"TabTofrm", "Tab To", WizardTraits::Hide,
                                          WizardTraits::Unload, nullptr};

    TabToWizard(DialogContext &context, QWidget *parent);

private:
    void onLoad() override;
    TabToFields fields() const override;
    void showFields(const TabToFields &fields) override;

    QLineEdit *name_;    // Text1
    QListWidget *align_; // List1
};
