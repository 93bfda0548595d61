#pragma once

#include "services/WizardDialog.h"
#include "wizards/builders/MarqueeMarkup.h"

class QLineEdit;
class QListWidget;

// The marquee wizard `MarqueeForm`: a scrolling text and eleven optional
// attributes wrapped around the selection as a MARQUEE element. OK hides
// it and keeps its fields; Cancel and the close box unload it.
class MarqueeWizard : public WizardDialog {
    Q_OBJECT

public:
    static constexpr const char *kFormName = "MarqueeForm";

    MarqueeWizard(Workspace &workspace, QWidget *parent = nullptr);

    MarqueeFields fields() const;

protected:
    void onLoad() override;
    Markup buildMarkup() override { return buildMarqueeMarkup(fields()); }

private:
    QLineEdit *text_;
    QListWidget *align_;
    QListWidget *bgColor_;
    QListWidget *behavior_;
    QListWidget *direction_;
    QLineEdit *height_;   // Text2
    QLineEdit *hspace_;   // Text3
    QLineEdit *loop_;     // Text4
    QLineEdit *amount_;   // Text5
    QLineEdit *vspace_;   // Text6
    QLineEdit *width_;    // Text7
    QLineEdit *delay_;    // Text8
};
