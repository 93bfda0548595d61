#pragma once

#include "wizards/base/WizardDialog.h"
#include "wizards/builders/ImageMarkup.h"

class PathPair;
class PicturePreview;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// Puts an inline image after the selection: its source (relative to the
// document while "Use Relative Path" is ticked), size, spacing,
// alternative text, border and alignment, optionally centred and tied to
// a server-side map, a client-side map or both. Preview/Edit opens the
// picture in the graphic editor and Create Map starts the image-map
// editor; both leave the dialog open.
//
// A thumbnail of the picture shows its real size, which "Use Picture
// Size" puts into the width and height boxes with one click, ticking
// "Keep Ratio": while that is ticked, a whole number of pixels typed into
// one of the two boxes sets the other to match the picture's ratio, and
// anything else typed there (a percentage, say) empties the other, so the
// browser keeps the ratio. The box typed into is always kept as typed.
class ImageWizard : public FieldsWizard<ImageFields, buildImageMarkup> {
    Q_OBJECT

public:
    static constexpr WizardTraits kTraits{"ImageWiz", "ImageWiz", WizardTraits::Hide,
                                          WizardTraits::Unload, "Tavelo/Images.html"};

    ImageWizard(DialogContext &context, QWidget *parent);

private:
    void onLoad() override;
    // The picture's size into the boxes, the ratio kept from now on.
    void usePictureSize();
    // The other box after one was typed into, while the ratio is kept.
    void keepRatio(QLineEdit *typed);
    void followPicture();
    ImageFields fields() const override;
    void showFields(const ImageFields &fields) override;
    QList<QWidget *> controlsBesideTheTag() const override;

    PathPair *source_;        // Text1 / Text2 / Check1
    QCheckBox *center_;       // Check2
    QLineEdit *alt_;          // Text3
    QRadioButton *borderYes_; // Option1
    QRadioButton *borderNo_;  // Option2
    QLineEdit *borderWidth_;  // Text4
    QListWidget *align_;      // List1
    QLineEdit *width_;        // Text5
    QLineEdit *height_;       // Text6
    QLineEdit *vspace_;       // Text7
    QLineEdit *hspace_;       // Text8
    QCheckBox *imageMap_;     // Check3
    QCheckBox *clientSide_;   // Check4
    QCheckBox *serverSide_;   // Check5
    QLineEdit *mapName_;      // Text11
    PathPair *serverMap_;     // Text9 / Text10 / Check6
    QList<QWidget *> serverMapControls_; // its label, boxes, button and check box
    PicturePreview *picture_;
    QPushButton *useSize_;    // cmdUseSize
    QCheckBox *keepRatio_;    // chkKeepRatio
};
