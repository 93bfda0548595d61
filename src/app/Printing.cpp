#include "app/Printing.h"

#include "app/DocumentWindow.h"
#include "app/WaitCursor.h"
#include "edit/TextBox.h"
#include "files/TextLines.h"
#include "services/Prompts.h"

void PrintDocument(Prompts &prompts, const DocumentWindow *document)
{
    if (!document)
        return;
    const QString text = document->Text1()->text();
    std::unique_ptr<PrintJob> job = prompts.beginPrint();
    if (!job) {
        prompts.warn(QString::fromLatin1(kNoPrinterMessage));
        return;
    }
    const bool printed = [&] {
        WaitCursor wait;
        for (const QString &line : printedLines(text))
            job->printLine(line);
        return job->end();
    }();
    if (!printed) {
        prompts.warn(QString::fromLatin1(kPrintFailedMessage));
        return;
    }
    prompts.inform(QString::number(printedLength(text, document->encoding())));
}
