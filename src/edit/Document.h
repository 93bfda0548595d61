#pragma once

#include "files/DocumentCodec.h"
#include "files/DocumentIo.h"

#include <QObject>
#include <QString>

class TextBox;

// One document: the text in a text box and what ties it to its file.
//  - The caption is the file's full path, or "Untitled" (the start
//    window) or "Untitled:" and a slot number while there is no file.
//  - The encoding and the final-line-break rule make a write give back,
//    byte for byte, the file that was read.
//  - The disk stamp is the file as this document last read or wrote it,
//    so that a change by another program can be told; the write target is
//    the file its path led to then, so that a path made to lead to another
//    file can be told from a file changed where it is.
//  - Whether the document is modified is decided here alone, from the text
//    box's save point: undoing back to the text as last read or written
//    clears the mark, any change after that sets it again. A text restored
//    after a crash is held by no file, nor is one kept against a file that
//    another program changed, so each stays modified until written.
// Whoever shows the document follows it through its signals.
class Document : public QObject {
    Q_OBJECT

public:
    // The text box must outlive the document.
    explicit Document(TextBox &textBox, QObject *parent = nullptr);

    TextBox *textBox() const { return &box_; }

    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    // The caption's first eight characters are "Untitled".
    bool isUntitled() const;

    TextEncoding encoding() const { return encoding_; }
    const DiskStamp &diskStamp() const { return diskStamp_; }
    // What writeTarget() gave for the path when the document last read or
    // wrote its file; empty while it has none.
    const QString &writeTarget() const { return writeTarget_; }

    bool isModified() const;

    // The document becomes the file's as read from path: the caption is the
    // path; the text is the file's, with no undo history and not modified;
    // Enter gives the file's own line break. A file that ends without a line
    // break is written back without one.
    void readFrom(const QString &path, const DecodedBytes &decoded, const DiskStamp &stamp,
                  const QString &target);
    // The same for the document's file read again: the text before it is
    // one undo step back, and counts as modified then.
    void reloadFrom(const QString &path, const DecodedBytes &decoded, const DiskStamp &stamp,
                    const QString &target);
    // The document of a file that does not exist yet: empty, not modified,
    // and written with a final line break like every new document.
    void startNewFile(const QString &path);
    // The line break of a document that starts without a text of its own
    // (a new one, or one for a file that does not exist yet): what Enter
    // gives and what ends its file. CR LF unless set; a text that is read
    // or restored keeps the line breaks it comes with.
    void setNewTextLineBreak(const QString &lineBreak);
    // A text restored after a crash, under this caption and encoding:
    // modified until it is written. keepMissingFinalBreak: its file was read
    // without a final line break, and is written back without one.
    void restoreUnsaved(const QString &caption, TextEncoding encoding, const QString &text,
                        bool keepMissingFinalBreak);
    // Whether the file was read without a final line break, which its save
    // then does not add.
    bool keepsMissingFinalBreak() const { return keepMissingFinalBreak_; }

    // Another program has changed or removed the file, and the user keeps
    // this text: it stays modified until it is written, and the disk stamp
    // stays the one of the file this document last read or wrote, so a save
    // can tell that the file has changed.
    void keepAgainstChangedFile();
    // The same for a file removed by another program: no file holds the
    // text, but the edits in it are only those it had.
    void keepAgainstRemovedFile();
    // Whether the text holds changes that no longer match the file by the
    // user's doing (edits, or a text kept against a changed file), as a
    // reload would lose them; a text kept only because its file was
    // removed has none of its own.
    bool hasOwnEdits() const;
    // The file is again the one the disk stamp describes (moved away and
    // back, written again as it was): a text kept against its change
    // matches it once more where it is at the save point.
    void fileIsAsKnownAgain();

    // The bytes of the file the text makes: it ends with a line break (its
    // own kind, or Enter's while it has none) unless it has one already or
    // its file was read without one. An 8-bit
    // encoding that cannot hold the text becomes UTF-8, and `encoding` says
    // so.
    QByteArray fileBytes(TextEncoding &encoding) const;
    // The text as it stands has been written to path in that encoding: the
    // caption, encoding, stamp and write target are the file's, and it is
    // not modified.
    void wasWritten(const QString &path, TextEncoding encoding, const DiskStamp &stamp,
                    const QString &target);

signals:
    // Every change of the text, by the user or the program.
    void textChanged();
    void modifiedChanged(bool modified);
    // The caption, the encoding or the disk stamp has changed: the document
    // was read, written, or given another name.
    void fileChanged();

private:
    // What the text is compared with to tell whether it is modified.
    enum class Baseline {
        SavePoint, // the text box's save point: the text last read or written
        None,        // nothing: kept against a file that another program changed
        Restored,    // nothing: restored after a crash, no file gave this text
        FileRemoved, // the save point, but its file has been removed since
    };

    void loadText(const QByteArray &utf8, Baseline baseline, bool undoable = false);
    void takeFile(const QString &path, const DecodedBytes &decoded, const DiskStamp &stamp,
                  const QString &target, bool undoable);
    void showModified();

    TextBox &box_;
    QString caption_ = QStringLiteral("Untitled");
    TextEncoding encoding_ = TextEncoding::Utf8;
    bool keepMissingFinalBreak_ = false;
    QString newTextLineBreak_ = QStringLiteral("\r\n");
    DiskStamp diskStamp_;
    QString writeTarget_;
    Baseline baseline_ = Baseline::SavePoint;
    bool shownModified_ = false; // what modifiedChanged last told
};
