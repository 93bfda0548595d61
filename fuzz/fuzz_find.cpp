// SearchActiveDocument on a real text box, checked against a plain
// character-by-character search: the match it selects must be the nearest
// one in the search direction, and "not found" must mean there is none.
//
// Input: a flags byte (bit 0: match case, bit 1: down, bit 2: fresh find,
// bit 3: the caret stands where the last search left it), two bytes of
// caret position, a byte with the find text's length in bytes, the find
// text, then the document text (UTF-8).

#include "edit/Find.h"
#include "edit/TextBox.h"
#include "services/Prompts.h"

#include <QApplication>

#include <cstdint>
#include <cstdlib>

namespace {

class RecordingPrompts : public Prompts {
public:
    std::optional<QString> chooseFile(const FileDialogRequest &) override { return std::nullopt; }
    MessageAnswer message(const MessageRequest &request) override
    {
        messages << request.text;
        return MessageAnswer::Ok;
    }
    std::optional<QColor> chooseColor(const QColor &) override { return std::nullopt; }
    bool startProgram(const QString &, const QStringList &, const QString &) override { return false; }
    std::unique_ptr<PrintJob> beginPrint() override { return nullptr; }

    QStringList messages;
};

TextBox *box = nullptr;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool matchesAt(const QString &source, qsizetype at, const QString &pattern, Qt::CaseSensitivity cs)
{
    return at >= 0 && at + pattern.size() <= source.size()
           && QStringView(source).mid(at, pattern.size()).compare(pattern, cs) == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_find";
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
    if (size < 4)
        return 0;
    const unsigned flags = data[0];
    const int caretWanted = data[1] | (data[2] << 8);
    const size_t patternBytes = qMin<size_t>(data[3], size - 4);
    const QString pattern =
        QString::fromUtf8(reinterpret_cast<const char *>(data + 4), qsizetype(patternBytes));
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 4 + patternBytes),
                                           qsizetype(size - 4 - patternBytes));

    box->loadUtf8(text.toUtf8());
    check(box->text() == text);
    box->SetSelStart(caretWanted % (int(text.size()) + 1));
    const int caret = box->SelStart();

    SearchState state;
    state.FindText = pattern;
    state.FindMatchCase = (flags & 1) != 0;
    state.FindDirection = (flags & 2) ? SearchDirection::Down : SearchDirection::Up;
    state.FreshFind = flags & 4;
    // The last search was made for this find text in this text box as it
    // stands, and left its caret here or one character further on.
    state.noteSearch(box, (flags & 8) ? caret : caret + 1);
    RecordingPrompts prompts;
    // Right after a search the caret stands on its match: the next one
    // starts a character on, unless the find is fresh.
    const qsizetype start = caret + (!(flags & 4) && (flags & 8) ? 1 : 0);

    const bool found = SearchActiveDocument(box, state, prompts);

    const Qt::CaseSensitivity cs = state.FindMatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The nearest beginning in the search direction, by plain comparison.
    qsizetype expected = -1;
    if (!pattern.isEmpty()) {
        if (state.FindDirection == SearchDirection::Down) {
            for (qsizetype at = start; at + pattern.size() <= text.size() && expected < 0; ++at)
                if (matchesAt(text, at, pattern, cs))
                    expected = at;
        } else {
            for (qsizetype at = start - 2; at >= 0 && expected < 0; --at)
                if (matchesAt(text, at, pattern, cs))
                    expected = at;
        }
    }

    check(found == (expected >= 0));
    check(!state.FreshFind);
    if (found) {
        check(box->SelStart() == expected);
        check(box->SelLength() == pattern.size());
        check(box->SelText().compare(pattern, cs) == 0);
        check(state.LastFindPosition == expected);
        check(prompts.messages.isEmpty());
    } else {
        check(box->SelStart() == caret && box->SelLength() == 0);
        check(state.LastFindPosition == caret);
        // The message quotes the find text, shortened when long.
        check(prompts.messages == QStringList{cannotFindMessage(pattern)});
    }
    return 0;
}
