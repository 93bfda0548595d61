#include "app/StartUp.h"

#include "app/CrashRecovery.h"
#include "app/DocumentWindow.h"
#include "app/FileCommands.h"
#include "app/FrameWindow.h"
#include "app/Options.h"
#include "app/Session.h"
#include "app/SystemQuitWatcher.h"
#include "app/ToolbarArt.h"
#include "files/DocumentIo.h"
#include "services/AppPaths.h"
#include "services/ProgramEnvironment.h"
#include "services/QtPrompts.h"
#include "wizards/DocTypeWizard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Firstfrm"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *picture = new QLabel(this);
    picture->setPixmap(ToolbarArt::splash());
    layout->addWidget(picture);
    adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

const QString StartQuestion::kQuestion =
    QStringLiteral("Would you like to insert the minimum standard  tags that are required?");

StartQuestion::StartQuestion()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Quest1frm"));
    setWindowTitle(QStringLiteral("Tavelo"));
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0x80));
    setPalette(yellow);
    setAutoFillBackground(true);

    auto *label = new QLabel(kQuestion, this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    auto *yes = new QPushButton(QStringLiteral("Yes"), this);
    yes->setObjectName(QStringLiteral("Command1"));
    yes->setDefault(true);
    auto *no = new QPushButton(QStringLiteral("No"), this);
    no->setObjectName(QStringLiteral("Command2"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(yes);
    buttons->addWidget(no);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(buttons);
    label->setMinimumWidth(label->fontMetrics().averageCharWidth() * 34);
    setFixedSize(sizeHint());

    connect(yes, &QPushButton::clicked, this, [this] { emit answered(true); });
    connect(no, &QPushButton::clicked, this, [this] { emit answered(false); });
}

void StartQuestion::closeEvent(QCloseEvent *event)
{
    event->ignore();
}

StartUp::StartUp(Prompts &prompts, int splashMilliseconds)
    : prompts_(prompts),
      splashMilliseconds_(splashMilliseconds),
      splash_(std::make_unique<SplashWindow>()),
      question_(std::make_unique<StartQuestion>())
{
    connect(question_.get(), &StartQuestion::answered, this, &StartUp::onAnswer);
}

StartUp::~StartUp() = default;

void StartUp::start()
{
    splash_->show();
    QTimer::singleShot(splashMilliseconds_, this, [this] {
        splash_->hide();
        // After a crash the restore question comes first, with the frame;
        // the documents of the last run follow, and the start question only
        // when nothing came back.
        SettingsStore settings(prompts_, AppPaths::settingsFile());
        const bool session = Options(settings).isOn(Option::RestoreSession)
                             && !Session(settings).load().documents.isEmpty();
        sessionRestored_ = !session;
        if (session || CrashRecovery::anyStaleCopies()) {
            FrameWindow *frame = enableFrame();
            const int opened = restored_ + (session ? frame->restoreSession() : 0);
            sessionRestored_ = true;
            if (opened > 0) {
                // The empty start window gives way to them.
                closeStartWindow();
                frame->show();
                frame->activateWindow();
                return;
            }
        }
        showQuestion();
    });
}

void StartUp::closeStartWindow()
{
    if (startWindow_ && !startWindow_->document().isModified())
        startWindow_->closeWindow();
}

void StartUp::showQuestion()
{
    question_->show();
    question_->raise();
    question_->activateWindow();
}

FrameWindow *StartUp::enableFrame()
{
    if (!frame_) {
        frame_ = std::make_unique<FrameWindow>(prompts_);
        connect(frame_.get(), &FrameWindow::startQuestionRequested, this, &StartUp::showQuestion);
        connect(frame_.get(), &FrameWindow::programEnded, this, [this] {
            splash_->close();
            question_->hide();
            emit finished();
        });
        frame_->load();
        startWindow_ = frame_->activeWindow();
        restored_ = frame_->recovery().offerRestore();
    }
    frame_->setEnabled(true);
    return frame_.get();
}

void StartUp::onAnswer(bool yes)
{
    FrameWindow *frame = enableFrame();
    question_->hide();
    frame->show();
    frame->activateWindow();
    // Yes: the document type dialog writes the minimum tags into the
    // active document.
    if (yes)
        frame->wizards().open(QLatin1String(DocTypeWizard::kTraits.formName));
}

void StartUp::startWithFiles(const QStringList &paths, const QStringList &unusableNames)
{
    FrameWindow *frame = enableFrame();
    // The documents restored after a crash, those of the last run, then
    // the files asked for.
    bool opened = restored_ > 0;
    opened = frame->restoreSession(paths) > 0 || opened;
    sessionRestored_ = true;
    for (const QString &path : paths)
        opened = frame->files().openFromCommandLine(path) != nullptr || opened;
    // Read as a new file, such a name would show an empty page in place of
    // the file, and its save would write another.
    for (const QString &name : unusableNames)
        prompts_.warn(nameNotUtf8Message(name));
    // The empty start window gives way to the documents opened.
    if (opened)
        closeStartWindow();
    frame->show();
    frame->activateWindow();
}

namespace {

const char kUsage[] =
    "Usage: tavelo [FILE...]\n"
    "An HTML source editor. Opens each FILE in its own document window.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n";

} // namespace

CommandLine readCommandLine(int argc, char **argv)
{
    CommandLine line;
    bool optionsEnd = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        // An empty name (a shell's "$FILE" with nothing in it) names no
        // file: read as one, it would make a document without a name that
        // no save can write.
        if (raw.isEmpty())
            continue;
        const QString arg = QFile::decodeName(raw);
        if (!optionsEnd && (arg == QLatin1String("--help") || arg == QLatin1String("-h"))) {
            line.action = CommandLine::Action::Help;
            return line;
        }
        if (!optionsEnd && (arg == QLatin1String("--version") || arg == QLatin1String("-v"))) {
            line.action = CommandLine::Action::Version;
            return line;
        }
        if (!optionsEnd && arg == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        if (!optionsEnd && arg.startsWith(QLatin1Char('-')) && arg.size() > 1) {
            line.action = CommandLine::Action::UnknownOption;
            line.unknownOption = raw;
            return line;
        }
        if (QFile::encodeName(arg) != raw)
            line.unusableNames << arg;
        else
            line.files << QFileInfo(arg).absoluteFilePath();
    }
    return line;
}

int runTavelo(int argc, char **argv)
{
    const CommandLine line = readCommandLine(argc, argv);
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(kUsage, stdout);
        return 0;
    case CommandLine::Action::Version:
        std::printf("Tavelo %s\n", TAVELO_VERSION);
        return 0;
    case CommandLine::Action::UnknownOption:
        std::fprintf(stderr, "tavelo: unknown option %s\n%s", line.unknownOption.constData(), kUsage);
        return 2;
    case CommandLine::Action::Run:
        break;
    }

    // No OpenGL here: its integration costs start-up time and memory. The
    // programs Tavelo starts get the user's own setting.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        ProgramEnvironment::setForThisProgram("QT_XCB_GL_INTEGRATION", "none");
    // Asked of the program before its application object exists by the
    // preview engine, which is loaded only when the pane first opens.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavelo"));
    QApplication::setApplicationVersion(QStringLiteral(TAVELO_VERSION));
    QApplication::setWindowIcon(ToolbarArt::programIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    QtPrompts prompts;
    StartUp startUp(prompts, 900);
    QObject::connect(&startUp, &StartUp::finished, &app, &QCoreApplication::quit);
    // Asked to quit by the system: every unsaved document is kept for the
    // next start before the program goes, and what is open for the
    // session once the start has brought back the last one.
    auto keepUnsaved = [&startUp] {
        if (FrameWindow *frame = startUp.frame()) {
            frame->recovery().writeAll();
            if (startUp.sessionRestored())
                frame->saveSession(SettingsStore::Report::Never);
        }
    };
    SystemQuitWatcher watcher;
    bool ending = false;
    QObject::connect(&watcher, &SystemQuitWatcher::quitRequested, &app, [keepUnsaved, &ending] {
        keepUnsaved();
        ending = true;
        // With the work kept, no window is asked: the start question
        // would refuse to close and a close question would wait for an
        // answer. Every event loop ends, a modal dialog's included.
        QCoreApplication::exit(0);
    });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, keepUnsaved);
    if (line.files.isEmpty() && line.unusableNames.isEmpty())
        startUp.start();
    else
        startUp.startWithFiles(line.files, line.unusableNames);
    // Told to end while starting (a dialog of the start was showing): the
    // main loop would start afresh and forget it.
    if (ending)
        return 0;
    return app.exec();
}
