#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/FigureMarkup.h"

class PathPair;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

// Puts an HTML 3 figure in front of the selection: an image (relative to
// the document while "Use Relative" is ticked) with its size, alignment,
// units, class, id, no-flow switch and image map, and caption,
// descriptive text and credit lines. Preview/Edit opens the image in the
// graphic editor and leaves the dialog open.
class FigureWizard : public FieldsWizard<FigureFields, buildFigureMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"FigWiz", "Figure Wizard", WizardTraits::Hide,
                                          WizardTraits::Unload, "Tavelo/Figures.html"};

    FigureWizard(DialogContext &context, QWidget *parent);

private:
    void onLoad() override;
    FigureFields fields() const override;
    void showFields(const FigureFields &fields) override;
    QList<QWidget *> controlsBesideTheTag() const override;

    QLineEdit *caption_;          // Text7
    PathPair *source_;            // Text1 / Text2 / Check1
    QLineEdit *width_;            // Text4
    QLineEdit *height_;           // Text3
    QPlainTextEdit *description_; // Text15
    QCheckBox *noWrap_;           // Check3
    QListWidget *align_;          // List1
    QLineEdit *units_;            // Text13
    QLineEdit *className_;        // Text12
    QLineEdit *credit_;           // Text14
    QLineEdit *id_;               // Text5
    PathPair *imageMap_;          // Text6 / Text8 / Check2
};
