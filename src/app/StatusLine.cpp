#include "app/StatusLine.h"

#include "app/DocumentWindow.h"
#include "edit/TextBox.h"

#include <QLabel>
#include <QStatusBar>

namespace {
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
    return QStringLiteral("CR LF");
}
} // namespace

StatusLine::StatusLine(QStatusBar *bar)
    : QObject(bar),
      caret_(field(bar, "statusCaret")),
      encoding_(field(bar, "statusEncoding")),
      lineBreak_(field(bar, "statusLineBreak")),
      note_(field(bar, "statusNote"))
{
}

void StatusLine::follow(DocumentWindow *document)
{
    if (document == document_ && document)
        return refresh();
    disconnect(caretConnection_);
    disconnect(colouringConnection_);
    document_ = document;
    if (document) {
        caretConnection_ = connect(document->Text1(), &TextBox::caretMoved, this, &StatusLine::refresh);
        colouringConnection_ = connect(document->Text1(), &TextBox::colouringChanged, this, &StatusLine::refresh);
    }
    refresh();
}

void StatusLine::refresh()
{
    caret_->setText(caretText());
    encoding_->setText(encodingText());
    lineBreak_->setText(lineBreakText());
    note_->setText(noteText());
    note_->setVisible(!note_->text().isEmpty());
}

QString StatusLine::caretText() const
{
    if (!document_)
        return QString();
    const TextBox *box = document_->Text1();
    return QStringLiteral("Ln %1, Col %2").arg(box->caretLine() + 1).arg(box->caretColumn() + 1);
}

QString StatusLine::encodingText() const
{
    return document_ ? encodingName(document_->encoding()) : QString();
}

QString StatusLine::lineBreakText() const
{
    return document_ ? lineBreakName(document_->Text1()->lineBreak()) : QString();
}

QString StatusLine::noteText() const
{
    if (!document_ || document_->Text1()->colouring())
        return QString();
    return QStringLiteral("Colours off: a line is too long");
}
