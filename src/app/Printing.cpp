#include "app/Printing.h"

#include "app/DocumentWindow.h"
#include "edit/TextBox.h"
#include "files/TextLines.h"
#include "services/Prompts.h"

#include <QApplication>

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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QString &line : printedLines(text))
        job->printLine(line);
    const bool printed = job->end();
    QApplication::restoreOverrideCursor();
    if (!printed) {
        prompts.warn(QString::fromLatin1(kPrintFailedMessage));
        return;
    }
    prompts.inform(QString::number(printedLength(text, document->encoding())));
}
