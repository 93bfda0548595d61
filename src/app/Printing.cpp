/*
 * Sends a document's text to the printer line by line, then ends in one message: the printed
 * length, or why nothing was printed.
 */
#include "app/Printing.h"

#include "app/WaitCursor.h"
#include "edit/Document.h"
#include "edit/TextBox.h"
#include "files/TextLines.h"
#include "services/Prompts.h"

void PrintDocument(Prompts &prompts, const Document &document)
{
    const QString text = document.textBox()->text();
    std::unique_ptr<PrintJob> job = prompts.beginPrint();
    if (!job) {
        prompts.warn(QString::fromLatin1(kNoPrinterMessage));
        return;
    }
    // The wait cursor lives only as long as this lambda, so it ends before either message below.
    const bool printed = [&] {
        WaitCursor wait;
        for (const QString &line : printedLines(text, document.textBox()->lineBreak()))
            job->printLine(line);
        return job->end();
    }();
    if (!printed) {
        prompts.warn(QString::fromLatin1(kPrintFailedMessage));
        return;
    }
    prompts.inform(QString::number(printedLength(text, document.encoding())));
}
