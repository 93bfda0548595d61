#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/MarqueeMarkup.h"

class QLineEdit;
class QListWidget;

// The marquee wizard `MarqueeForm`: a scrolling text and eleven optional
// attributes wrapped around the selection as a MARQUEE element. OK hides
// it and keeps its fields; Cancel and the close box unload it.
class MarqueeWizard : public FieldsWizard<MarqueeFields, buildMarqueeMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"MarqueeForm", "Marquee Wizard (Microsoft Browsers)",
                                          WizardTraits::Hide, WizardTraits::Unload,
                                          "Tavelo/Marquee.html", true};

    MarqueeWizard(DialogContext &context, QWidget *parent = nullptr);

private:
    void onLoad() override;
    MarqueeFields fields() const override;
    void showFields(const MarqueeFields &fields) override;
    QList<QWidget *> controlsBesideTheTag() const override;

    QLineEdit *text_;         // Text1
    QListWidget *align_;      // AlignMarqueeList
    QListWidget *bgColor_;    // MarqueeBKColorList
    QListWidget *behavior_;   // MarqueeBehaviorList
    QListWidget *direction_;  // MarqueeDirectionList
    QLineEdit *height_;   // Text2
    QLineEdit *hspace_;   // Text3
    QLineEdit *loop_;     // Text4
    QLineEdit *amount_;   // Text5
    QLineEdit *vspace_;   // Text6
    QLineEdit *width_;    // Text7
    QLineEdit *delay_;    // Text8
};
