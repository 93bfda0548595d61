#pragma once

#include <QByteArray>
#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

class DocumentWindow;
class FrameWindow;
class Prompts;

// The splash window `Firstfrm`: the program's picture, no border.
class SplashWindow : public QWidget {
    Q_OBJECT

public:
    SplashWindow();
};

// The start question `Quest1frm`.
class StartQuestion : public QDialog {
    Q_OBJECT

public:
    StartQuestion();

    static const QString kQuestion;

public slots:
    void reject() override {} // answered only through its buttons

signals:
    void answered(bool yes);

protected:
    void closeEvent(QCloseEvent *event) override;
};

// How the program starts: the splash, then the start question, whose
// first answer creates the frame.
class StartUp : public QObject {
    Q_OBJECT

public:
    StartUp(Prompts &prompts, int splashMilliseconds);
    ~StartUp() override;

    void start();
    // Started with files: no splash and no start question; each file opens
    // in its own window. Each of the unusable names (command-line names
    // that no path of ours can carry, as they read) is refused with a
    // message.
    void startWithFiles(const QStringList &paths, const QStringList &unusableNames = {});
    // The frame is enabled, and created (with its Load) when it is missing.
    FrameWindow *enableFrame();

    FrameWindow *frame() const { return frame_.get(); }
    // Whether the start has brought back the documents of the last run's
    // session, or found none to bring. Until then the session stored is
    // still the last run's: the frame (its empty start window, a restore
    // question or a program's dialog up) holds nothing to replace it with.
    bool sessionRestored() const { return sessionRestored_; }

signals:
    void finished();

private:
    void showQuestion();
    void onAnswer(bool yes);
    // The empty start window goes, unless something was typed into it.
    void closeStartWindow();

    Prompts &prompts_;
    int splashMilliseconds_;
    std::unique_ptr<SplashWindow> splash_;
    std::unique_ptr<StartQuestion> question_;
    std::unique_ptr<FrameWindow> frame_;
    QPointer<DocumentWindow> startWindow_; // the frame's first, empty window
    int restored_ = 0;                     // documents restored after a crash
    bool sessionRestored_ = false;
};

// What the command line asks for.
struct CommandLine {
    enum class Action { Run, Help, Version, UnknownOption };
    Action action = Action::Run;
    QByteArray unknownOption;
    QStringList files;         // absolute paths
    QStringList unusableNames; // names not in UTF-8, as they read
};

CommandLine readCommandLine(int argc, char **argv);

int runTavelo(int argc, char **argv);
