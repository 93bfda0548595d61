// Edits, undo and redo on a real text box beside the same edits on a plain
// string: after each step the text, its length, the caret and any selected
// range must agree, in characters.
//
// Input: a byte with the start text's length in bytes, the start text
// (UTF-8), then steps of four bytes: the step (0-5 replace the range
// [a, b) by a piece, 6 undo, 7 redo), a, b (positions, taken modulo the
// places a caret can stand) and the piece's number.

#include "edit/TextBox.h"

#include <QApplication>
#include <QList>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

TextBox *box = nullptr;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Where a caret can stand: not inside a surrogate pair, not between the CR
// and the LF of one line break.
QList<int> caretPlaces(const QString &text)
{
    QList<int> places;
    for (int i = 0; i <= text.size(); ++i) {
        const bool insidePair = i > 0 && i < text.size() && text.at(i).isLowSurrogate();
        const bool insideBreak = i > 0 && i < text.size() && text.at(i - 1) == u'\r' && text.at(i) == u'\n';
        if (!insidePair && !insideBreak)
            places << i;
    }
    return places;
}

const QStringList &pieces()
{
    static const QStringList list = {
        QString(), QStringLiteral("a"), QStringLiteral("\r"), QStringLiteral("\n"), QStringLiteral("\r\n"),
        QStringLiteral("\u00e9"), QStringLiteral("\u4e2d"), QStringLiteral("\U0001F600"), QString(QChar(0)),
        QStringLiteral("<B></B>"), QStringLiteral("\n\U0001F600\r"), QStringLiteral("x\r\ny\u00e9\n")};
    return list;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_edits";
    static char *argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    box = new TextBox;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A program goes back to its event loop between two user actions; the
    // fuzzer never does. What the editor posted for later (its scroll area
    // rechecks the scroll bars after every change of their range) is
    // delivered here, or the queue would grow with every input.
    QCoreApplication::sendPostedEvents();
    if (size < 1)
        return 0;
    const size_t startBytes = qMin<size_t>(data[0], size - 1);
    QString model = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(startBytes));
    box->loadUtf8(model.toUtf8());
    check(box->text() == model);
    QStringList undoTexts, redoTexts;

    for (size_t at = 1 + startBytes; at + 4 <= size; at += 4) {
        const unsigned step = data[at] % 8;
        const QList<int> places = caretPlaces(model);
        int from = places.at(data[at + 1] % places.size());
        int to = places.at(data[at + 2] % places.size());
        if (from > to)
            std::swap(from, to);
        if (step < 6) {
            box->select(from, to - from);
            check(box->SelStart() == from);
            check(box->SelLength() == to - from);
            check(box->SelText() == model.mid(from, to - from));
            const QString piece = pieces().at(data[at + 3] % pieces().size());
            box->SetSelText(piece);
            if (from != to || !piece.isEmpty()) {
                undoTexts << model;
                redoTexts.clear();
                model.replace(from, to - from, piece);
            }
            check(box->SelStart() == from + piece.size());
        } else if (step == 6) {
            check(box->canUndo() == !undoTexts.isEmpty());
            if (!undoTexts.isEmpty()) {
                box->undo();
                redoTexts << model;
                model = undoTexts.takeLast();
            }
        } else {
            check(box->canRedo() == !redoTexts.isEmpty());
            if (!redoTexts.isEmpty()) {
                box->redo();
                undoTexts << model;
                model = redoTexts.takeLast();
            }
        }
        check(box->length() == model.size());
        const QList<int> now = caretPlaces(model);
        int p = now.at(data[at + 1] % now.size());
        int q = now.at(data[at + 2] % now.size());
        if (p > q)
            std::swap(p, q);
        check(box->textRange(p, q - p) == model.mid(p, q - p));
    }
    check(box->text() == model);
    return 0;
}
