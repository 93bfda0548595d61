// Measures the document paths on generated pages of 100 KB, 1 MB and
// 10 MB, each beside the plain operation it is judged against, and prints
// the ratios at the end. Run it through tools/bench.sh.

#include "ComfortBench.h"
#include "PageCheckBench.h"
#include "Pages.h"
#include "RatioReport.h"

#include "app/DocumentWindow.h"
#include "app/FileCommands.h"
#include "app/FrameWindow.h"
#include "app/StartUp.h"
#include "edit/Find.h"
#include "edit/Replace.h"
#include "edit/TextBox.h"
#include "files/DocumentIo.h"
#include "markup/Insertion.h"
#include "services/Prompts.h"
#include "services/RelativePath.h"
#include "wizards/base/ModelessDialog.h"
#include "wizards/Wizards.h"
#include "wizards/base/WizardDialog.h"
#include "wizards/ScriptToolbox.h"
#include "app/ImportTextDialog.h"

#include <benchmark/benchmark.h>

#include <Qsci/qsciscintilla.h>

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWindow>

#include <malloc.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

// Answers every prompt as cancelled, and a close question with No.
class QuietPrompts : public Prompts {
public:
    std::optional<QString> chooseFile(const FileDialogRequest &) override { return std::nullopt; }
    MessageAnswer message(const MessageRequest &request) override
    {
        ++messages;
        return request.buttons == MessageButtons::YesNoCancel ? MessageAnswer::No : MessageAnswer::Ok;
    }
    std::optional<QColor> chooseColor(const QColor &) override { return std::nullopt; }
    bool startProgram(const QString &, const QStringList &, const QString &) override { return false; }
    std::unique_ptr<PrintJob> beginPrint() override { return nullptr; }

    int messages = 0;
};

struct Page {
    std::string label; // "100KB", "1MB", "10MB"
    qsizetype bytes;
    QString path;
};

struct Bench {
    QTemporaryDir dir;
    std::vector<Page> pages;
    QString smallPage; // 2 KB, for the start with a file
    QString fiveMegabytePage; // as in the start-up table, for the first Ctrl+End
    QString longLinePage; // 10 MB without a line break
    Document *longLineWindow = nullptr; // opened by LongLine/open
    QuietPrompts prompts;
    std::unique_ptr<FrameWindow> frame;
};
Bench *bench = nullptr;

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Minor page faults of the process so far: each is a page the system
// had to hand over (and clear) on first touch.
long pageFaults()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Hands the allocator's free memory back to the system, so that the next
// round starts as a first opening in a running program does: every page
// it fills is one the system must hand over afresh. Without this the
// allocator decides from round to round whether freed pages stay, which
// moved the load between 25 ms and 65 ms and left the insertion it is
// judged against with warm pages only.
void freshMemory()
{
    malloc_trim(0);
}

// The window showing the document, as the frame holds it.
DocumentWindow *windowOf(const Document *document)
{
    for (DocumentWindow *window : bench->frame->openWindows())
        if (&window->document() == document)
            return window;
    return nullptr;
}

void closeDocument(const Document *document)
{
    if (DocumentWindow *window = windowOf(document))
        window->closeWithoutQuestion();
    settle();
}

QByteArray readPlain(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// A document window holding the page, read the program's way.
Document *openPage(benchmark::State &state, const Page &page)
{
    Document *window = bench->frame->files().LoadFileIntoWindow(page.path);
    if (!window)
        state.SkipWithError("the page could not be read");
    settle();
    return window;
}

void readIntoWindow(benchmark::State &state, const Page &page)
{
    long faults = 0;
    freshMemory();
    for (auto _ : state) {
        const long before = pageFaults();
        Document *window = bench->frame->files().LoadFileIntoWindow(page.path);
        // The window is ready once its first paint is done.
        QCoreApplication::processEvents();
        faults += pageFaults() - before;
        state.PauseTiming();
        if (!window) {
            state.SkipWithError("the page could not be read");
            break;
        }
        closeDocument(window);
        freshMemory();
        state.ResumeTiming();
    }
    state.counters["faults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
}

void readPlainBytes(benchmark::State &state, const Page &page)
{
    for (auto _ : state) {
        QByteArray bytes = readPlain(page.path);
        benchmark::DoNotOptimize(bytes.data());
        if (bytes.size() != page.bytes)
            state.SkipWithError("short read");
    }
}

// The editor component's own insertion of the page's bytes into an empty
// editor that already exists: the least any window built on it can cost.
// Its memory starts fresh in every round, as the load's does.
void appendToEditor(benchmark::State &state, const Page &page)
{
    QsciScintilla editor;
    editor.setUtf8(true);
    // No change notices: nothing but the insertion itself is measured.
    editor.SendScintilla(QsciScintillaBase::SCI_SETMODEVENTMASK, 0UL);
    editor.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0UL);
    const QByteArray bytes = readPlain(page.path);
    long faults = 0;
    freshMemory();
    for (auto _ : state) {
        const long before = pageFaults();
        editor.SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, bytes.size(), bytes.constData());
        faults += pageFaults() - before;
        state.PauseTiming();
        editor.SendScintilla(QsciScintillaBase::SCI_CLEARALL);
        freshMemory();
        state.ResumeTiming();
    }
    state.counters["faults"] = benchmark::Counter(double(faults), benchmark::Counter::kAvgIterations);
}

void insertMarkup(benchmark::State &state, const Page &page)
{
    Document *window = openPage(state, page);
    if (!window)
        return;
    TextBox *editor = window->textBox();
    const int middle = editor->length() / 2;
    for (auto _ : state) {
        editor->select(middle, 20);
        const Clock::time_point start = Clock::now();
        InsertMarkup(editor, QStringLiteral("<B>"), QStringLiteral("</B>"));
        state.SetIterationTime(since(start));
        // Back to the same document for the next round.
        editor->undo();
    }
    closeDocument(window);
}

struct SearchCase {
    bool down;
    bool matchCase;
};

// Down from the start for the marker at the end, up from the end for the
// one at the start: either way the whole text is searched. Without case
// the find text is in lower case, so only a case-blind search finds it.
QString findTextFor(const SearchCase &search)
{
    const QString marker = QString::fromLatin1(search.down ? pages::kLastMarker : pages::kFirstMarker);
    return search.matchCase ? marker : marker.toLower();
}

void searchDocument(benchmark::State &state, const Page &page, SearchCase search)
{
    Document *window = openPage(state, page);
    if (!window)
        return;
    TextBox *editor = window->textBox();
    SearchState find;
    find.FindText = findTextFor(search);
    find.FindMatchCase = search.matchCase;
    find.FindDirection = search.down ? SearchDirection::Down : SearchDirection::Up;
    const int end = editor->length();
    for (auto _ : state) {
        find.FreshFind = true;
        editor->SetSelStart(search.down ? 0 : end);
        const Clock::time_point start = Clock::now();
        const bool found = SearchActiveDocument(editor, find, bench->prompts);
        state.SetIterationTime(since(start));
        if (!found) {
            state.SkipWithError("the marker was not found");
            break;
        }
    }
    closeDocument(window);
}

// The plain search the program's is judged against: one indexOf over the
// whole text, as written or upper-cased beforehand.
void plainIndexOf(benchmark::State &state, const Page &page, bool upperCased)
{
    QString text = QString::fromUtf8(decodeDocumentToUtf8(readPlain(page.path)).utf8);
    QString pattern = QString::fromLatin1(pages::kLastMarker);
    if (upperCased) {
        text = text.toUpper();
        pattern = pattern.toUpper();
    }
    for (auto _ : state) {
        const qsizetype at = text.indexOf(pattern);
        benchmark::DoNotOptimize(at);
        if (at < 0)
            state.SkipWithError("the marker was not found");
    }
}

void writeDocument(benchmark::State &state, const Page &page)
{
    Document *window = openPage(state, page);
    if (!window)
        return;
    const QString target = bench->dir.filePath(QStringLiteral("saved-%1.htm").arg(QString::fromStdString(page.label)));
    for (auto _ : state) {
        if (!bench->frame->files().WriteDocumentFile(*window, target)) {
            state.SkipWithError("the page could not be written");
            break;
        }
    }
    if (readPlain(target) != readPlain(page.path))
        state.SkipWithError("the saved page differs from the page read");
    closeDocument(window);
}

void writePlainBytes(benchmark::State &state, const Page &page)
{
    const QByteArray bytes = readPlain(page.path);
    const QString target = bench->dir.filePath(QStringLiteral("plain-%1.htm").arg(QString::fromStdString(page.label)));
    for (auto _ : state) {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("plain write failed");
            break;
        }
        file.close();
    }
}

// Replace All of a tag that every table cell holds, as the replace dialog
// does it: one edit of the document, undone for the next round.
const QString kReplacedTag = QStringLiteral("<td>");
const QString kReplacement = QStringLiteral("<TD ALIGN=RIGHT>");

void replaceAll(benchmark::State &state, const Page &page)
{
    Document *window = openPage(state, page);
    if (!window)
        return;
    TextBox *editor = window->textBox();
    SearchState find;
    find.FindText = kReplacedTag;
    find.FindMatchCase = true;
    for (auto _ : state) {
        editor->SetSelStart(0);
        const Clock::time_point start = Clock::now();
        const int count = ReplaceAllInActiveDocument(editor, find, kReplacement, bench->prompts);
        state.SetIterationTime(since(start));
        if (count == 0) {
            state.SkipWithError("nothing was replaced");
            break;
        }
        editor->undo();
    }
    closeDocument(window);
}

// The plain operation it is judged against: QString::replace on the same
// text, held in memory.
void plainReplace(benchmark::State &state, const Page &page)
{
    const QString text = QString::fromUtf8(decodeDocumentToUtf8(readPlain(page.path)).utf8);
    for (auto _ : state) {
        state.PauseTiming();
        QString copy = text;
        copy.detach();
        state.ResumeTiming();
        copy.replace(kReplacedTag, kReplacement);
        benchmark::DoNotOptimize(copy.data_ptr());
    }
}

// The first Ctrl+End in a page just opened and shown: from the key until
// the end of the page has been drawn. Only what the drawing needs is
// styled at once; the rest follows in the background.
void firstCtrlEnd(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        Document *window = bench->frame->files().LoadFileIntoWindow(path);
        if (!window) {
            state.SkipWithError("the page could not be read");
            break;
        }
        settle();
        auto *input = window->textBox()->findChild<QAbstractScrollArea *>(QStringLiteral("editor"));
        input->viewport()->repaint(); // the start of the page is on screen
        const Clock::time_point start = Clock::now();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::sendEvent(input, &press);
        QCoreApplication::sendEvent(input, &release);
        input->viewport()->repaint();
        state.SetIterationTime(since(start));
        if (window->textBox()->SelStart() != window->textBox()->length()) {
            state.SkipWithError("Ctrl+End did not reach the end");
            break;
        }
        closeDocument(window);
    }
}

// Heap bytes the program holds.
double heapInUse()
{
    return double(mallinfo2().uordblks);
}

// 100,000 edits in a document window: replacements, deletions, undo and
// redo at random places, the page read again every 1,000 edits, and the
// events handled every 100 as the event loop would between key presses.
// Memory must come back to about where it started: whatever an edit
// leaves behind is gone once the page is read again.
void editsWithReloads(benchmark::State &state, const Page &page)
{
    Document *document = openPage(state, page);
    if (!document)
        return;
    TextBox *editor = document->textBox();
    const QByteArray original = readPlain(page.path);
    const QStringList pieces = {QStringLiteral("x"), QStringLiteral("<B></B>"), QStringLiteral("\r\n"),
                                QStringLiteral("caf\u00e9 \u4e2d"), QString()};
    QRandomGenerator random(11);
    constexpr int kEdits = 100000;
    constexpr int kReloadEvery = 1000;
    auto edit = [&](int n) {
        const quint32 action = random.bounded(10);
        if (action < 6) {
            const int at = int(random.bounded(quint32(editor->length() + 1)));
            editor->select(at, int(random.bounded(8u)));
            editor->SetSelText(pieces.at(int(random.bounded(quint32(pieces.size())))));
        } else if (action < 8) {
            editor->undo();
        } else {
            editor->redo();
        }
        if (n % 100 == 99)
            QCoreApplication::processEvents();
        if (n % kReloadEvery == kReloadEvery - 1) {
            editor->loadUtf8(original);
            QCoreApplication::processEvents();
        }
    };
    // One round first, so that caches the program keeps for its lifetime
    // (fonts, layouts, the undo buffer's capacity) are counted as there.
    for (int n = 0; n < kReloadEvery; ++n)
        edit(n);
    settle();
    const double before = heapInUse();
    double highest = before;
    for (auto _ : state) {
        for (int n = 0; n < kEdits; ++n) {
            edit(n);
            if (n % kReloadEvery == kReloadEvery - 1)
                highest = std::max(highest, heapInUse());
        }
    }
    settle();
    const double after = heapInUse();
    state.counters["heap_before_MB"] = before / 1e6;
    state.counters["heap_after_MB"] = after / 1e6;
    state.counters["heap_highest_MB"] = highest / 1e6;
    if (editor->utf8() != original)
        state.SkipWithError("the page read again differs from the file");
    // Near where it started: within 1 MB.
    if (after - before > 1e6)
        state.SkipWithError("memory grew while editing");
    closeDocument(document);
}

// A 10 MB page without a line break, opened as the command line opens a
// file, then the end of it reached with Ctrl+End and characters typed
// there: each from the event until the editor has drawn the result.
QAbstractScrollArea *editorOf(const Document *document)
{
    return document->textBox()->findChild<QAbstractScrollArea *>(QStringLiteral("editor"));
}

void pressKey(QAbstractScrollArea *input, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text = QString())
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(input, &press);
    QCoreApplication::sendEvent(input, &release);
    input->viewport()->repaint();
}

void longLineOpen(benchmark::State &state)
{
    for (auto _ : state) {
        if (bench->longLineWindow)
            closeDocument(bench->longLineWindow);
        const Clock::time_point start = Clock::now();
        bench->longLineWindow = bench->frame->files().openFromCommandLine(bench->longLinePage);
        if (!bench->longLineWindow) {
            state.SkipWithError("the page could not be read");
            break;
        }
        QCoreApplication::processEvents();
        editorOf(bench->longLineWindow)->viewport()->repaint();
        state.SetIterationTime(since(start));
    }
}

void longLineCtrlEnd(benchmark::State &state)
{
    Document *window = bench->longLineWindow;
    if (!window) {
        state.SkipWithError("LongLine/open did not run");
        return;
    }
    for (auto _ : state) {
        window->textBox()->SetSelStart(0);
        editorOf(window)->viewport()->repaint();
        const Clock::time_point start = Clock::now();
        pressKey(editorOf(window), Qt::Key_End, Qt::ControlModifier);
        state.SetIterationTime(since(start));
        if (window->textBox()->SelStart() != window->textBox()->length())
            state.SkipWithError("Ctrl+End did not reach the end");
    }
}

void longLineKeystroke(benchmark::State &state)
{
    Document *window = bench->longLineWindow;
    if (!window) {
        state.SkipWithError("LongLine/open did not run");
        return;
    }
    TextBox *box = window->textBox();
    for (auto _ : state) {
        const int before = box->length();
        const Clock::time_point start = Clock::now();
        pressKey(editorOf(window), Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        state.SetIterationTime(since(start));
        if (box->length() != before + 1)
            state.SkipWithError("the typed character did not arrive");
    }
}

// A key at the end of a page of many lines: a letter typed, or the caret
// moved a character left and back (the second move untimed).
void keyAtEndOfPage(benchmark::State &state, const QString &path, bool typed)
{
    Document *window = bench->frame->files().LoadFileIntoWindow(path);
    if (!window) {
        state.SkipWithError("the page could not be read");
        return;
    }
    settle();
    QAbstractScrollArea *input = editorOf(window);
    pressKey(input, Qt::Key_End, Qt::ControlModifier);
    TextBox *box = window->textBox();
    for (auto _ : state) {
        const int before = box->length();
        const Clock::time_point start = Clock::now();
        if (typed)
            pressKey(input, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        else
            pressKey(input, Qt::Key_Left, Qt::NoModifier);
        state.SetIterationTime(since(start));
        if (typed ? box->length() != before + 1 : box->SelStart() >= before) {
            state.SkipWithError("the key did not arrive");
            break;
        }
        if (!typed)
            pressKey(input, Qt::Key_Right, Qt::NoModifier);
    }
    closeDocument(window);
}

void relativePath(benchmark::State &state)
{
    const QString picked = QStringLiteral("/home/ann/web/site/images/logo.gif");
    const QString document = QStringLiteral("/home/ann/web/site/pages/index.htm");
    for (auto _ : state) {
        QString relative = MakeRelativePath(picked, document);
        benchmark::DoNotOptimize(relative.data_ptr());
    }
    if (MakeRelativePath(picked, document) != QLatin1String("../images/logo.gif"))
        state.SkipWithError("unexpected relative path");
}

// The start question `Quest1frm` among the program's windows.
QWidget *startQuestion()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("Quest1frm"))
            return window;
    return nullptr;
}

bool frameReady(StartUp &startUp)
{
    FrameWindow *frame = startUp.frame();
    return frame && frame->isVisible() && frame->activeWindow() && frame->windowHandle()
           && frame->windowHandle()->isExposed();
}

// From the program's start object to the frame with its first window
// shown and painted. The splash lasts 0 ms here; the start question is
// answered No as soon as it shows.
void startToFirstWindow(benchmark::State &state, bool withFile)
{
    for (auto _ : state) {
        auto startUp = std::make_unique<StartUp>(bench->prompts, 0);
        if (withFile) {
            startUp->startWithFiles({bench->smallPage});
        } else {
            startUp->start();
            QWidget *question = startQuestion();
            if (!question) {
                state.SkipWithError("there is no start question");
                break;
            }
            while (!question->isVisible())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            question->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
        }
        QElapsedTimer waited;
        waited.start();
        while (!frameReady(*startUp) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (!frameReady(*startUp)) {
            state.SkipWithError("the frame did not come up");
            break;
        }
        startUp.reset();
        settle();
        state.ResumeTiming();
    }
}

bool onScreen(const QWidget *window)
{
    return window && window->isVisible() && window->windowHandle()
           && window->windowHandle()->isExposed();
}

// Opens a window as its menu item does and waits until it is on screen
// and painted; returns it, or null when it did not come up.
template <class Open>
QWidget *openAndShow(Open open)
{
    QWidget *window = open();
    QElapsedTimer waited;
    waited.start();
    while (!onScreen(window) && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    return onScreen(window) ? window : nullptr;
}

// A wizard (or tool window) made afresh and shown: what its first opening
// in a run of the program costs. Each round unloads it again, so every
// round builds the dialog and fills its lists anew.
template <class Open, class Unload>
void firstOpening(benchmark::State &state, Open open, Unload unload)
{
    for (auto _ : state) {
        QWidget *window = openAndShow(open);
        state.PauseTiming();
        if (!window) {
            state.SkipWithError("the window did not come up");
            break;
        }
        unload(window);
        settle();
        state.ResumeTiming();
    }
}

void wizardFirstOpening(benchmark::State &state, const QString &formName)
{
    WizardWindows &wizards = bench->frame->wizards();
    firstOpening(
        state, [&wizards, &formName] { return wizards.open(formName); },
        [](QWidget *window) { static_cast<WizardDialog *>(window)->unload(); });
}

void toolWindowFirstOpening(benchmark::State &state, bool toolbox)
{
    // Through the active document's menu item, as the user opens it.
    const QString item = QLatin1String(toolbox ? "vbsctbmnu" : "importtxtmnu");
    const QString form = QLatin1String(toolbox ? ScriptToolbox::kFormName : ImportTextDialog::kFormName);
    firstOpening(
        state,
        [&item, &form]() -> QWidget * {
            DocumentWindow *document = bench->frame->activeWindow();
            if (!document)
                return nullptr;
            document->findChild<QAction *>(item)->trigger();
            for (QWidget *window : QApplication::topLevelWidgets())
                if (window->objectName() == form)
                    return window;
            return nullptr;
        },
        [](QWidget *window) { static_cast<ModelessDialog *>(window)->unload(); });
}

// Milliseconds, and long enough for a steady figure on the 10 MB page.
benchmark::internal::Benchmark *timed(benchmark::internal::Benchmark *b)
{
    return b->Unit(benchmark::kMillisecond)->MinTime(0.5);
}

void registerBenchmarks()
{
    for (const Page &page : bench->pages) {
        const std::string size = "/" + page.label;
        timed(benchmark::RegisterBenchmark(("LoadFileIntoWindow" + size).c_str(), readIntoWindow, page));
        timed(benchmark::RegisterBenchmark(("PlainRead" + size).c_str(), readPlainBytes, page));
        timed(benchmark::RegisterBenchmark(("EditorAppend" + size).c_str(), appendToEditor, page));
        timed(benchmark::RegisterBenchmark(("InsertMarkup" + size).c_str(), insertMarkup, page))->UseManualTime();
        for (const SearchCase search : {SearchCase{true, true}, SearchCase{false, true},
                                        SearchCase{true, false}, SearchCase{false, false}}) {
            const std::string name = std::string("Search/") + (search.down ? "down" : "up") + "/"
                                     + (search.matchCase ? "case" : "nocase") + size;
            timed(benchmark::RegisterBenchmark(name.c_str(), searchDocument, page, search))->UseManualTime();
        }
        timed(benchmark::RegisterBenchmark(("IndexOf/case" + size).c_str(), plainIndexOf, page, false));
        timed(benchmark::RegisterBenchmark(("IndexOf/upper" + size).c_str(), plainIndexOf, page, true));
        timed(benchmark::RegisterBenchmark(("WriteDocumentFile" + size).c_str(), writeDocument, page));
        timed(benchmark::RegisterBenchmark(("PlainWrite" + size).c_str(), writePlainBytes, page));
        timed(benchmark::RegisterBenchmark(("ReplaceAll" + size).c_str(), replaceAll, page))->UseManualTime();
        timed(benchmark::RegisterBenchmark(("StringReplace" + size).c_str(), plainReplace, page));
    }
    benchmark::RegisterBenchmark("FirstCtrlEnd/5MB", firstCtrlEnd, bench->fiveMegabytePage)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
    benchmark::RegisterBenchmark("EditsWithReloads/100KB", editsWithReloads, bench->pages.front())
        ->Unit(benchmark::kSecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("MakeRelativePath/typical", relativePath)->Unit(benchmark::kNanosecond);
    timed(benchmark::RegisterBenchmark("StartUp/question-answered", startToFirstWindow, false));
    timed(benchmark::RegisterBenchmark("StartUp/with-file", startToFirstWindow, true));
    for (const WizardKind &wizard : allWizards()) {
        const std::string name = std::string("FirstOpening/") + wizard.traits.formName;
        benchmark::RegisterBenchmark(name.c_str(), wizardFirstOpening,
                                     QLatin1String(wizard.traits.formName))
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.2);
    }
    benchmark::RegisterBenchmark("FirstOpening/VBScriptToofrm", toolWindowFirstOpening, true)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2);
    benchmark::RegisterBenchmark("FirstOpening/ImportTxtfrm", toolWindowFirstOpening, false)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(0.2);
    const QString tenMegabytes = bench->pages.back().path;
    benchmark::RegisterBenchmark("Keystroke/end-of-page/10MB", keyAtEndOfPage, tenMegabytes, true)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
    benchmark::RegisterBenchmark("CaretMove/end-of-page/10MB", keyAtEndOfPage, tenMegabytes, false)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
    // Last, so that no other figure is taken beside the open page. Seconds
    // each today: run once, the keystroke five times (its median
    // is judged).
    benchmark::RegisterBenchmark("LongLine/open/10MB", longLineOpen)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
    benchmark::RegisterBenchmark("LongLine/CtrlEnd/10MB", longLineCtrlEnd)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
    benchmark::RegisterBenchmark("LongLine/keystroke/10MB", longLineKeystroke)
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

std::vector<Comparison> comparisons()
{
    std::vector<Comparison> list;
    for (const char *size : {"100KB", "1MB", "10MB"}) {
        const std::string s = std::string("/") + size;
        const bool judged = s == "/10MB";
        // A plain read is shown beside it; the load is judged against the
        // component's own insertion of the same bytes, the least a window
        // built on it can cost.
        list.push_back({"LoadFileIntoWindow" + s, "PlainRead" + s, 0});
        list.push_back({"LoadFileIntoWindow" + s, "EditorAppend" + s, judged ? 2.0 : 0});
        list.push_back({"WriteDocumentFile" + s, "PlainWrite" + s, judged ? 3.0 : 0});
        for (const char *direction : {"down", "up"}) {
            const std::string d = std::string("Search/") + direction;
            list.push_back({d + "/case" + s, "IndexOf/case" + s, judged ? 4.0 : 0});
            list.push_back({d + "/nocase" + s, "IndexOf/upper" + s, judged ? 4.0 : 0});
        }
        if (s != "/100KB")
            list.push_back({"InsertMarkup" + s, "InsertMarkup/100KB", judged ? 2.0 : 0});
        list.push_back({"ReplaceAll" + s, "StringReplace" + s, judged ? 3.0 : 0});
    }
    // The first Ctrl+End is judged on its own: at most 0.3 s.
    list.push_back({"FirstCtrlEnd/5MB", "", 0, 0.3});
    // In a page without a line break typing stays immediate.
    list.push_back({"Keystroke/end-of-page/10MB", "", 0, 0.05});
    list.push_back({"CaretMove/end-of-page/10MB", "", 0, 0.05});
    list.push_back({"LongLine/CtrlEnd/10MB", "", 0, 0.3});
    list.push_back({"LongLine/keystroke/10MB", "", 0, 0.05});
    // A wizard's dialog is built when it is first opened: at most 50 ms,
    // the very first of a run (which pays for the dialog style) included.
    for (const WizardKind &wizard : allWizards())
        list.push_back({std::string("FirstOpening/") + wizard.traits.formName, "", 0, 0.05});
    list.push_back({"FirstOpening/VBScriptToofrm", "", 0, 0.05});
    list.push_back({"FirstOpening/ImportTxtfrm", "", 0, 0.05});
    list.push_back({"FirstOpening/first-of-the-run (once)", "", 0, 0.05});
    for (const Comparison &comfort : comfortComparisons())
        list.push_back(comfort);
    return list;
}

// Settings, recovery files and the like go to a temporary home.
void useTemporaryHome(const QString &root)
{
    for (const char *name : {"config", "data", "cache", "state", "home", "runtime"})
        QDir(root).mkpath(QLatin1String(name));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    qputenv("XDG_STATE_HOME", QFile::encodeName(root + QStringLiteral("/state")));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
}

// The offscreen platform warns about every window it shows; the figures
// are easier to read without that.
void quietPlatformWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints"))
        || message.contains(QLatin1String("does not support raise()")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    QTemporaryDir home;
    useTemporaryHome(home.path());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    qInstallMessageHandler(quietPlatformWarnings);
    const Clock::time_point appStart = Clock::now();
    QApplication app(argc, argv);
    const double appSeconds = since(appStart);
    QApplication::setApplicationName(QStringLiteral("Tavelo"));
    QApplication::setQuitOnLastWindowClosed(false);

    Bench state;
    bench = &state;
    for (const auto &[label, bytes] : {std::pair<const char *, qsizetype>{"100KB", 100 * 1024},
                                       {"1MB", 1024 * 1024},
                                       {"10MB", 10 * 1024 * 1024}}) {
        const QByteArray page = pages::generate(bytes);
        const QString path = state.dir.filePath(QStringLiteral("page-%1.htm").arg(QLatin1String(label)));
        if (!writeBytes(path, page)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        state.pages.push_back({label, page.size(), path});
    }
    state.smallPage = state.dir.filePath(QStringLiteral("page-2KB.htm"));
    writeBytes(state.smallPage, pages::generate(2 * 1024));
    state.fiveMegabytePage = state.dir.filePath(QStringLiteral("page-5MB.htm"));
    writeBytes(state.fiveMegabytePage, pages::generate(5 * 1024 * 1024));
    state.longLinePage = state.dir.filePath(QStringLiteral("page-10MB-one-line.htm"));
    writeBytes(state.longLinePage, pages::generate(10 * 1024 * 1024).replace("\r\n", " "));

    state.frame = std::make_unique<FrameWindow>(state.prompts);
    state.frame->load();
    settle();

    registerBenchmarks();
    registerPageCheckBenchmarks(state.pages[1].path, state.pages[2].path);
    registerComfortBenchmarks(state.frame.get());
    std::vector<Comparison> judged = comparisons();
    for (const Comparison &c : pageCheckComparisons())
        judged.push_back(c);
    RatioReporter reporter(judged);
    reporter.addFigure("QApplication/construct (once)", appSeconds);
    {
        // The first dialog a run opens also pays for what every dialog shares.
        const Clock::time_point start = Clock::now();
        QWidget *first = openAndShow([&state] { return state.frame->wizards().open(QStringLiteral("TableWiz")); });
        reporter.addFigure("FirstOpening/first-of-the-run (once)", since(start));
        if (first)
            static_cast<WizardDialog *>(first)->unload();
        settle();
    }
    benchmark::RunSpecifiedBenchmarks(&reporter);
    state.frame.reset();
    benchmark::Shutdown();
    return reporter.targetsHold() ? 0 : 1;
}
