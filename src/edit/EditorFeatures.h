#pragma once

#include "edit/TagVocabulary.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class TextBox;

// Attaches the editing comforts to every document text box as it is made,
// so that the box stays the thin layer over the editor component and each
// comfort is a class of its own: the zoom keys, tag completion, the tag
// pair at the caret and folding. It follows the user's choices for all the
// boxes at once, and reports zooming so that the next box starts with the
// last zoom.
class EditorFeatures : public QObject {
    Q_OBJECT

public:
    // The vocabulary of tag completion is made when it is first needed.
    explicit EditorFeatures(std::function<TagVocabulary()> vocabulary, QObject *parent = nullptr);

    // The box gets every comfort, as the choices stand, and the zoom of the
    // box last zoomed.
    void attach(TextBox *box);

    void setTagCompletion(bool on);
    void setFolding(bool on);
    // The zoom the next box starts with.
    void setZoom(int zoom) { zoom_ = zoom; }

signals:
    // A box's zoom has changed: the next box starts with it.
    void zoomChanged(int zoom);

private:
    std::shared_ptr<VocabularySource> vocabulary_;
    bool tagCompletion_ = true;
    bool folding_ = false;
    int zoom_ = 0;
    QList<QPointer<TextBox>> boxes_;
};
