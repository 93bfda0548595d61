#include "edit/TextBox.h"

#include "edit/CaseBlindSearch.h"
#include "files/DocumentCodec.h"
#include "services/DroppedFiles.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QAccessible>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QMetaMethod>
#include <QWheelEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// The component's notices of changes the box takes in any case.
constexpr unsigned long kPlainEventMask =
    QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;
// The longest line the lexer colours. After every change the component
// lays out the changed line whole: a coloured line of this length takes
// about 12 ms, and longer ones cost more for each character as the
// component's cache of measured pieces overflows (40 ms at 49,000).
constexpr qsizetype kLongestColouredLine = 30000;

// The component's default size of the cache of measured pieces of text,
// and the size for a text in plain styles (see stylePlain).
constexpr unsigned long kDefaultMeasureCache = 1024;
constexpr unsigned long kPlainMeasureCache = 65536;

// Whether a line of the text is longer than `limit` bytes; a line ends
// at CR, LF or CR LF. Each step goes past the last line break within
// reach of the line's start.
bool hasLineLongerThan(const char *data, qsizetype size, qsizetype limit)
{
    qsizetype start = 0;
    while (size - start > limit) {
        const auto *lf = static_cast<const char *>(memrchr(data + start, '\n', size_t(limit) + 1));
        const auto *cr = static_cast<const char *>(memrchr(data + start, '\r', size_t(limit) + 1));
        const char *last = std::max(lf, cr);
        if (!last)
            return true;
        start = last - data + 1;
    }
    return false;
}
} // namespace

// The editor component, reporting back after every event it has handled,
// so that changes made by typing, pasting or dropping are announced once
// the event is over.
class TextBox::Editor : public QsciScintilla {
public:
    Editor(TextBox *box) : QsciScintilla(box), box_(box) {}

    // A box the user only reads leaves Tab, Enter and Esc to its window.
    bool readOnlyView = false;

protected:
    bool event(QEvent *event) override
    {
        const bool handled = QsciScintilla::event(event);
        box_->announceChange();
        return handled;
    }
    bool viewportEvent(QEvent *event) override
    {
        const bool handled = QsciScintilla::viewportEvent(event);
        box_->announceChange();
        return handled;
    }
    // The component takes one character per key press: text made of more
    // (several characters, or one outside the basic plane as a surrogate
    // pair) would be dropped or stop the program, so it is typed here.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (readOnlyView
            && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter
                || event->key() == Qt::Key_Escape)) {
            event->ignore();
            return;
        }
        if (box_->passOver(event)) {
            event->accept();
            return;
        }
        const QString text = event->text();
        const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && text.size() > 1 && std::all_of(text.begin(), text.end(), [](QChar c) {
                return c.isPrint() || c.isSurrogate();
            })) {
            SendScintilla(SCI_REPLACESEL, 0UL, text.toUtf8().constData());
            event->accept();
            return;
        }
        QsciScintilla::keyPressEvent(event);
    }
    // The component keeps Tab for itself; a box the user only reads lets it
    // move the focus as other controls do.
    bool focusNextPrevChild(bool next) override
    {
        return readOnlyView ? QAbstractScrollArea::focusNextPrevChild(next)
                            : QsciScintilla::focusNextPrevChild(next);
    }
    // Files dropped here are for the box's owner to open; text is the
    // component's to insert.
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        if (droppedFiles(event->mimeData()).isEmpty())
            QsciScintilla::dragEnterEvent(event);
        else
            event->acceptProposedAction();
    }
    void dragMoveEvent(QDragMoveEvent *event) override
    {
        if (droppedFiles(event->mimeData()).isEmpty())
            QsciScintilla::dragMoveEvent(event);
        else
            event->acceptProposedAction();
    }
    void dropEvent(QDropEvent *event) override
    {
        const QList<DroppedFile> files = droppedFiles(event->mimeData());
        if (files.isEmpty()) {
            QsciScintilla::dropEvent(event);
            return;
        }
        event->acceptProposedAction();
        emit box_->filesDropped(files);
    }
    // The component hands over what it copies itself (a line copied or cut
    // whole, a selection dragged away) with every NUL made a blank; the
    // document's own bytes go instead.
    QMimeData *toMimeData(const QByteArray &text, bool rectangular) const override
    {
        return QsciScintilla::toMimeData(box_->bytesCopied(text), rectangular);
    }
    // The box has one selection, a stretch of text: a click or drag with
    // Ctrl in the text, which would begin a rectangle, selects as a plain
    // one does. In the margins Ctrl keeps its own use (a fold with all it
    // holds).
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() != Qt::LeftButton || !(event->modifiers() & Qt::ControlModifier)
            || event->position().x() < marginsWidth()) {
            QsciScintilla::mousePressEvent(event);
            return;
        }
        QMouseEvent plain(event->type(), event->position(), event->scenePosition(), event->globalPosition(),
                          event->button(), event->buttons(), event->modifiers() & ~Qt::ControlModifier,
                          event->pointingDevice());
        QsciScintilla::mousePressEvent(&plain);
        event->setAccepted(plain.isAccepted());
    }
    long marginsWidth() const
    {
        long width = SendScintilla(SCI_GETMARGINLEFT);
        for (int margin = 0; margin < margins(); ++margin)
            width += SendScintilla(SCI_GETMARGINWIDTHN, margin);
        return width;
    }
    void wheelEvent(QWheelEvent *event) override
    {
        if (event->modifiers() & Qt::ControlModifier) {
            box_->zoomByWheel(event->angleDelta().y());
            event->accept();
            return;
        }
        QsciScintilla::wheelEvent(event);
    }

private:
    TextBox *box_;
};

// What the line index reads of the editor's text.
class TextBox::EditorText : public LineIndex::Source {
public:
    explicit EditorText(const TextBox &box) : box_(box) {}
    long length() const override { return box_.send(QsciScintillaBase::SCI_GETLENGTH); }
    long lineCount() const override { return box_.send(QsciScintillaBase::SCI_GETLINECOUNT); }
    long lineStart(long line) const override
    {
        return box_.send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    }
    long lineOf(long position) const override
    {
        return box_.send(QsciScintillaBase::SCI_LINEFROMPOSITION, position);
    }
    const char *bytes(long from, long length) const override
    {
        return reinterpret_cast<const char *>(
            box_.send(QsciScintillaBase::SCI_GETRANGEPOINTER, from, length));
    }

private:
    const TextBox &box_;
};

// While text waits to be typed over, anything the user does but type on
// ends it: a mouse press anywhere (in the text, a toolbar, another window)
// or a key that runs a command.
class TextBox::TypeOverWatch : public QObject {
public:
    explicit TypeOverWatch(TextBox *box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::Shortcut:
            box_->endTypeOver();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TextBox *box_;
};

TextBox::TextBox(QWidget *parent)
    : QWidget(parent), sci_(new Editor(this)), editorText_(std::make_unique<EditorText>(*this)),
      index_(*editorText_)
{
    // Assistive technology reads the editor through the box (see Accessible).
    [[maybe_unused]] static const bool accessibleInstalled =
        (QAccessible::installFactory(&TextBox::accessibleFor), true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sci_);
    setFocusProxy(sci_);
    sci_->setObjectName(QStringLiteral("editor"));

    sci_->setUtf8(true);
    sci_->setEolMode(QsciScintilla::EolWindows);
    // Every command acts on one stretch of text: the keys that would make a
    // rectangle of several pieces make none.
    for (QsciCommand *command : sci_->standardCommands()->commands()) {
        switch (command->command()) {
        case QsciCommand::LineDownRectExtend:
        case QsciCommand::LineUpRectExtend:
        case QsciCommand::CharLeftRectExtend:
        case QsciCommand::CharRightRectExtend:
        case QsciCommand::HomeRectExtend:
        case QsciCommand::VCHomeRectExtend:
        case QsciCommand::LineEndRectExtend:
        case QsciCommand::PageUpRectExtend:
        case QsciCommand::PageDownRectExtend:
            command->setKey(0);
            command->setAlternateKey(0);
            break;
        default:
            break;
        }
    }
    sci_->setWrapMode(QsciScintilla::WrapNone);
    // The horizontal scroll bar reaches as far as the widest line drawn so
    // far, rather than a fixed width that short lines never fill.
    send(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
    send(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1);
    send(QsciScintillaBase::SCI_HIDESELECTION, 0);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    sci_->setFont(fixed);
    // HTML with embedded CSS and script, in one monospace font.
    lexer_ = new QsciLexerHTML(sci_);
    lexer_->setDefaultFont(fixed);
    lexer_->setFont(fixed, -1);
    sci_->setLexer(lexer_);
    // Only what is drawn is styled at once, a little at a time; the rest
    // of the text up to what is shown follows in the background, so a jump
    // to the end of a long page draws at once.
    send(QsciScintillaBase::SCI_SETIDLESTYLING, QsciScintillaBase::SC_IDLESTYLING_TOVISIBLE);
    sci_->setMarginType(0, QsciScintilla::NumberMargin);
    sci_->setMarginsFont(fixed);
    updateLineNumberWidth();
    // The selection a wizard acts on stays highlighted while the wizard
    // has the focus.
    sci_->setSelectionBackgroundColor(palette().color(QPalette::Active, QPalette::Highlight));
    sci_->setSelectionForegroundColor(palette().color(QPalette::Active, QPalette::HighlightedText));

    // Only the notices sent before a change: the component's own work
    // after each change (counting characters from the start of the text)
    // would make every edit cost as much as the document is long, and it
    // would tell assistive technology of each insertion at an offset in
    // code points rather than in the box's characters. The change is
    // announced when the edit is over; an insertion is told once it is in
    // (see announceInsertion).
    send(QsciScintillaBase::SCI_SETMODEVENTMASK, kPlainEventMask);
    connect(sci_, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char *, int length) {
                if (type & (QsciScintillaBase::SC_MOD_BEFOREINSERT
                            | QsciScintillaBase::SC_MOD_BEFOREDELETE)) {
                    endTypeOver();
                    changePending_ = true;
                    ++revision_;
                    noteChangedBytes(position, type & QsciScintillaBase::SC_MOD_BEFOREINSERT ? length : -length);
                }
                if (followed_ && !isSignalConnected(QMetaMethod::fromSignal(&TextBox::textEdited)))
                    followed_ = false;
                notePiece(type, position, length);
                if (!colouring_ && (type & QsciScintillaBase::SC_MOD_BEFOREINSERT))
                    notePlainEdit(position, length);
                else if (!colouring_ && (type & QsciScintillaBase::SC_MOD_BEFOREDELETE))
                    notePlainEdit(position, -length);
                if (type & QsciScintillaBase::SC_MOD_BEFOREINSERT)
                    index_.beforeInsert(position, length);
                else if (type & QsciScintillaBase::SC_MOD_BEFOREDELETE)
                    index_.beforeDelete(position, length);
            });
    // The component's own handler of every caret move works out the caret's
    // column by counting from the start of its line, and so do its brace
    // highlights, a scan of the whole line at every key in a long one. The
    // box follows the caret and matches braces itself.
    QObject::disconnect(sci_, SIGNAL(SCN_UPDATEUI(int)), sci_, SLOT(handleUpdateUI(int)));
    // A scroll alone moves neither the caret nor a brace, and a brace
    // without a partner is looked for to the end of the text.
    connect(sci_, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (updated & (QsciScintillaBase::SC_UPDATE_CONTENT | QsciScintillaBase::SC_UPDATE_SELECTION))
            followCaret();
    });
    // Styles asked for while the text is in plain styles.
    connect(sci_, &QsciScintillaBase::SCN_STYLENEEDED, this, [this](int end) { stylePlain(end); });
    sci_->installEventFilter(this);
    setUpFeatureSupport();
}

TextBox::~TextBox()
{
    endTypeOver();
    // The editor goes first, while the box it reports to is still whole.
    sci_->removeEventFilter(this);
    disconnect(sci_, nullptr, this, nullptr);
    delete sci_;
    sci_ = nullptr;
}

long TextBox::send(unsigned int message, unsigned long wParam, long lParam) const
{
    return sci_->SendScintilla(message, wParam, lParam);
}

long TextBox::toBytes(int chars) const
{
    return index_.toBytes(chars);
}

int TextBox::toChars(long bytes) const
{
    return int(index_.toUnits(bytes));
}

QString TextBox::text() const
{
    const long len = send(QsciScintillaBase::SCI_GETLENGTH);
    const auto *bytes = reinterpret_cast<const char *>(
        send(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return fromUtf8KeepingMark(QByteArrayView(bytes, len));
}

QByteArray TextBox::utf8() const
{
    const long len = send(QsciScintillaBase::SCI_GETLENGTH);
    const auto *bytes = reinterpret_cast<const char *>(
        send(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QByteArray(bytes, len);
}

int TextBox::length() const
{
    return toChars(send(QsciScintillaBase::SCI_GETLENGTH));
}

void TextBox::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&TextBox::textEdited))
        followed_ = true;
}

void TextBox::announceChange()
{
    if (!changePending_)
        return;
    changePending_ = false;
    announceInsertion();
    restylePlainEdit();
    // A change that made a line too long to colour (a long paste, lines
    // joined) turns the colours off.
    if (colouring_ && changedFrom_ >= 0 && madeALineTooLong())
        setColouring(false);
    changedFrom_ = changedTo_ = -1;
    updateLineNumberWidth();
    emit changed();
}

void TextBox::noteChangedBytes(long position, long inserted)
{
    // Each piece moves what the earlier ones touched when it lies before
    // their end; the range only grows, so it holds every line they made.
    if (changedFrom_ < 0) {
        changedFrom_ = changedTo_ = position;
    } else if (inserted >= 0 && position <= changedTo_) {
        changedTo_ += inserted;
    } else if (inserted < 0 && position < changedTo_) {
        changedTo_ -= std::min(-inserted, changedTo_ - position);
    }
    changedFrom_ = std::min(changedFrom_, position);
    changedTo_ = std::max(changedTo_, position + std::max(inserted, 0L));
}

bool TextBox::madeALineTooLong() const
{
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    const long first = send(QsciScintillaBase::SCI_LINEFROMPOSITION, std::min(changedFrom_, length));
    const long last = send(QsciScintillaBase::SCI_LINEFROMPOSITION, std::min(changedTo_, length));
    const long start = send(QsciScintillaBase::SCI_POSITIONFROMLINE, first);
    const long end = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, last);
    if (first == last)
        return end - start > kLongestColouredLine;
    // A paste of many lines: its bytes, read where they lie.
    const auto *bytes =
        reinterpret_cast<const char *>(send(QsciScintillaBase::SCI_GETRANGEPOINTER, start, end - start));
    return bytes && hasLineLongerThan(bytes, end - start, kLongestColouredLine);
}

void TextBox::setColouring(bool on)
{
    if (on == colouring_)
        return;
    colouring_ = on;
    plainEdit_.active = false;
    // Taking the lexer off or putting it on resets the look of the brace
    // highlights; it stays as it was.
    const int braceStyles[] = {QsciScintillaBase::STYLE_BRACELIGHT, QsciScintillaBase::STYLE_BRACEBAD};
    long fore[2], back[2];
    for (int i = 0; i < 2; ++i) {
        fore[i] = send(QsciScintillaBase::SCI_STYLEGETFORE, braceStyles[i]);
        back[i] = send(QsciScintillaBase::SCI_STYLEGETBACK, braceStyles[i]);
    }
    if (on) {
        sci_->setLexer(lexer_);
        send(QsciScintillaBase::SCI_SETPOSITIONCACHE, kDefaultMeasureCache);
    } else {
        sci_->setLexer(nullptr);
        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        sci_->setFont(fixed);
        // Every style looks like the default one, and the text is styled
        // afresh in the plain styles as it is drawn.
        send(QsciScintillaBase::SCI_STYLECLEARALL);
        send(QsciScintillaBase::SCI_CLEARDOCUMENTSTYLE);
        sci_->setMarginsFont(fixed);
        send(QsciScintillaBase::SCI_SETPOSITIONCACHE, kPlainMeasureCache);
    }
    for (int i = 0; i < 2; ++i) {
        send(QsciScintillaBase::SCI_STYLESETFORE, braceStyles[i], fore[i]);
        send(QsciScintillaBase::SCI_STYLESETBACK, braceStyles[i], back[i]);
    }
    emit colouringChanged();
}

// Without the lexer the text is still given two styles that look alike:
// one for letters, digits and characters outside ASCII, one for the rest.
// The component measures a line in runs of one style and keeps the
// measures of short runs, so a long line in these styles is measured in
// words it has mostly measured before; in a single style it would be
// measured anew in runs of up to 100 characters, at a cost that grows with
// the run. A typed letter gets the first style as it is inserted, so
// styling it changes nothing that would have to be laid out again.
void TextBox::stylePlain(long end)
{
    const long start = send(QsciScintillaBase::SCI_GETENDSTYLED);
    if (colouring_ || end <= start)
        return;
    applyPlainStyles(start, end);
}

void TextBox::applyPlainStyles(long start, long end)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(
        send(QsciScintillaBase::SCI_GETRANGEPOINTER, start, end - start));
    std::string styles(std::size_t(end - start), '\0');
    for (std::size_t i = 0; i < styles.size(); ++i) {
        const unsigned char c = bytes[i];
        const bool word = c >= 0x80 || (c >= '0' && c <= '9') || ((c | 0x20) >= 'a' && (c | 0x20) <= 'z');
        styles[i] = word ? 0 : 1;
    }
    send(QsciScintillaBase::SCI_STARTSTYLING, start);
    sci_->SendScintilla(QsciScintillaBase::SCI_SETSTYLINGEX, styles.size(), styles.data());
}

// An edit takes the component's styled end back to where it began, and
// asking for styles again afterwards makes it check the whole line against
// its last layout, a scan as long as the line. In plain styles each byte's
// style depends on that byte alone, so what the edit left stays right: the
// box styles the inserted bytes itself once the edit is over (see
// restylePlainEdit) and puts the styled end back where it was. `delta` is
// the length inserted at `position`, or minus the length deleted there.
void TextBox::notePlainEdit(long position, long delta)
{
    PlainEdit &edit = plainEdit_;
    if (!edit.active)
        edit = {true, position, position, send(QsciScintillaBase::SCI_GETENDSTYLED)};
    // Where a position before the edit stands after it; `atEdit` is where
    // one at the edit's own position goes.
    const auto moved = [&](long at, long atEdit) {
        if (at < position)
            return at;
        if (at == position)
            return atEdit;
        return delta > 0 ? at + delta : std::max(position, at + delta);
    };
    edit.from = std::min(moved(edit.from, position), position);
    edit.to = std::max(moved(edit.to, position + std::max(0L, delta)), position + std::max(0L, delta));
    edit.styledEnd = moved(edit.styledEnd, position);
}

void TextBox::restylePlainEdit()
{
    if (!plainEdit_.active)
        return;
    plainEdit_.active = false;
    if (colouring_)
        return;
    // Inserted bytes beyond the styled part are left to stylePlain.
    const long length = send(QsciScintillaBase::SCI_GETLENGTH);
    long end = std::min(plainEdit_.styledEnd, length);
    if (plainEdit_.from <= end) {
        const long to = std::min(plainEdit_.to, length);
        if (to > plainEdit_.from)
            applyPlainStyles(plainEdit_.from, to);
        end = std::max(end, to);
    }
    send(QsciScintillaBase::SCI_STARTSTYLING, std::max(end, long(send(QsciScintillaBase::SCI_GETENDSTYLED))));
}

void TextBox::loadUtf8(const QByteArray &utf8)
{
    // A view only for reading takes its text from the program all the same.
    const bool readOnly = sci_->isReadOnly();
    sci_->setReadOnly(false);
    send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0);
    send(QsciScintillaBase::SCI_CLEARALL);
    // A text read afresh is coloured unless a line of it is too long.
    setColouring(!hasLineLongerThan(utf8.constData(), utf8.size(), kLongestColouredLine));
    sci_->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, utf8.size(), utf8.constData());
    // A new text is styled as it is first drawn.
    plainEdit_.active = false;
    // The line index is built afresh for the whole text when it is needed.
    index_.reset();
    send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1);
    send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    send(QsciScintillaBase::SCI_SETSAVEPOINT);
    // The caret and the view go to the start without scrolling the caret
    // into view, which would lay out the first line before it is styled.
    send(QsciScintillaBase::SCI_SETEMPTYSELECTION, 0);
    send(QsciScintillaBase::SCI_SETXOFFSET, 0);
    sci_->setReadOnly(readOnly);
    announceChange();
}

void TextBox::replaceUtf8(const QByteArray &utf8)
{
    // The caret, the first line in sight and the folded lines stay where
    // the text still has those places.
    const int caret = SelStart();
    const long firstLine = send(QsciScintillaBase::SCI_DOCLINEFROMVISIBLE,
                                send(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
    const long xOffset = send(QsciScintillaBase::SCI_GETXOFFSET);
    std::vector<long> folded;
    for (long line = send(QsciScintillaBase::SCI_CONTRACTEDFOLDNEXT, 0); line >= 0;
         line = send(QsciScintillaBase::SCI_CONTRACTEDFOLDNEXT, static_cast<unsigned long>(line + 1)))
        folded.push_back(line);

    setColouring(!hasLineLongerThan(utf8.constData(), utf8.size(), kLongestColouredLine));
    send(QsciScintillaBase::SCI_BEGINUNDOACTION);
    send(QsciScintillaBase::SCI_TARGETWHOLEDOCUMENT);
    sci_->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, utf8.size(), utf8.constData());
    send(QsciScintillaBase::SCI_ENDUNDOACTION);
    plainEdit_.active = false;
    index_.reset();
    send(QsciScintillaBase::SCI_SETSAVEPOINT);
    announceChange();

    const long lines = send(QsciScintillaBase::SCI_GETLINECOUNT);
    while (!folded.empty() && folded.back() >= lines)
        folded.pop_back();
    if (!folded.empty() && folding()) {
        // The fold points come from styling: the text up to the line after
        // the last folded one, which tells whether that one opens a fold,
        // is styled first.
        send(QsciScintillaBase::SCI_COLOURISE, 0,
             send(QsciScintillaBase::SCI_GETLINEENDPOSITION, static_cast<unsigned long>(folded.back() + 1)));
        for (const long line : folded)
            if (send(QsciScintillaBase::SCI_GETFOLDLEVEL, static_cast<unsigned long>(line))
                & QsciScintillaBase::SC_FOLDLEVELHEADERFLAG)
                send(QsciScintillaBase::SCI_FOLDLINE, static_cast<unsigned long>(line),
                     QsciScintillaBase::SC_FOLDACTION_CONTRACT);
    }
    SetSelStart(qMin(caret, length()));
    send(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE,
         static_cast<unsigned long>(send(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE,
                                         static_cast<unsigned long>(qMin(firstLine, lines - 1)))));
    send(QsciScintillaBase::SCI_SETXOFFSET, static_cast<unsigned long>(xOffset));
}

int TextBox::SelStart() const
{
    return toChars(send(QsciScintillaBase::SCI_GETSELECTIONSTART));
}

int TextBox::SelLength() const
{
    const long start = send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = send(QsciScintillaBase::SCI_GETSELECTIONEND);
    return toChars(end) - toChars(start);
}

QString TextBox::SelText() const
{
    const long start = send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = send(QsciScintillaBase::SCI_GETSELECTIONEND);
    const auto *bytes = reinterpret_cast<const char *>(
        send(QsciScintillaBase::SCI_GETRANGEPOINTER, start, end - start));
    return fromUtf8KeepingMark(QByteArrayView(bytes, end - start));
}

QString TextBox::textRange(int start, int length) const
{
    const long from = toBytes(start);
    const long to = toBytes(start + length);
    const auto *bytes = reinterpret_cast<const char *>(
        send(QsciScintillaBase::SCI_GETRANGEPOINTER, from, to - from));
    return fromUtf8KeepingMark(QByteArrayView(bytes, to - from));
}

void TextBox::SetSelStart(int start)
{
    const long pos = toBytes(start);
    send(QsciScintillaBase::SCI_SETEMPTYSELECTION, pos);
    revealCaretLine();
    send(QsciScintillaBase::SCI_SCROLLCARET);
}

void TextBox::SetSelLength(int length)
{
    select(SelStart(), length);
}

void TextBox::select(int start, int length)
{
    const long from = toBytes(start);
    const long to = toBytes(start + qMax(0, length));
    send(QsciScintillaBase::SCI_SETSEL, from, to);
    // The selection scrolled into sight while its line may still have been
    // folded away: once unfolded, it is scrolled to where it now shows.
    revealCaretLine();
    send(QsciScintillaBase::SCI_SCROLLCARET);
}

void TextBox::SetSelText(const QString &text)
{
    replaceBytes(send(QsciScintillaBase::SCI_GETSELECTIONSTART),
                 send(QsciScintillaBase::SCI_GETSELECTIONEND), text.toUtf8());
}

void TextBox::replaceBytes(long from, long to, const QByteArray &utf8)
{
    // A list offered for what was typed before would replace the new text
    // with its choice at the next Enter.
    hideCompletionList();
    {
        EditGroup group(this);
        send(QsciScintillaBase::SCI_SETTARGETRANGE, from, to);
        sci_->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, utf8.size(), utf8.constData());
        const long end = send(QsciScintillaBase::SCI_GETTARGETEND);
        send(QsciScintillaBase::SCI_SETEMPTYSELECTION, end);
        send(QsciScintillaBase::SCI_SCROLLCARET);
    }
    announceChange();
}

int TextBox::find(const QString &pattern, int from, bool down, Qt::CaseSensitivity cs) const
{
    if (pattern.isEmpty() || (down ? from > length() : from < 0))
        return -1;
    const long total = send(QsciScintillaBase::SCI_GETLENGTH);
    const auto *bytes = reinterpret_cast<const char *>(send(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    const QByteArrayView buffer(bytes, total);
    const QByteArray needle = pattern.toUtf8();
    long origin = toBytes(from);
    // Down never starts inside the character that holds `from`.
    if (down && toChars(origin) < from)
        origin = send(QsciScintillaBase::SCI_POSITIONAFTER, origin);

    qsizetype at = kCaseBlindUndecided;
    if (cs == Qt::CaseSensitive) {
        // Qt's backward byte search reads before the text when the
        // pattern is the longer one.
        if (needle.size() > buffer.size())
            at = -1;
        else
            at = down ? buffer.indexOf(QByteArrayView(needle), origin)
                      : buffer.lastIndexOf(QByteArrayView(needle), origin);
    } else if (const QByteArray folded = caseBlindPattern(needle); !folded.isEmpty()) {
        at = findWithoutCase(buffer, folded, origin, down);
    }
    if (at == kCaseBlindUndecided) {
        const QString text = this->text();
        return int(down ? text.indexOf(pattern, from, cs) : text.lastIndexOf(pattern, from, cs));
    }
    return at < 0 ? -1 : toChars(long(at));
}

void TextBox::setLineBreak(const QString &lineBreak)
{
    lineBreak_ = lineBreak;
    if (lineBreak == QLatin1String("\n"))
        sci_->setEolMode(QsciScintilla::EolUnix);
    else if (lineBreak == QLatin1String("\r"))
        sci_->setEolMode(QsciScintilla::EolMac);
    else
        sci_->setEolMode(QsciScintilla::EolWindows);
}

void TextBox::releaseKeys(const QList<QKeySequence> &keys)
{
    QList<int> codes;
    for (const QKeySequence &key : keys)
        if (!key.isEmpty())
            codes << key[0].toCombined();
    const QList<QsciCommand *> commands = sci_->standardCommands()->commands();
    if (ownKeys_.empty())
        for (const QsciCommand *command : commands)
            ownKeys_.emplace_back(command->key(), command->alternateKey());
    for (qsizetype i = 0; i < commands.size(); ++i) {
        const auto [key, alternate] = ownKeys_.at(size_t(i));
        commands.at(i)->setKey(key != 0 && codes.contains(key) ? 0 : key);
        commands.at(i)->setAlternateKey(alternate != 0 && codes.contains(alternate) ? 0 : alternate);
    }
}

void TextBox::setSavePoint()
{
    send(QsciScintillaBase::SCI_SETSAVEPOINT);
}

bool TextBox::isModifiedSinceSavePoint() const
{
    return send(QsciScintillaBase::SCI_GETMODIFY) != 0;
}

bool TextBox::canUndo() const { return sci_->isUndoAvailable(); }
bool TextBox::canRedo() const { return sci_->isRedoAvailable(); }
void TextBox::undo()
{
    sci_->undo();
    announceChange();
}

void TextBox::redo()
{
    sci_->redo();
    announceChange();
}
void TextBox::beginEdit() { send(QsciScintillaBase::SCI_BEGINUNDOACTION); }
void TextBox::endEdit() { send(QsciScintillaBase::SCI_ENDUNDOACTION); }

int TextBox::firstVisibleLine() const
{
    return int(send(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
}

void TextBox::setFirstVisibleLine(int line)
{
    send(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, static_cast<unsigned long>(qMax(0, line)));
}

// Both follow the caret in the status bar, so neither goes through the
// component's count of the characters of the caret's line one by one
// (which in a long line costs a slow scan of it at every caret move).
int TextBox::caretLine() const
{
    return int(send(QsciScintillaBase::SCI_LINEFROMPOSITION, send(QsciScintillaBase::SCI_GETCURRENTPOS)));
}

int TextBox::caretColumn() const
{
    const long pos = send(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, pos);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    // Counted in the line itself: asking the line index would build it
    // for the whole text at the first caret move after a text is read.
    const auto *bytes = reinterpret_cast<const char *>(
        send(QsciScintillaBase::SCI_GETRANGEPOINTER, lineStart, pos - lineStart));
    return int(utf16Units(bytes, pos - lineStart));
}

int TextBox::positionAt(int line, int column) const
{
    const long lines = send(QsciScintillaBase::SCI_GETLINECOUNT);
    const long at = std::clamp<long>(line, 0, lines - 1);
    const int start = toChars(send(QsciScintillaBase::SCI_POSITIONFROMLINE, at));
    const int end = toChars(send(QsciScintillaBase::SCI_GETLINEENDPOSITION, at));
    return start + std::clamp(column, 0, end - start);
}

void TextBox::followCaret()
{
    announceInsertion();
    const long caret = send(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long anchor = send(QsciScintillaBase::SCI_GETANCHOR);
    matchBraces(caret);
    const bool moved = caret != lastCaret_;
    const bool selected = moved || anchor != lastAnchor_;
    lastCaret_ = caret;
    lastAnchor_ = anchor;
    if (caret != typeOverAt_ || anchor != caret)
        endTypeOver();
    if (moved)
        emit caretMoved();
    if (selected)
        emit selectionChanged();
    if (selected && QAccessible::isActive()) {
        const int at = toChars(caret);
        if (caret != anchor) {
            const int other = toChars(anchor);
            QAccessibleTextSelectionEvent selection(sci_, std::min(at, other), std::max(at, other));
            selection.setCursorPosition(at);
            QAccessible::updateAccessibility(&selection);
        } else {
            QAccessibleTextCursorEvent cursor(sci_, at);
            QAccessible::updateAccessibility(&cursor);
        }
    }
}

// Called before each piece of a change, while the line index still stands
// as before it. A deletion is told while its text is still there; an
// insertion once it is in, when the next piece comes or the edit is over.
void TextBox::notePiece(int type, long position, long length)
{
    announceInsertion();
    const bool accessible = QAccessible::isActive();
    if (!followed_ && !accessible)
        return;
    if (type & QsciScintillaBase::SC_MOD_BEFOREDELETE) {
        const int at = toChars(position);
        const int removed = toChars(position + length) - at;
        if (followed_)
            emit textEdited(at, removed, 0);
        if (accessible) {
            QAccessibleTextRemoveEvent removal(sci_, at, textRange(at, removed));
            QAccessible::updateAccessibility(&removal);
        }
    } else if (type & QsciScintillaBase::SC_MOD_BEFOREINSERT) {
        insertionAt_ = position;
        insertionLength_ = length;
    }
}

void TextBox::announceInsertion()
{
    if (insertionLength_ <= 0)
        return;
    const long from = insertionAt_;
    const long to = std::min(from + insertionLength_, long(send(QsciScintillaBase::SCI_GETLENGTH)));
    insertionLength_ = 0;
    if (to <= from)
        return;
    const int at = toChars(from);
    const int added = toChars(to) - at;
    if (followed_)
        emit textEdited(at, 0, added);
    if (QAccessible::isActive()) {
        QAccessibleTextInsertEvent insertion(sci_, at, textRange(at, added));
        QAccessible::updateAccessibility(&insertion);
    }
}

// The brace before the caret, or else the one after it, and its partner
// are highlighted; a brace without one is shown as unmatched.
void TextBox::matchBraces(long caret)
{
    auto isBrace = [this](long at) {
        const char c = char(send(QsciScintillaBase::SCI_GETCHARAT, at));
        return c != 0 && std::strchr("[](){}<>", c) != nullptr;
    };
    long brace = -1;
    if (caret > 0 && isBrace(caret - 1))
        brace = caret - 1;
    else if (isBrace(caret))
        brace = caret;
    const long partner = brace >= 0 ? send(QsciScintillaBase::SCI_BRACEMATCH, brace, 0) : -1;
    if (brace >= 0 && partner < 0)
        send(QsciScintillaBase::SCI_BRACEBADLIGHT, brace);
    else
        send(QsciScintillaBase::SCI_BRACEHIGHLIGHT, brace, partner);
}

void TextBox::setReadOnlyView(int lines)
{
    auto *editor = static_cast<Editor *>(sci_);
    editor->readOnlyView = true;
    sci_->setReadOnly(true);
    sci_->setFocusPolicy(Qt::ClickFocus);
    send(QsciScintillaBase::SCI_SETCARETSTYLE, QsciScintillaBase::CARETSTYLE_INVISIBLE);
    for (int margin = 0; margin < sci_->margins(); ++margin)
        sci_->setMarginWidth(margin, 0);
    sci_->setWrapMode(QsciScintilla::WrapWord);
    sci_->setWrapVisualFlags(QsciScintilla::WrapFlagByText);
    sci_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const long lineHeight = send(QsciScintillaBase::SCI_TEXTHEIGHT, 0);
    setFixedHeight(int(lineHeight) * qMax(1, lines) + 2 * sci_->frameWidth());
}

void TextBox::updateLineNumberWidth()
{
    if (static_cast<const Editor *>(sci_)->readOnlyView)
        return;
    const int digits = QString::number(qMax(1, sci_->lines())).size();
    sci_->setMarginWidth(0, QString(digits + 1, QLatin1Char('9')));
}

bool TextBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sci_ && event->type() == QEvent::FocusIn)
        emit focusReceived();
    if (watched == sci_ && event->type() == QEvent::FocusOut)
        endTypeOver();
    return QWidget::eventFilter(watched, event);
}

// ---- What the editor features build on ----

void TextBox::setUpFeatureSupport()
{
    // The component's own zoom keys go: the zoom keys of the features take
    // their place, so that every zoom goes by the same steps and limits.
    for (QsciCommand *command : sci_->standardCommands()->commands()) {
        if (command->command() == QsciCommand::ZoomIn || command->command() == QsciCommand::ZoomOut) {
            command->setKey(0);
            command->setAlternateKey(0);
        }
    }
    connect(sci_, &QsciScintillaBase::SCN_ZOOM, this, [this] {
        updateLineNumberWidth();
        emit zoomChanged(zoom());
    });
    connect(sci_, &QsciScintillaBase::SCN_CHARADDED, this, [this](int character) {
        announceInsertion();
        if (character > 0 && character <= 0xFFFF)
            emit characterTyped(QChar(char16_t(character)));
    });
    // The tag pair: a light box under the text of both tags.
    send(QsciScintillaBase::SCI_INDICSETSTYLE, kTagPairIndicator, QsciScintillaBase::INDIC_STRAIGHTBOX);
    send(QsciScintillaBase::SCI_INDICSETFORE, kTagPairIndicator, 0x88a000); // BGR: a teal
    send(QsciScintillaBase::SCI_INDICSETALPHA, kTagPairIndicator, 60);
    send(QsciScintillaBase::SCI_INDICSETOUTLINEALPHA, kTagPairIndicator, 150);
    send(QsciScintillaBase::SCI_INDICSETUNDER, kTagPairIndicator, 1);
}

int TextBox::zoom() const
{
    return int(send(QsciScintillaBase::SCI_GETZOOM));
}

void TextBox::setZoom(int zoom)
{
    sci_->zoomTo(std::clamp(zoom, kMinZoom, kMaxZoom));
}

void TextBox::zoomByWheel(int angleDelta)
{
    // A notch of a wheel is 120; a touchpad sends the same turn in many
    // small parts, which add up to the same steps.
    if ((angleDelta > 0) != (wheelTurned_ > 0))
        wheelTurned_ = 0;
    wheelTurned_ += angleDelta;
    const int steps = wheelTurned_ / QWheelEvent::DefaultDeltasPerStep;
    wheelTurned_ -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0)
        setZoom(zoom() + steps);
}

void TextBox::showCompletionList(const QStringList &entries)
{
    if (entries.isEmpty())
        return;
    send(QsciScintillaBase::SCI_AUTOCSETSEPARATOR, '\n');
    send(QsciScintillaBase::SCI_AUTOCSETIGNORECASE, 1);
    send(QsciScintillaBase::SCI_AUTOCSETORDER, QsciScintillaBase::SC_ORDER_PERFORMSORT);
    send(QsciScintillaBase::SCI_AUTOCSETAUTOHIDE, 1);
    send(QsciScintillaBase::SCI_AUTOCSETCHOOSESINGLE, 0);
    const QByteArray list = entries.join(QLatin1Char('\n')).toUtf8();
    sci_->SendScintilla(QsciScintillaBase::SCI_AUTOCSHOW, 0UL, list.constData());
}

QByteArray TextBox::bytesCopied(const QByteArray &text) const
{
    if (!text.contains(' '))
        return text;
    const long start = send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = send(QsciScintillaBase::SCI_GETSELECTIONEND);
    // The selection, or the whole lines it touches, their line breaks
    // included.
    const long firstLine = send(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
    const long lastLine = send(QsciScintillaBase::SCI_LINEFROMPOSITION, end);
    const std::pair<long, long> ranges[] = {
        {start, end},
        {send(QsciScintillaBase::SCI_POSITIONFROMLINE, firstLine),
         send(QsciScintillaBase::SCI_POSITIONFROMLINE, lastLine + 1)},
    };
    for (const auto &[from, to] : ranges) {
        if (to - from != text.size())
            continue;
        const auto *bytes =
            reinterpret_cast<const char *>(send(QsciScintillaBase::SCI_GETRANGEPOINTER, from, to - from));
        QByteArray own(bytes, to - from);
        QByteArray blanked = own;
        if (blanked.replace('\0', ' ') == text)
            return own;
    }
    return text;
}

void TextBox::hideCompletionList()
{
    send(QsciScintillaBase::SCI_AUTOCCANCEL);
}

void TextBox::markTagPair(int firstStart, int firstEnd, int secondStart, int secondEnd)
{
    clearTagPair();
    for (const auto &[start, end] : {std::pair(firstStart, firstEnd), std::pair(secondStart, secondEnd)}) {
        const long from = toBytes(start);
        send(QsciScintillaBase::SCI_INDICATORFILLRANGE, from, toBytes(end) - from);
    }
}

void TextBox::clearTagPair()
{
    send(QsciScintillaBase::SCI_SETINDICATORCURRENT, kTagPairIndicator);
    send(QsciScintillaBase::SCI_INDICATORCLEARRANGE, 0, send(QsciScintillaBase::SCI_GETLENGTH));
}

bool TextBox::folding() const
{
    return sci_->folding() != QsciScintilla::NoFoldStyle;
}

void TextBox::setTypeOver(const QString &text)
{
    endTypeOver();
    if (text.isEmpty())
        return;
    typeOver_ = text;
    typeOverAt_ = send(QsciScintillaBase::SCI_GETCURRENTPOS);
    if (!typeOverWatch_)
        typeOverWatch_ = new TypeOverWatch(this);
    QCoreApplication::instance()->installEventFilter(typeOverWatch_);
}

void TextBox::endTypeOver()
{
    if (typeOver_.isEmpty())
        return;
    typeOver_.clear();
    QCoreApplication::instance()->removeEventFilter(typeOverWatch_);
}

bool TextBox::passOver(const QKeyEvent *event)
{
    if (typeOver_.isEmpty())
        return false;
    switch (event->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
        return false; // on the way to a key that types
    default:
        break;
    }
    const QString text = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const long caret = send(QsciScintillaBase::SCI_GETCURRENTPOS);
    if (plain && text.size() == 1 && caret == typeOverAt_ && send(QsciScintillaBase::SCI_GETANCHOR) == caret
        && text.front().toCaseFolded() == typeOver_.front().toCaseFolded()) {
        // The last of it passed over ends it, and with it the watch.
        if (typeOver_.size() == 1)
            endTypeOver();
        else
            typeOver_.remove(0, 1);
        return true;
    }
    endTypeOver();
    return false;
}

void TextBox::setFolding(bool on)
{
    if (on == folding())
        return;
    // The component keeps the fold structure up to date by itself; the box
    // keeps to the few change notices it asks for.
    const long notices = send(QsciScintillaBase::SCI_GETMODEVENTMASK);
    if (on) {
        sci_->setFolding(QsciScintilla::BoxedTreeFoldStyle, 2);
        send(QsciScintillaBase::SCI_SETAUTOMATICFOLD,
             QsciScintillaBase::SC_AUTOMATICFOLD_SHOW | QsciScintillaBase::SC_AUTOMATICFOLD_CHANGE);
    } else {
        if (!send(QsciScintillaBase::SCI_GETALLLINESVISIBLE))
            send(QsciScintillaBase::SCI_FOLDALL, QsciScintillaBase::SC_FOLDACTION_EXPAND);
        sci_->setFolding(QsciScintilla::NoFoldStyle, 2);
        send(QsciScintillaBase::SCI_SETAUTOMATICFOLD, 0);
    }
    send(QsciScintillaBase::SCI_SETMODEVENTMASK, notices);
}

void TextBox::revealCaretLine()
{
    if (!folding())
        return;
    const long caret = send(QsciScintillaBase::SCI_GETCURRENTPOS);
    send(QsciScintillaBase::SCI_ENSUREVISIBLE, send(QsciScintillaBase::SCI_LINEFROMPOSITION, caret));
}
