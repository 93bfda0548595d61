#pragma once

#include "services/Prompts.h"

#include <QList>
#include <QQueue>

#include <optional>

// A Prompts double: answers come from a script, every request is
// recorded. A prompt that was not scripted fails the running test and is
// answered as cancelled, so no test ever waits on a dialog.
class ScriptedPrompts : public Prompts {
public:
    // Scripting, consumed in order.
    void answerFile(const QString &path) { files_.enqueue(path); }
    void cancelFile() { files_.enqueue(std::nullopt); }
    void answerMessage(MessageAnswer answer) { messages_.enqueue(answer); }
    void answerColor(std::optional<QColor> color) { colors_.enqueue(color); }

    bool allowUnscriptedMessages = false; // answer them with OK / Cancel
    bool programsStart = true;            // what startProgram reports
    bool launchForReal = false;           // really start it, as QtPrompts does
    bool printerAvailable = true;
    bool printFails = false;              // the job's end() reports a failure
    // Not empty: jobs print through the program's own printer job into
    // this PDF file instead of being recorded.
    QString pdfPrinterFile;

    // Records.
    QList<FileDialogRequest> fileRequests;
    QList<MessageRequest> messageRequests;
    struct Start {
        QString program;
        QStringList arguments;
        QString workingFolder; // empty: the test's own
    };
    QList<Start> starts;
    QStringList printedLines;
    bool printEnded = false;
    QList<QColor> colorRequests; // the colour each colour dialog started from

    QStringList messageTexts() const;
    QString lastMessage() const;
    bool allScriptedAnswersUsed() const;

    std::optional<QString> chooseFile(const FileDialogRequest &request) override;
    MessageAnswer message(const MessageRequest &request) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    bool startProgram(const QString &program, const QStringList &arguments,
                      const QString &workingFolder) override;
    std::unique_ptr<PrintJob> beginPrint() override;

private:
    QQueue<std::optional<QString>> files_;
    QQueue<MessageAnswer> messages_;
    QQueue<std::optional<QColor>> colors_;
};
