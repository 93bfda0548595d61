#include "edit/TextBox.h"

#include <Qsci/qsciscintilla.h>

#include <QAccessibleWidget>

#include <algorithm>

namespace {

// A piece of the text, read by the default boundary rules of the text
// interface: words, sentences and paragraphs are looked for near the
// offset instead of in a copy of the whole text.
class TextWindow : public QAccessibleTextInterface {
public:
    explicit TextWindow(QString text) : text_(std::move(text)) {}

    void selection(int, int *start, int *end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override { return text_.mid(start, end - start); }
    int characterCount() const override { return int(text_.size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }

private:
    QString text_;
};

} // namespace

// What assistive technology reads of the box's editor: the text, caret and
// selection in UTF-16 positions like everything else of the box, found
// through the box's line index. The component's own interface counts
// characters from the start of the text at every caret move and every
// change, a scan as long as the document even when nothing listens; this
// one costs nothing until asked.
class TextBox::Accessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
    Accessible(TextBox *box, QWidget *editor)
        : QAccessibleWidget(editor, QAccessible::EditableText), box_(box)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = !box_->sci_->isReadOnly();
        s.readOnly = box_->sci_->isReadOnly();
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // The text interface.
    void selection(int selectionIndex, int *start, int *end) const override
    {
        *start = *end = 0;
        if (selectionIndex != 0 || box_->SelLength() == 0)
            return;
        *start = box_->SelStart();
        *end = *start + box_->SelLength();
    }
    int selectionCount() const override { return box_->SelLength() > 0 ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            setCursorPosition(cursorPosition());
    }
    void setSelection(int selectionIndex, int start, int end) override
    {
        if (selectionIndex != 0)
            return;
        const long anchor = box_->toBytes(clamped(start));
        const long caret = box_->toBytes(clamped(end));
        box_->send(QsciScintillaBase::SCI_SETSEL, anchor, caret);
    }
    int cursorPosition() const override
    {
        return box_->toChars(box_->send(QsciScintillaBase::SCI_GETCURRENTPOS));
    }
    void setCursorPosition(int position) override { box_->SetSelStart(clamped(position)); }
    QString text(int start, int end) const override
    {
        start = clamped(start);
        end = std::max(start, clamped(end));
        return box_->textRange(start, end - start);
    }
    int characterCount() const override { return box_->length(); }

    QRect characterRect(int offset) const override
    {
        const long at = box_->toBytes(clamped(offset));
        const long next = box_->send(QsciScintillaBase::SCI_POSITIONAFTER, at);
        const int x = int(box_->send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, at));
        const int y = int(box_->send(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0, at));
        int width = int(box_->send(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0, next)) - x;
        if (next == at || width <= 0)
            width = int(box_->send(QsciScintillaBase::SCI_TEXTWIDTH, 0, reinterpret_cast<long>(" ")));
        const long line = box_->send(QsciScintillaBase::SCI_LINEFROMPOSITION, at);
        const int height = int(box_->send(QsciScintillaBase::SCI_TEXTHEIGHT, line));
        const QWidget *viewport = box_->sci_->viewport();
        return QRect(viewport->mapToGlobal(QPoint(x, y)), QSize(width, height));
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = box_->sci_->viewport()->mapFromGlobal(point);
        const long at = box_->send(QsciScintillaBase::SCI_POSITIONFROMPOINTCLOSE, local.x(), local.y());
        return at < 0 ? -1 : box_->toChars(at);
    }

    void scrollToSubstring(int start, int end) override
    {
        box_->send(QsciScintillaBase::SCI_SCROLLRANGE, box_->toBytes(clamped(end)),
                   box_->toBytes(clamped(start)));
    }

    QString attributes(int offset, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        Q_UNUSED(offset);
        return {};
    }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return bounded(offset, type, start, end, &QAccessibleTextInterface::textBeforeOffset, -1);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return bounded(offset, type, start, end, &QAccessibleTextInterface::textAtOffset, 0);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return bounded(offset, type, start, end, &QAccessibleTextInterface::textAfterOffset, 1);
    }

    // The editable text interface.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        if (box_->sci_->isReadOnly())
            return;
        start = clamped(start);
        end = std::max(start, clamped(end));
        box_->replaceBytes(box_->toBytes(start), box_->toBytes(end), text.toUtf8());
    }

private:
    using Reader = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *, int *) const;

    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

    // Where an editor line (0-based) starts, and where it ends after its
    // line break, in bytes.
    long lineStart(long line) const { return box_->send(QsciScintillaBase::SCI_POSITIONFROMLINE, line); }
    long lineEnd(long line) const
    {
        return line + 1 < box_->send(QsciScintillaBase::SCI_GETLINECOUNT) ? lineStart(line + 1)
                                                                          : box_->send(QsciScintillaBase::SCI_GETLENGTH);
    }

    // The start of the character that holds the byte at `at`, or the end.
    long characterStart(long at) const
    {
        if (at >= box_->send(QsciScintillaBase::SCI_GETLENGTH))
            return box_->send(QsciScintillaBase::SCI_GETLENGTH);
        return box_->send(QsciScintillaBase::SCI_POSITIONBEFORE, box_->send(QsciScintillaBase::SCI_POSITIONAFTER, at));
    }

    // How far around the offset words, sentences and paragraphs are looked
    // for, in bytes.
    static constexpr long kReach = 4096;

    // Lines are the editor's own (broken at CR LF, CR or LF); the other
    // boundaries are found by the interface's default rules in the text
    // around the offset (the lines before and after it, up to kReach
    // bytes). `step` is -1, 0 or 1 for the piece before, at or after the
    // offset.
    QString bounded(int offset, QAccessible::TextBoundaryType type, int *start, int *end, Reader read,
                    int step) const
    {
        *start = *end = -1;
        const int count = characterCount();
        if (offset == -1)
            offset = count;
        if (offset < 0 || offset > count)
            return {};
        if (type == QAccessible::NoBoundary) {
            if (step != 0)
                return {};
            *start = 0;
            *end = count;
            return text(0, count);
        }
        const long lines = box_->send(QsciScintillaBase::SCI_GETLINECOUNT);
        const long at = box_->toBytes(offset);
        const long line = box_->send(QsciScintillaBase::SCI_LINEFROMPOSITION, at);
        if (type == QAccessible::LineBoundary) {
            const long wanted = line + step;
            if (wanted < 0 || wanted >= lines)
                return {};
            *start = box_->toChars(lineStart(wanted));
            *end = box_->toChars(lineEnd(wanted));
            return text(*start, *end);
        }
        const long from = characterStart(std::max(lineStart(std::max(0L, line - 1)), at - kReach));
        const long to = characterStart(std::min(lineEnd(std::min(lines - 1, line + 1)), at + kReach));
        const int windowStart = box_->toChars(from);
        const TextWindow window(text(windowStart, box_->toChars(to)));
        const QString piece = (window.*read)(offset - windowStart, type, start, end);
        if (*start >= 0) {
            *start += windowStart;
            *end += windowStart;
        }
        return piece;
    }

    TextBox *box_;
};

QAccessibleInterface *TextBox::accessibleFor(const QString &className, QObject *object)
{
    if (className != QLatin1String("QsciScintilla") || !object)
        return nullptr;
    auto *box = qobject_cast<TextBox *>(object->parent());
    if (!box || box->sci_ != object)
        return nullptr;
    return new Accessible(box, box->sci_);
}
