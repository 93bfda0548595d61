/*
 * Keeps a growing list of documents and the index of the active one, and tells the registered
 * watchers whenever addDocument or activate sets that index, even to the same value. Nothing takes
 * a document out again, so an index stays good for the object's life.
 */
#include "support/FakeDialogContext.h"

#include "edit/TextBox.h"
#include "support/TextBoxText.h"

FakeDialogContext::FakeDialogContext() = default;
FakeDialogContext::~FakeDialogContext() = default;

int FakeDialogContext::addDocument(const QString &caption, const QString &text)
{
    auto document = std::make_shared<Document>();
    document->caption = caption;
    document->box = std::make_unique<TextBox>();
    loadText(*document->box, text);
    documents_ << document;
    active_ = int(documents_.size()) - 1;
    reportActiveDocument();
    return active_;
}

void FakeDialogContext::activate(int index)
{
    // An index outside the list, such as 2 with two documents, becomes -1, so activeCaption need
    // only rule out negative values before it indexes documents_.
    active_ = index >= 0 && index < documents_.size() ? index : -1;
    reportActiveDocument();
}

void FakeDialogContext::onActiveDocumentChanged(QObject *receiver, std::function<void()> changed)
{
    watchers_.append({receiver, std::move(changed)});
}

void FakeDialogContext::reportActiveDocument()
{
    // A watcher may go while the others are told.
    const QList<Watcher> watchers = watchers_;
    // A watcher registered by one of these callbacks joins watchers_, not the copy, so it first
    // hears of the next change. QPointer turns null once its receiver is destroyed.
    for (const Watcher &watcher : watchers) {
        if (watcher.receiver)
            watcher.changed();
    }
}

TextBox *FakeDialogContext::document(int index) const
{
    return index >= 0 && index < documents_.size() ? documents_[index]->box.get() : nullptr;
}

TextBox *FakeDialogContext::ActiveEditor() const
{
    return document(active_);
}

QString FakeDialogContext::captionOf(const TextBox *editor) const
{
    for (const std::shared_ptr<Document> &document : documents_)
        if (editor && document->box.get() == editor)
            return document->caption;
    return QString();
}

QString FakeDialogContext::activeCaption() const
{
    return active_ >= 0 ? documents_[active_]->caption : QString();
}
