#pragma once

#include "edit/LineIndex.h"
#include "services/DroppedFiles.h"

#include <QKeySequence>
#include <QList>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class QAccessibleInterface;
class QKeyEvent;
class QsciLexer;
class QsciScintilla;

// The document text box. This is the one place that talks to the editor
// component; everything else sees a plain text box:
//  - positions and lengths count UTF-16 characters of the text, so a CR LF
//    line break counts as two characters;
//  - setting the selected text replaces the selection (or inserts at the
//    caret) and leaves the caret after the new text with nothing selected;
//  - the selection stays visible while the box has no focus;
//  - changed() is raised by every change of the text, by the user or the
//    program.
// Text goes in and out with explicit lengths, so NUL characters survive.
class TextBox : public QWidget {
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);
    ~TextBox() override;

    QString text() const;
    // The text as the editor holds it, in UTF-8.
    QByteArray utf8() const;
    // Replaces the whole text with a fresh one, given in valid UTF-8: no
    // undo history remains. The one way to set the text of a read-only
    // view (setReadOnlyView).
    void loadUtf8(const QByteArray &utf8);
    // Replaces the whole text with another, given in valid UTF-8, as one
    // step that undo takes back; the new text is the save point. The caret
    // (as far as the new text goes), the first line in sight and the folded
    // lines stay where they were while the new text has those lines.
    void replaceUtf8(const QByteArray &utf8);
    int length() const;

    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    // As in a classic text box: setting the start collapses the selection
    // to a caret there; setting the length extends from the start.
    void SetSelStart(int start);
    void SetSelLength(int length);
    void SetSelText(const QString &text);
    void select(int start, int length);

    // The text of characters [start, start + length).
    QString textRange(int start, int length) const;

    // Where the pattern begins, searching down from character `from` on or
    // up from beginnings at `from` or before (as QString::indexOf and
    // lastIndexOf on text()), without copying the text; -1 when it does
    // not occur.
    int find(const QString &pattern, int from, bool down, Qt::CaseSensitivity cs) const;

    // Line break inserted by the Enter key: "\r\n", "\n" or "\r".
    void setLineBreak(const QString &lineBreak);
    QString lineBreak() const { return lineBreak_; }

    // Keys that belong to menu commands: the editor stops claiming them.
    // Each call replaces the one before: a key released then and not now
    // is the editor's own again.
    void releaseKeys(const QList<QKeySequence> &keys);

    // The save point: the text as it stands is the one last read or
    // written. Undo and redo move back to it and away again.
    void setSavePoint();
    bool isModifiedSinceSavePoint() const;

    // Goes up with every change of the text (an edit, an undo or redo, a
    // text read in): while it stays the same, so does the text.
    quint64 revision() const { return revision_; }

    bool canUndo() const;
    bool canRedo() const;
    void undo();
    void redo();
    // Groups every edit made until endEdit() into one undo step.
    void beginEdit();
    void endEdit();

    // The first line in sight (0-based, counting the pieces of wrapped
    // lines), and scrolling to put one there.
    int firstVisibleLine() const;
    void setFirstVisibleLine(int line);

    int caretLine() const;   // 0-based
    int caretColumn() const; // 0-based, in characters
    // The position of a place given by its line (0-based, as the editor
    // breaks lines: at CR LF, CR or LF) and its column (0-based, in
    // characters of the line); a column past the line's end gives its end,
    // a line past the last the last.
    int positionAt(int line, int column) const;

    // Makes the box one the user reads but does not edit, such as a view of
    // markup: read-only, without caret or line numbers, long lines wrapped
    // at a word with a mark at the end of each piece, as high as `lines`
    // lines of its text. It takes the focus from a click (to select and
    // copy) but not from Tab; in it Tab and Shift+Tab move the focus on and
    // Enter goes to its window, as in any other control of a dialog.
    void setReadOnlyView(int lines);

    // Whether the text is coloured as HTML. A line too long for the lexer
    // to colour at typing speed (in the text read in, or made by a change)
    // turns the colours off for the whole text until a text without one is
    // read in.
    bool colouring() const { return colouring_; }

    // What the editor features (zoom keys, tag completion, the tag pair,
    // folding) build on; the features themselves are classes of their own.
    //
    // The zoom: points added to the font's size, from kMinZoom to kMaxZoom.
    // Ctrl+wheel zooms a step for each notch the wheel turns.
    static constexpr int kMinZoom = -10;
    static constexpr int kMaxZoom = 20;
    int zoom() const;
    void setZoom(int zoom);
    // The editor's own completion list of these entries for the word typed
    // from the caret on: typing narrows it, Enter or Tab puts the chosen
    // entry in place of what was typed, Escape or a character that no
    // entry goes on with closes it.
    void showCompletionList(const QStringList &entries);
    void hideCompletionList();
    // What the component copies itself, with the NULs it made blanks put
    // back where the text is the selection or the lines it touches.
    QByteArray bytesCopied(const QByteArray &text) const;
    // Marks the two ranges [start, end) as the tag pair at the caret, in
    // the component's indicator kTagPairIndicator; clearing leaves no mark.
    static constexpr int kTagPairIndicator = 8;
    void markTagPair(int firstStart, int firstEnd, int secondStart, int secondEnd);
    void clearTagPair();
    // Folding of elements at the fold points of the HTML lexer, in a margin
    // of its own. Switched off, the margin goes and every folded line shows
    // again.
    void setFolding(bool on);
    // Text the program has just written before the caret that the user may
    // go on to type as well (an end tag completed from its "</"): while the
    // caret stays where it is, the keys that type that text, in order, are
    // passed over instead of typing it twice. Anything else ends it: any
    // other key, a key that runs a command, a mouse press, the box losing
    // the focus, a caret move or a change to the text.
    void setTypeOver(const QString &text);

signals:
    void changed();
    // Each piece of a change to the text (an edit, an undo, a text read
    // in), in order, in characters: at position, `removed` characters go
    // (sent just before they do), or `added` came (sent once they are in:
    // before the next piece, and before the box raises any other signal).
    // A receiver must not touch the box.
    void textEdited(int position, int removed, int added);
    void focusReceived();
    void caretMoved();
    // The caret or the other end of the selection moved, as the box shows
    // it (raised when the box is next drawn).
    void selectionChanged();
    void colouringChanged();
    // Local files were dropped onto the box: they are not text for it.
    void filesDropped(const QList<DroppedFile> &files);

    // The zoom has changed, by the user or the program.
    void zoomChanged(int zoom);
    // The user has typed this character.
    void characterTyped(QChar character);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;

private:
    class Editor;
    class Accessible;
    static QAccessibleInterface *accessibleFor(const QString &className, QObject *object);
    // Each piece of a change, told to the followers of textEdited and, while
    // accessibility is on, to assistive technology: a deletion before it is
    // made, an insertion (noted before it is made) once it is in.
    void notePiece(int type, long position, long length);
    void announceInsertion();
    // Raises changed() once for the edits made since the last call.
    void announceChange();
    // A piece of a change: bytes inserted at position (or, negative,
    // deleted from it).
    void noteChangedBytes(long position, long inserted);
    // Whether a line the changes touched is now too long to colour.
    bool madeALineTooLong() const;
    long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    long toBytes(int chars) const;
    int toChars(long bytes) const;
    void replaceBytes(long from, long to, const QByteArray &utf8);
    void updateLineNumberWidth();
    void followCaret();
    void matchBraces(long caret);
    void setColouring(bool on);
    void stylePlain(long end);
    void applyPlainStyles(long start, long end);
    void notePlainEdit(long position, long delta);
    void restylePlainEdit();

    QsciScintilla *sci_;
    QsciLexer *lexer_ = nullptr;
    bool colouring_ = true;
    bool changePending_ = false;
    quint64 revision_ = 0;
    // Something follows textEdited.
    bool followed_ = false;
    // The bytes the changes since the last announcement touched lie in
    // [changedFrom_, changedTo_] as they stand after them; -1: none.
    long changedFrom_ = -1;
    long changedTo_ = -1;
    // The edits since the last announcement while the text is in plain
    // styles: the bytes they inserted lie in [from, to), and the text was
    // styled up to styledEnd (both where they stand after the edits).
    struct PlainEdit {
        bool active = false;
        long from = 0;
        long to = 0;
        long styledEnd = 0;
    } plainEdit_;
    // An insertion not yet told of: its bytes.
    long insertionAt_ = 0;
    long insertionLength_ = 0;
    long lastCaret_ = 0;
    long lastAnchor_ = 0;
    class EditorText;
    std::unique_ptr<EditorText> editorText_;
    // Character positions: the component's own UTF-16 line index goes
    // wrong after some edits (a deletion at the start of a line, a lone
    // CR), so the box keeps its own.
    LineIndex index_;
    QString lineBreak_ = QStringLiteral("\r\n");
    // The editor's own key and alternate key of each of its commands, as
    // they were before any was released.
    std::vector<std::pair<int, int>> ownKeys_;


    // The editor features' part of the box.
    void setUpFeatureSupport();
    void zoomByWheel(int angleDelta);
    bool folding() const;
    // A caret in folded lines is shown: the lines unfold.
    void revealCaretLine();
    int wheelTurned_ = 0; // eighths of a degree not yet zoomed by
    // True when the key is one of the typed-over text's, which it then passes.
    bool passOver(const QKeyEvent *event);
    void endTypeOver();
    class TypeOverWatch;
    QString typeOver_;    // what is still to be passed over
    long typeOverAt_ = 0; // the caret's place meanwhile, in bytes
    TypeOverWatch *typeOverWatch_ = nullptr;
};

// Groups edits on a text box into one undo step for its lifetime.
class EditGroup {
public:
    explicit EditGroup(TextBox *box) : box_(box) { if (box_) box_->beginEdit(); }
    ~EditGroup() { if (box_) box_->endEdit(); }
    EditGroup(const EditGroup &) = delete;
    EditGroup &operator=(const EditGroup &) = delete;

private:
    TextBox *box_;
};
