#include "services/PrinterJob.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextOption>

namespace {

constexpr int kTabColumns = 8;

// The line as it is drawn. A line feed or other line separator becomes a
// blank, and a tab the blanks up to the next tab stop, counting a column
// for each character. Tabs are expanded here rather than left to a tab
// stop distance, which Qt would scale once more by the device's resolution.
QString shownLine(const QString &line)
{
    QString shown;
    shown.reserve(line.size());
    qsizetype column = 0;
    for (const QChar c : line) {
        if (c == QLatin1Char('\t')) {
            const qsizetype blanks = kTabColumns - column % kTabColumns;
            shown += QString(blanks, QLatin1Char(' '));
            column += blanks;
            continue;
        }
        if (c == QLatin1Char('\n') || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            shown += QLatin1Char(' ');
        else
            shown += c;
        if (!c.isLowSurrogate())
            ++column;
    }
    return shown;
}

// Whether a job printed into this file left it whole. Qt's PDF writer
// neither checks its writes nor its close, so a full disk or a device that
// takes nothing gives no error: the file must be there, not empty, and end
// as every PDF file ends, with "%%EOF" and at most white space after it.
bool printFileIsWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    if (size <= 0)
        return false;
    constexpr qint64 kTail = 64;
    if (!file.seek(qMax<qint64>(0, size - kTail)))
        return false;
    return file.read(kTail).trimmed().endsWith("%%EOF");
}

} // namespace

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
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::NoWrap);
    const QRectF box(0, top_, painter_.device()->width(), metrics.height());
    painter_.drawText(box, shownLine(line), option);
    top_ += metrics.lineSpacing();
}

bool PrinterJob::end()
{
    if (!painter_.isActive())
        return false;
    const bool ended = painter_.end();
    if (!ended || printer_->printerState() == QPrinter::Error)
        return false;
    const QString file = printer_->outputFileName();
    if (!file.isEmpty() && !printFileIsWhole(file))
        return false;
    return ok_;
}

std::unique_ptr<QPrinter> defaultPrinter()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return nullptr;
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}
