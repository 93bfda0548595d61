#include "services/PrinterJob.h"

#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextOption>

PrinterJob::PrinterJob(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {}

std::unique_ptr<PrintJob> PrinterJob::start(std::unique_ptr<QPrinter> printer)
{
    if (!printer || !printer->isValid())
        return nullptr;
    std::unique_ptr<PrinterJob> job(new PrinterJob(std::move(printer)));
    if (!job->painter_.begin(job->printer_.get()))
        return nullptr;
    return job;
}

PrinterJob::~PrinterJob()
{
    if (painter_.isActive()) {
        printer_->abort();
        painter_.end();
    }
}

void PrinterJob::printLine(const QString &line)
{
    if (!painter_.isActive())
        return;
    const QFontMetricsF metrics(painter_.font(), printer_.get());
    const qreal pageHeight = painter_.device()->height();
    if (top_ > 0 && top_ + metrics.height() > pageHeight) {
        if (!printer_->newPage())
            ok_ = false;
        top_ = 0;
    }
    QString shown = line;
    for (QChar &c : shown) {
        if (c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    }
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(8 * metrics.horizontalAdvance(QLatin1Char(' ')));
    painter_.drawText(QRectF(0, top_, painter_.device()->width(), metrics.height()), shown, option);
    top_ += metrics.lineSpacing();
}

bool PrinterJob::end()
{
    if (!painter_.isActive())
        return false;
    const bool ended = painter_.end();
    return ok_ && ended;
}

std::unique_ptr<QPrinter> defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}
