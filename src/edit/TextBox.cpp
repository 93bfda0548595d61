#include "edit/TextBox.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <QEvent>
#include <QFontDatabase>
#include <QVBoxLayout>

TextBox::TextBox(QWidget *parent) : QWidget(parent), sci_(new QsciScintilla(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sci_);
    setFocusProxy(sci_);
    sci_->setObjectName(QStringLiteral("editor"));

    sci_->setUtf8(true);
    send(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
         QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    sci_->setEolMode(QsciScintilla::EolWindows);
    sci_->setWrapMode(QsciScintilla::WrapNone);
    send(QsciScintillaBase::SCI_HIDESELECTION, 0);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    sci_->setFont(fixed);
    // HTML with embedded CSS and script, in one monospace font.
    auto *lexer = new QsciLexerHTML(sci_);
    lexer->setDefaultFont(fixed);
    lexer->setFont(fixed, -1);
    sci_->setLexer(lexer);
    sci_->setBraceMatching(QsciScintilla::SloppyBraceMatch);
    sci_->setMarginType(0, QsciScintilla::NumberMargin);
    sci_->setMarginsFont(fixed);
    updateLineNumberWidth();
    connect(sci_, &QsciScintilla::linesChanged, this, &TextBox::updateLineNumberWidth);
    // The selection a wizard acts on stays highlighted while the wizard
    // has the focus.
    sci_->setSelectionBackgroundColor(palette().color(QPalette::Active, QPalette::Highlight));
    sci_->setSelectionForegroundColor(palette().color(QPalette::Active, QPalette::HighlightedText));

    connect(sci_, &QsciScintilla::textChanged, this, &TextBox::changed);
    connect(sci_, &QsciScintilla::cursorPositionChanged, this, &TextBox::caretMoved);
    sci_->installEventFilter(this);
}

long TextBox::send(unsigned int message, unsigned long wParam, long lParam) const
{
    return sci_->SendScintilla(message, wParam, lParam);
}

// Positions convert through the editor's per-line UTF-16 index: only the
// part of one line before the position is counted.
long TextBox::toBytes(int chars) const
{
    if (chars <= 0)
        return 0;
    const long total = send(QsciScintillaBase::SCI_GETLENGTH);
    if (chars >= length())
        return total;
    const long line = send(QsciScintillaBase::SCI_LINEFROMINDEXPOSITION, chars,
                           QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long lineChars = send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line,
                                QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    return send(QsciScintillaBase::SCI_POSITIONRELATIVECODEUNITS, lineStart, chars - lineChars);
}

int TextBox::toChars(long bytes) const
{
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, bytes);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    const long lineChars = send(QsciScintillaBase::SCI_INDEXPOSITIONFROMLINE, line,
                                QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    return int(lineChars + send(QsciScintillaBase::SCI_COUNTCODEUNITS, lineStart, bytes));
}

QString TextBox::text() const
{
    const long len = send(QsciScintillaBase::SCI_GETLENGTH);
    const auto *data = reinterpret_cast<const char *>(
        send(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QString::fromUtf8(data, len);
}

int TextBox::length() const
{
    return toChars(send(QsciScintillaBase::SCI_GETLENGTH));
}

void TextBox::setText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    replaceBytes(0, send(QsciScintillaBase::SCI_GETLENGTH), utf8);
    send(QsciScintillaBase::SCI_GOTOPOS, 0);
}

void TextBox::loadText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0);
    send(QsciScintillaBase::SCI_CLEARALL);
    sci_->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, utf8.size(), utf8.constData());
    send(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1);
    send(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
    send(QsciScintillaBase::SCI_SETSAVEPOINT);
    send(QsciScintillaBase::SCI_GOTOPOS, 0);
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
    const auto *data = reinterpret_cast<const char *>(
        send(QsciScintillaBase::SCI_GETRANGEPOINTER, start, end - start));
    return QString::fromUtf8(data, end - start);
}

QString TextBox::textRange(int start, int length) const
{
    const long from = toBytes(start);
    const long to = toBytes(start + length);
    const auto *data = reinterpret_cast<const char *>(
        send(QsciScintillaBase::SCI_GETRANGEPOINTER, from, to - from));
    return QString::fromUtf8(data, to - from);
}

void TextBox::SetSelStart(int start)
{
    const long pos = toBytes(start);
    send(QsciScintillaBase::SCI_SETEMPTYSELECTION, pos);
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
}

void TextBox::SetSelText(const QString &text)
{
    replaceBytes(send(QsciScintillaBase::SCI_GETSELECTIONSTART),
                 send(QsciScintillaBase::SCI_GETSELECTIONEND), text.toUtf8());
}

void TextBox::replaceBytes(long from, long to, const QByteArray &utf8)
{
    EditGroup group(this);
    send(QsciScintillaBase::SCI_SETTARGETRANGE, from, to);
    sci_->SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, utf8.size(), utf8.constData());
    const long end = send(QsciScintillaBase::SCI_GETTARGETEND);
    send(QsciScintillaBase::SCI_SETEMPTYSELECTION, end);
    send(QsciScintillaBase::SCI_SCROLLCARET);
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
    for (QsciCommand *command : commands) {
        if (command->key() != 0 && codes.contains(command->key()))
            command->setKey(0);
        if (command->alternateKey() != 0 && codes.contains(command->alternateKey()))
            command->setAlternateKey(0);
    }
}

bool TextBox::canUndo() const { return sci_->isUndoAvailable(); }
bool TextBox::canRedo() const { return sci_->isRedoAvailable(); }
void TextBox::undo() { sci_->undo(); }
void TextBox::redo() { sci_->redo(); }
void TextBox::beginEdit() { send(QsciScintillaBase::SCI_BEGINUNDOACTION); }
void TextBox::endEdit() { send(QsciScintillaBase::SCI_ENDUNDOACTION); }

int TextBox::caretLine() const
{
    int line = 0, index = 0;
    sci_->getCursorPosition(&line, &index);
    return line;
}

int TextBox::caretColumn() const
{
    const long pos = send(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, pos);
    const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line);
    return toChars(pos) - toChars(lineStart);
}

void TextBox::updateLineNumberWidth()
{
    const int digits = QString::number(qMax(1, sci_->lines())).size();
    sci_->setMarginWidth(0, QString(digits + 1, QLatin1Char('9')));
}

QWidget *TextBox::inputWidget() const
{
    return sci_;
}

bool TextBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == sci_ && event->type() == QEvent::FocusIn)
        emit focusReceived();
    return QWidget::eventFilter(watched, event);
}
