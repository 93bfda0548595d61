// Measures the preview pane: a refresh of a 100 KB page against the
// engine's own load of the same bytes from a local file, the first and the
// second opening of the pane, and the longest stall of the editor while
// typing into a 1 MB page that the pane keeps refreshing. Prints each
// figure with its target; the exit status is 1 when a target does not
// hold. Run it through tools/bench.sh preview.

#include "Pages.h"

#include "edit/Document.h"
#include "app/FileCommands.h"
#include "app/FrameWindow.h"
#include "edit/TextBox.h"
#include "services/ExternalPrograms.h"
#include "services/Prompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

class QuietPrompts : public Prompts {
public:
    std::optional<QString> chooseFile(const FileDialogRequest &) override { return std::nullopt; }
    MessageAnswer message(const MessageRequest &request) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return request.buttons == MessageButtons::YesNoCancel ? MessageAnswer::No : MessageAnswer::Ok;
    }
    std::optional<QColor> chooseColor(const QColor &) override { return std::nullopt; }
    bool startProgram(const QString &, const QStringList &, const QString &) override { return false; }
    std::unique_ptr<PrintJob> beginPrint() override { return nullptr; }
};

// Waits (running the event loop, never sleeping) for the page's next load
// to finish; milliseconds from `start`, or -1 after a minute.
double waitForLoad(QWebEnginePage *page, const QElapsedTimer &start)
{
    QEventLoop loop;
    double finished = -1;
    QObject::connect(page, &QWebEnginePage::loadFinished, &loop, [&] {
        finished = double(start.nsecsElapsed()) / 1e6;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return finished;
}

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

QString writePage(const QTemporaryDir &dir, const QString &name, qsizetype bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pages::generate(bytes)) < bytes)
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return path;
}

QWebEnginePage *panePage(FrameWindow &frame)
{
    auto *view = frame.findChild<QWebEngineView *>();
    return view ? view->page() : nullptr;
}

struct Row {
    const char *figure;
    double ms;
    const char *against;
    double againstMs;
    double target; // ratio target when against is set, else a limit in ms; 0: shown only
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(home.filePath(QString::fromLatin1(name))));
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    for (ProgramSetting setting : {ProgramSetting::Browser, ProgramSetting::GraphicEditor,
                                   ProgramSetting::MapEditor, ProgramSetting::UserProgram}) {
        QFile file(ExternalPrograms::settingsFilePath(setting));
        if (file.open(QIODevice::WriteOnly))
            file.write("/usr/bin/true\r\n");
    }
    QTemporaryDir pagesDir;
    const QString page100k = writePage(pagesDir, QStringLiteral("page-100k.htm"), 100 * 1024);
    const QString page1m = writePage(pagesDir, QStringLiteral("page-1m.htm"), 1024 * 1024);

    QuietPrompts prompts;
    FrameWindow frame(prompts);
    frame.resize(1200, 800);
    frame.load();
    QAction *paneItem = frame.findChild<QAction *>(QStringLiteral("mnuWPreviewPane"));
    Document *document = frame.files().openFromCommandLine(page100k);
    if (!paneItem || !document) {
        std::fprintf(stderr, "no pane item or no document\n");
        return 2;
    }
    settle(200);

    // The first opening: the module, the engine's start and the first page.
    QElapsedTimer clock;
    clock.start();
    paneItem->trigger();
    QWebEnginePage *page = panePage(frame);
    const double firstOpening = page ? waitForLoad(page, clock) : -1;
    if (!page || firstOpening < 0) {
        std::fprintf(stderr, "the pane did not open\n");
        return 2;
    }
    settle(500);

    // The second opening: the engine runs, the page is the one shown before.
    paneItem->trigger();
    settle(300);
    clock.restart();
    paneItem->trigger();
    QCoreApplication::processEvents();
    const double secondOpening = double(clock.nsecsElapsed()) / 1e6;
    settle(500);

    // A refresh of the 100 KB page: one character typed at the end, to
    // the pane's load finished.
    TextBox *text = document->textBox();
    std::vector<double> refreshes;
    for (int i = 0; i < 15; ++i) {
        text->SetSelStart(text->length());
        clock.restart();
        text->SetSelText(QStringLiteral("x"));
        refreshes.push_back(waitForLoad(page, clock));
        settle(50);
    }
    // The engine's own load of the same bytes from the file, in a page of
    // its own beside the pane.
    QFile::copy(page100k, pagesDir.filePath(QStringLiteral("same-100k.htm")));
    {
        QFile same(pagesDir.filePath(QStringLiteral("same-100k.htm")));
        if (same.open(QIODevice::WriteOnly))
            same.write(text->utf8());
    }
    QWebEngineProfile fileProfile;
    QWebEngineView fileView;
    auto *filePage = new QWebEnginePage(&fileProfile, &fileView);
    fileView.setPage(filePage);
    fileView.resize(frame.findChild<QWebEngineView *>()->size());
    fileView.show();
    std::vector<double> fileLoads;
    for (int i = 0; i < 16; ++i) {
        clock.restart();
        filePage->load(QUrl::fromLocalFile(pagesDir.filePath(QStringLiteral("same-100k.htm"))));
        const double ms = waitForLoad(filePage, clock);
        if (i > 0)
            fileLoads.push_back(ms);
        settle(50);
    }
    fileView.hide();

    // Typing into a 1 MB page while the pane refreshes: the longest time
    // the editor's event loop was held up.
    Document *big = frame.files().openFromCommandLine(page1m);
    waitForLoad(page, clock);
    settle(300);
    QWidget *keys = big->textBox()->findChild<QWidget *>(QStringLiteral("editor"));
    big->textBox()->SetSelStart(big->textBox()->length() / 2);
    QElapsedTimer tick;
    double longest = 0;
    int typed = 0;
    QTimer beat;
    beat.setInterval(2);
    QObject::connect(&beat, &QTimer::timeout, [&] {
        longest = std::max(longest, double(tick.nsecsElapsed()) / 1e6);
        tick.restart();
    });
    QTimer typist;
    typist.setInterval(40);
    QEventLoop typing;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        QTest::keyClick(keys, Qt::Key_A);
        if (++typed == 100)
            typing.quit();
    });
    tick.start();
    beat.start();
    typist.start();
    typing.exec();
    beat.stop();
    typist.stop();

    const Row rows[] = {
        {"Refresh/100KB (last change to load finished)", median(refreshes), "EngineFileLoad/100KB", median(fileLoads), 1.3},
        {"FirstOpening (engine start included)", firstOpening, nullptr, 0, 0},
        {"SecondOpening", secondOpening, nullptr, 0, 50},
        {"LongestStall/typing 1MB, pane refreshing", longest, nullptr, 0, 50},
    };
    bool hold = true;
    std::printf("\nPreview pane (medians; same run)\n");
    std::printf("%-46s %10s   %-22s %10s %8s  %s\n", "figure", "time", "compared with", "time", "ratio", "target");
    for (const Row &row : rows) {
        if (row.against) {
            const double ratio = row.ms / row.againstMs;
            const bool ok = ratio <= row.target;
            hold = hold && ok;
            std::printf("%-46s %7.1f ms   %-22s %7.1f ms %7.2fx  <= %.2fx %s\n", row.figure, row.ms, row.against,
                        row.againstMs, ratio, row.target, ok ? "ok" : "MISSED");
        } else if (row.target > 0) {
            const bool ok = row.ms <= row.target;
            hold = hold && ok;
            std::printf("%-46s %7.1f ms   %-22s %10s %8s  <= %.0f ms %s\n", row.figure, row.ms, "", "", "", row.target,
                        ok ? "ok" : "MISSED");
        } else {
            std::printf("%-46s %7.1f ms   %-22s %10s %8s  (reported)\n", row.figure, row.ms, "", "", "");
        }
    }
    std::printf("(%d keys typed; %zu refreshes of the 100 KB page, %zu loads from the file)\n", typed, refreshes.size(),
                fileLoads.size());
    return hold ? 0 : 1;
}
