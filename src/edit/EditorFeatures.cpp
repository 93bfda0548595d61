/*
 * Fits text boxes with the editing comforts and passes later choices on to those still open. The
 * boxes share one vocabulary source; boxes_ holds guarded pointers, so closed boxes read as null
 * and are dropped at the next attach.
 */
#include "edit/EditorFeatures.h"

#include "edit/TagCompletion.h"
#include "edit/TagPairHighlight.h"
#include "edit/TextBox.h"
#include "edit/ZoomKeys.h"

EditorFeatures::EditorFeatures(std::function<TagVocabulary()> vocabulary, QObject *parent)
    : QObject(parent), vocabulary_(std::make_shared<VocabularySource>(std::move(vocabulary)))
{
}

void EditorFeatures::attach(TextBox *box)
{
    boxes_.removeAll(nullptr);
    box->setZoom(zoom_);
    box->setFolding(folding_);
    new ZoomKeys(box);
    new TagPairHighlight(box);
    auto *completion = new TagCompletion(box, vocabulary_);
    completion->setEnabled(tagCompletion_);
    boxes_ << box;
    // Connected after setZoom above, so giving a box its starting zoom is not reported as a
    // change. Other open boxes keep their zoom.
    connect(box, &TextBox::zoomChanged, this, [this](int zoom) {
        zoom_ = zoom;
        emit zoomChanged(zoom);
    });
}

void EditorFeatures::setTagCompletion(bool on)
{
    tagCompletion_ = on;
    for (TextBox *box : std::as_const(boxes_))
        if (box)
            if (auto *completion = box->findChild<TagCompletion *>())
                completion->setEnabled(on);
}

void EditorFeatures::setFolding(bool on)
{
    folding_ = on;
    for (TextBox *box : std::as_const(boxes_))
        if (box)
            box->setFolding(on);
}
