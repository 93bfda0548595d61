/*
 * Fills a status bar with five labels and keeps the first four in step with one followed document.
 * Following a document swaps the signal connections and refreshes at once; after that each signal
 * reads everything anew from the document and its text box. The recovery warning is set separately
 * and stays as it is when the followed document changes.
 */
#include "app/StatusLine.h"

#include "edit/Document.h"
#include "edit/TextBox.h"

#include <QLabel>
#include <QStatusBar>

namespace {
// The bar owns the label. Permanent widgets stand in the order they are added, so the order in
// which the members are initialised is the order on screen.
QLabel *field(QStatusBar *bar, const char *name)
{
    auto *label = new QLabel(bar);
    label->setObjectName(QLatin1String(name));
    bar->addPermanentWidget(label);
    return label;
}

QString lineBreakName(const QString &lineBreak)
{
    if (lineBreak == QLatin1String("\n"))
        return QStringLiteral("LF");
    if (lineBreak == QLatin1String("\r"))
        return QStringLiteral("CR");
    // Any other value, an empty one included, reads as CR LF.
    return QStringLiteral("CR LF");
}
} // namespace

StatusLine::StatusLine(QStatusBar *bar)
    : QObject(bar),
      caret_(field(bar, "statusCaret")),
      encoding_(field(bar, "statusEncoding")),
      lineBreak_(field(bar, "statusLineBreak")),
      note_(field(bar, "statusNote")),
      recovery_(field(bar, "statusRecovery"))
{
    note_->hide();
    recovery_->hide();
}

void StatusLine::showRecoveryProblem(const QString &problem)
{
    recovery_->setText(problem.isEmpty() ? QString() : QStringLiteral("No recovery copy"));
    recovery_->setToolTip(problem);
    recovery_->setVisible(!problem.isEmpty());
}

void StatusLine::follow(Document *document)
{
    // Without this the document followed before would go on triggering refreshes, and following
    // one document twice would double them.
    for (const QMetaObject::Connection &connection : std::as_const(connections_))
        disconnect(connection);
    connections_.clear();
    document_ = document;
    if (document) {
        connections_ << connect(document->textBox(), &TextBox::caretMoved, this, &StatusLine::refresh)
                     << connect(document, &Document::fileChanged, this, &StatusLine::refresh)
                     << connect(document->textBox(), &TextBox::colouringChanged, this, &StatusLine::refresh);
    }
    refresh();
}

void StatusLine::refresh()
{
    // Null when no document is followed, and also once the followed one has been destroyed, since
    // the pointer is a QPointer.
    if (!document_) {
        caret_->clear();
        encoding_->clear();
        lineBreak_->clear();
        note_->hide();
        return;
    }
    const TextBox *box = document_->textBox();
    caret_->setText(QStringLiteral("Ln %1, Col %2").arg(box->caretLine() + 1).arg(box->caretColumn() + 1));
    encoding_->setText(encodingName(document_->encoding()));
    lineBreak_->setText(lineBreakName(box->lineBreak()));
    // Colouring stops for a text with a line too long to colour quickly.
    note_->setText(QStringLiteral("Colours off: a line is too long"));
    note_->setVisible(!box->colouring());
}
