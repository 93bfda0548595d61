#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/TableMarkup.h"

#include <array>

class QCheckBox;
class QLineEdit;

// Table wizard: a grid of four rows by four columns of cell boxes, each
// with its row and column span, the row and column switches, an optional
// caption and the table's attributes. The table goes in front of the
// selected text.
class TableWizard : public FieldsWizard<TableFields, buildTableMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"TableWiz", "Table Wizard", WizardTraits::Hide,
                                          WizardTraits::Unload, "Tavelo/Table.html"};

    TableWizard(DialogContext &context, QWidget *parent);

private:
    struct CellBoxes {
        QLineEdit *text = nullptr;
        QLineEdit *rowSpan = nullptr;
        QLineEdit *colSpan = nullptr;
    };

    TableFields fields() const override;
    void showFields(const TableFields &fields) override;

    std::array<std::array<CellBoxes, TableFields::Columns>, TableFields::Rows> cells_;
    std::array<QCheckBox *, TableFields::Rows> rows_{};       // Check2(0..3)
    std::array<QCheckBox *, TableFields::Columns> columns_{}; // Check1(0..3)
    QCheckBox *includeCaption_ = nullptr;                     // Check3
    QLineEdit *caption_ = nullptr;                            // Text5
    QLineEdit *border_ = nullptr;                             // Text14
    QLineEdit *cellPadding_ = nullptr;                        // Text15
    QLineEdit *cellSpacing_ = nullptr;                        // Text16
    QLineEdit *width_ = nullptr;                              // Text17
};
