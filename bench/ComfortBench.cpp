// Tag completion and the tag pair at the caret on a keystroke in a 1 MB
// page: the keystroke as the editor gets it, with everything the comforts
// do on it, in the middle of the page and at its far ends. Edit Tag's
// reading of a tag, and a caret move while its wizard is open.

#include "ComfortBench.h"

#include "Pages.h"

#include "app/DocumentWindow.h"
#include "app/FrameWindow.h"
#include "edit/Document.h"
#include "edit/TagFinder.h"
#include "edit/TagPairHighlight.h"
#include "edit/TextBox.h"
#include "wizards/base/WizardDialog.h"
#include "wizards/builders/StartTag.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

FrameWindow *frame = nullptr;

// A document window holding a generated page, 1 MB unless told.
struct PageWindow {
    explicit PageWindow(benchmark::State &state, int megabytes = 1)
    {
        document = &frame->NewDocument();
        box = document->textBox();
        box->loadUtf8(pages::generate(megabytes * 1024 * 1024));
        QCoreApplication::processEvents();
        if (box->length() < megabytes * 1000 * 1000)
            state.SkipWithError("the page was not loaded");
    }
    ~PageWindow()
    {
        for (DocumentWindow *window : frame->openWindows())
            if (&window->document() == document)
                window->closeWithoutQuestion();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Before the first end tag of a table cell after the middle.
    int cellEnd() const
    {
        return box->find(QStringLiteral("</td>"), box->length() / 2, true, Qt::CaseSensitive);
    }

    Document *document;
    TextBox *box;
};

void keystroke(TextBox *box, int key, const QString &text)
{
    QWidget *input = box->findChild<QWidget *>(QStringLiteral("editor"));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(input, &press);
    QCoreApplication::sendEvent(input, &release);
}

// One key typed before a table cell's end tag, timed with all that the
// comforts do on it; then undone, and a list it brought up closed.
void keyBeforeCellEnd(benchmark::State &state, int key, const QString &text)
{
    PageWindow page(state);
    const int caret = page.cellEnd();
    for (auto _ : state) {
        page.box->SetSelStart(caret);
        const Clock::time_point start = Clock::now();
        keystroke(page.box, key, text);
        state.SetIterationTime(since(start));
        page.box->hideCompletionList();
        page.box->undo();
    }
}

// "<" typed in a table cell: the list of element names comes up.
void openList(benchmark::State &state)
{
    keyBeforeCellEnd(state, Qt::Key_Less, QStringLiteral("<"));
}

// "/" after "<" in a table cell: the cell's end tag is written.
void closeTag(benchmark::State &state)
{
    PageWindow page(state);
    const int caret = page.cellEnd();
    const int length = page.box->length();
    for (auto _ : state) {
        page.box->SetSelStart(caret);
        keystroke(page.box, Qt::Key_Less, QStringLiteral("<"));
        const Clock::time_point start = Clock::now();
        keystroke(page.box, Qt::Key_Slash, QStringLiteral("/"));
        state.SetIterationTime(since(start));
        if (page.box->textRange(caret, 5) != QLatin1String("</td>")) {
            state.SkipWithError("the end tag was not completed");
            break;
        }
        page.box->undo();
        page.box->undo();
        if (page.box->length() != length) {
            state.SkipWithError("undo did not restore the page");
            break;
        }
    }
}

// A letter typed just before a cell's end tag: the caret is on the tag, and
// the pair is worked out again.
void tagPairOnTyping(benchmark::State &state)
{
    keyBeforeCellEnd(state, Qt::Key_X, QStringLiteral("x"));
}

// The pair of the page's BODY tag, whose end tag lies a megabyte further on,
// beyond what the marks look for: the most a caret move can cost them.
void tagPairFarApart(benchmark::State &state)
{
    PageWindow page(state);
    const int body = page.box->find(QStringLiteral("<BODY"), 0, true, Qt::CaseSensitive);
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const TagFinder finder(*page.box, TagPairHighlight::kReach);
        const std::optional<HtmlTag> tag = finder.tagAt(body);
        const std::optional<HtmlTag> partner = tag ? finder.partnerOf(*tag) : std::nullopt;
        state.SetIterationTime(since(start));
        benchmark::DoNotOptimize(partner);
        if (!tag) {
            state.SkipWithError("no tag at the caret");
            break;
        }
    }
}

// Edit Tag's reading of the tag at the caret, read as a browser reads the
// page from its start, at the end of a 1.5 MB page of 20,000 commented
// lines: what opening the wizard, each change while its markup view shows,
// and OK cost.
void editTagAfterComments(benchmark::State &state)
{
    QString page;
    for (int i = 0; i < 20000; ++i)
        page += QStringLiteral("<!-- row %1 --><P>text of the row</P>\r\n").arg(i);
    page += QStringLiteral("<IMG SRC=\"a.gif\" ALT=\"last\">");
    const qsizetype caret = page.size() - 5;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::optional<StartTag> tag = startTagAround(page, caret);
        state.SetIterationTime(since(start));
        if (!tag || tag->name != QLatin1String("img")) {
            state.SkipWithError("the tag was not read");
            break;
        }
    }
}

// Caret moves over the first 100,000 characters of the page, each with
// all the events it brings.
void caretMoves(benchmark::State &state, TextBox *box)
{
    int step = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        box->SetSelStart(++step % 1000 * 100);
        QCoreApplication::processEvents();
        state.SetIterationTime(since(start));
    }
}

// A caret move in a 10 MB page while Edit Tag's wizard has the page's
// last link open, its markup view on: the view is worked out again after
// every move, as after every keystroke.
void caretMoveWhileEditingATag(benchmark::State &state)
{
    PageWindow page(state, 10);
    const int link = page.box->find(QStringLiteral("<a href"), page.box->length(), false,
                                    Qt::CaseSensitive);
    if (link < 0 || frame->wizards().editTagAt(page.box, link + 3) != WizardWindows::Editing) {
        state.SkipWithError("Edit Tag did not open on the last link");
        return;
    }
    QCoreApplication::processEvents();
    WizardDialog *dialog = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("HyperLinkTxtfrm") && window->isVisible())
            dialog = qobject_cast<WizardDialog *>(window);
    caretMoves(state, page.box);
    if (dialog)
        dialog->cancel();
    QCoreApplication::processEvents();
}

// The same caret moves with no wizard open.
void caretMoveAlone(benchmark::State &state)
{
    PageWindow page(state, 10);
    caretMoves(state, page.box);
}

} // namespace

void registerComfortBenchmarks(FrameWindow *window)
{
    frame = window;
    auto add = [](const char *name, void (*run)(benchmark::State &)) {
        // The median of repeated runs, each the mean of many keystrokes.
        benchmark::RegisterBenchmark(name, run)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->MinTime(0.1)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true);
    };
    add("Keystroke/open-tag-list/1MB", openList);
    add("Keystroke/close-tag/1MB", closeTag);
    add("Keystroke/tag-pair/1MB", tagPairOnTyping);
    add("TagPair/far-apart/1MB", tagPairFarApart);
    add("EditTag/after-20000-comments", editTagAfterComments);
    add("CaretMove/first-100K/10MB", caretMoveAlone);
    add("EditTag/caret-move-while-editing/10MB", caretMoveWhileEditingATag);
}

std::vector<Comparison> comfortComparisons()
{
    return {
        {"Keystroke/open-tag-list/1MB", "", 0, 0.002},
        {"Keystroke/close-tag/1MB", "", 0, 0.002},
        {"Keystroke/tag-pair/1MB", "", 0, 0.002},
        {"TagPair/far-apart/1MB", "", 0, 0.002},
        // The keystroke bar: it runs again after every change while the
        // markup view shows.
        {"EditTag/after-20000-comments", "", 0, 0.050},
        // The wizard's markup view adds little to a caret move.
        {"EditTag/caret-move-while-editing/10MB", "CaretMove/first-100K/10MB", 1.5, 0},
    };
}
