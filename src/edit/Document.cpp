/*
 * Ties the text in a text box to its file and works out when the two differ. Reads go through
 * takeFile to loadText; for a write, fileBytes makes the bytes and wasWritten then records the
 * outcome. baseline_ says whether the box's save point counts as the file's text, and showModified
 * signals only when the answer flips. fileChanged is sent last, once the other fields agree with
 * each other.
 */
#include "edit/Document.h"

#include "edit/TextBox.h"

namespace {
bool endsWithLineBreak(const QByteArray &utf8)
{
    return utf8.endsWith('\n') || utf8.endsWith('\r');
}
} // namespace

Document::Document(TextBox &textBox, QObject *parent) : QObject(parent), box_(textBox)
{
    shownModified_ = isModified();
    connect(&box_, &TextBox::changed, this, [this] {
        emit textChanged();
        showModified();
    });
}

void Document::setCaption(const QString &caption)
{
    if (caption == caption_)
        return;
    caption_ = caption;
    emit fileChanged();
}

bool Document::isUntitled() const
{
    return caption_.left(8) == QLatin1String("Untitled");
}

bool Document::isModified() const
{
    return baseline_ != Baseline::SavePoint || box_.isModifiedSinceSavePoint();
}

bool Document::hasOwnEdits() const
{
    // FileRemoved is left out: such a text is modified, but only changes since the save point are
    // its own.
    return (baseline_ == Baseline::None || baseline_ == Baseline::Restored)
           || box_.isModifiedSinceSavePoint();
}

void Document::readFrom(const QString &path, const DecodedBytes &decoded, const DiskStamp &stamp,
                        const QString &target)
{
    takeFile(path, decoded, stamp, target, false);
}

void Document::reloadFrom(const QString &path, const DecodedBytes &decoded, const DiskStamp &stamp,
                          const QString &target)
{
    takeFile(path, decoded, stamp, target, true);
}

void Document::takeFile(const QString &path, const DecodedBytes &decoded, const DiskStamp &stamp,
                        const QString &target, bool undoable)
{
    caption_ = path;
    encoding_ = decoded.encoding;
    // An empty file counts as ending without a break, so text typed into it later is written
    // without one added.
    keepMissingFinalBreak_ = !endsWithLineBreak(decoded.utf8);
    diskStamp_ = stamp;
    writeTarget_ = target;
    loadText(decoded.utf8, Baseline::SavePoint, undoable);
    emit fileChanged();
}

void Document::startNewFile(const QString &path)
{
    caption_ = path;
    encoding_ = TextEncoding::Utf8;
    keepMissingFinalBreak_ = false;
    diskStamp_ = DiskStamp();
    writeTarget_ = ::writeTarget(path);
    loadText(QByteArray(), Baseline::SavePoint);
    // Has to follow loadText, which sets the break from the empty text.
    box_.setLineBreak(newTextLineBreak_);
    emit fileChanged();
}

void Document::setNewTextLineBreak(const QString &lineBreak)
{
    newTextLineBreak_ = lineBreak;
    box_.setLineBreak(lineBreak);
}

void Document::restoreUnsaved(const QString &caption, TextEncoding encoding, const QString &text,
                              bool keepMissingFinalBreak)
{
    caption_ = caption;
    encoding_ = encoding;
    keepMissingFinalBreak_ = keepMissingFinalBreak;
    // No file gave this text: it takes the file as it is now for the one
    // it knows, so that only a later change by another program is one.
    diskStamp_ = isUntitled() ? DiskStamp() : ::diskStamp(caption);
    writeTarget_ = isUntitled() ? QString() : ::writeTarget(caption);
    const QByteArray utf8 = text.toUtf8();
    loadText(utf8, Baseline::Restored);
    // A text without a line break of its own takes the one chosen for new
    // text, as it had before it was kept.
    if (!utf8.contains('\n') && !utf8.contains('\r'))
        box_.setLineBreak(newTextLineBreak_);
    emit fileChanged();
}

void Document::loadText(const QByteArray &utf8, Baseline baseline, bool undoable)
{
    // Set before the box is filled, because a changed signal from the box runs showModified, which
    // reads it.
    baseline_ = baseline;
    if (undoable)
        box_.replaceUtf8(utf8);
    else
        box_.loadUtf8(utf8);
    box_.setLineBreak(detectLineBreakInUtf8(utf8));
    showModified();
}

QByteArray Document::fileBytes(TextEncoding &encoding) const
{
    QByteArray utf8 = box_.utf8();
    // An empty text makes an empty file, whatever the file held before.
    if (!keepMissingFinalBreak_ && !utf8.isEmpty() && !endsWithLineBreak(utf8)) {
        // The text's own kind of break goes before the box's; with no break in it and Enter giving
        // CR LF, "abc" is written as "abc" and CR LF. Only this copy gains the break, not the box.
        const bool hasBreak = utf8.contains('\n') || utf8.contains('\r');
        utf8 += (hasBreak ? detectLineBreakInUtf8(utf8) : box_.lineBreak()).toLatin1();
    }
    // May alter the caller's encoding; encoding_ stays as it was until that value is handed to
    // wasWritten.
    return encodeDocumentUtf8(utf8, encoding);
}

void Document::wasWritten(const QString &path, TextEncoding encoding, const DiskStamp &stamp,
                          const QString &target)
{
    caption_ = path;
    encoding_ = encoding;
    diskStamp_ = stamp;
    writeTarget_ = target;
    baseline_ = Baseline::SavePoint;
    box_.setSavePoint();
    showModified();
    emit fileChanged();
}

void Document::keepAgainstChangedFile()
{
    baseline_ = Baseline::None;
    showModified();
}

void Document::keepAgainstRemovedFile()
{
    // None and Restored must stay: turned into FileRemoved, they would make hasOwnEdits answer
    // false for a text without later edits, though a reload would lose it.
    if (baseline_ == Baseline::SavePoint)
        baseline_ = Baseline::FileRemoved;
    showModified();
}

void Document::fileIsAsKnownAgain()
{
    // A text restored after a crash was never the file's.
    if (baseline_ == Baseline::Restored)
        return;
    // The box's save point decides again from here, so edits made since then keep the document
    // modified.
    baseline_ = Baseline::SavePoint;
    showModified();
}

void Document::showModified()
{
    const bool modified = isModified();
    if (modified == shownModified_)
        return;
    // Stored before the signal, so a slot that leads back here finds the new state and does not
    // set off a second one.
    shownModified_ = modified;
    emit modifiedChanged(modified);
}
