#pragma once

#include "services/Prompts.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

// A print job on a Qt printer. Each line goes below the last, from the left
// edge of the printable area, in the printer's font, and is never wrapped:
// what does not fit the width is cut off at the page's edge. A line that
// would not fit below the last one begins a new page. A tab prints as the
// blanks up to the next stop, one every eight columns with a column for
// each character; a line feed or other line separator inside a line
// prints as a blank, so it never splits the line.
class PrinterJob : public PrintJob {
public:
    // Starts a job on the printer; null when the printer does not start one.
    static std::unique_ptr<PrintJob> start(std::unique_ptr<QPrinter> printer);
    // A job that was not ended is aborted: nothing is sent.
    ~PrinterJob() override;

    void printLine(const QString &line) override;
    // A job printed into a file has printed only when the file was written
    // whole.
    bool end() override;

private:
    explicit PrinterJob(std::unique_ptr<QPrinter> printer);

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    qreal top_ = 0;
    bool ok_ = true;
};

// The system's default printer, or null when it has none.
std::unique_ptr<QPrinter> defaultPrinter();
