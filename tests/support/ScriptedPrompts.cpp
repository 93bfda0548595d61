/*
 * Answers the program's prompts from queues filled by the test, and records each file, message,
 * colour and program request before answering it. Answers leave a queue in the order they were put
 * in. With an empty queue, a file or colour request fails the test and returns no choice, so the
 * code under test carries on as if the user had cancelled.
 */
#include "support/ScriptedPrompts.h"

#include "services/PrinterJob.h"
#include "services/QtPrompts.h"

#include <QTest>

namespace {

void unscripted(const char *what)
{
    QTest::qFail(qPrintable(QStringLiteral("unscripted %1").arg(QLatin1String(what))),
                 __FILE__, __LINE__);
}

class RecordingPrintJob : public PrintJob {
public:
    // The job keeps a reference, so the prompts object must outlive it. Lines of successive jobs
    // collect in the same printedLines.
    explicit RecordingPrintJob(ScriptedPrompts &owner) : owner_(owner) {}
    void printLine(const QString &line) override { owner_.printedLines << line; }
    bool end() override
    {
        // Set even when printFails makes the result false: it records that end() was called, not
        // that printing worked.
        owner_.printEnded = true;
        return !owner_.printFails;
    }

private:
    ScriptedPrompts &owner_;
};

// A printer that writes its pages into a PDF file, standing in for the
// default printer.
std::unique_ptr<QPrinter> pdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

} // namespace

QStringList ScriptedPrompts::messageTexts() const
{
    QStringList texts;
    for (const MessageRequest &request : messageRequests)
        texts << request.text;
    return texts;
}

QString ScriptedPrompts::lastMessage() const
{
    return messageRequests.isEmpty() ? QString() : messageRequests.constLast().text;
}

bool ScriptedPrompts::allScriptedAnswersUsed() const
{
    // False at the end of a test means that some expected prompt never came.
    return files_.isEmpty() && messages_.isEmpty() && colors_.isEmpty();
}

std::optional<QString> ScriptedPrompts::chooseFile(const FileDialogRequest &request)
{
    fileRequests << request;
    if (files_.isEmpty()) {
        unscripted("file dialog");
        return std::nullopt;
    }
    return files_.dequeue();
}

MessageAnswer ScriptedPrompts::message(const MessageRequest &request)
{
    messageRequests << request;
    // A queued answer goes to the next message whatever its buttons, so a plain notice shown
    // before a question takes the answer meant for the question.
    if (!messages_.isEmpty())
        return messages_.dequeue();
    if (request.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok; // a plain message needs no answer
    if (!allowUnscriptedMessages)
        unscripted("question");
    return MessageAnswer::Cancel;
}

std::optional<QColor> ScriptedPrompts::chooseColor(const QColor &initial)
{
    colorRequests << initial;
    if (colors_.isEmpty()) {
        unscripted("colour dialog");
        return std::nullopt;
    }
    return colors_.dequeue();
}

bool ScriptedPrompts::startProgram(const QString &program, const QStringList &arguments,
                                   const QString &workingFolder)
{
    starts << Start{program, arguments, workingFolder};
    if (launchForReal)
        return QtPrompts().startProgram(program, arguments, workingFolder);
    // Nothing is launched here; an empty program name counts as a failed start even when
    // programsStart is set.
    return programsStart && !program.isEmpty();
}

std::unique_ptr<PrintJob> ScriptedPrompts::beginPrint()
{
    if (!printerAvailable)
        return nullptr;
    // A job printing to PDF does not go through RecordingPrintJob, so printedLines and printEnded
    // are not set by it.
    if (!pdfPrinterFile.isEmpty())
        return PrinterJob::start(pdfPrinter(pdfPrinterFile));
    return std::make_unique<RecordingPrintJob>(*this);
}
