/*
 * Loads a text file into an editable box and writes the box's text into the active document on
 * request. The box is the state the steps share: open() replaces its content, the user may edit
 * it, and pasteAll() reads it afresh at each click. The file dialog, the prompts and the target
 * editor are asked of the DialogContext at the time of each action, so a paste goes to whichever
 * document is active then.
 */
#include "app/ImportTextDialog.h"

#include "app/WaitCursor.h"
#include "files/DocumentCodec.h"
#include "files/DocumentIo.h"
#include "files/TextLines.h"
#include "markup/Insertion.h"
#include "markup/Markup.h"
#include "services/Prompts.h"
#include "services/SharedFileDialog.h"
#include "wizards/base/Controls.h"
#include "wizards/base/DialogContext.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// CustomizeWindowHint drops the default title bar buttons, leaving the title alone.
ImportTextDialog::ImportTextDialog(DialogContext &context, QWidget *parent)
    : ModelessDialog(QLatin1String(kFormName), QStringLiteral("Import Text"),
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, parent),
      context_(context)
{
    open_ = Controls::commandButton(this, QStringLiteral("Command1"), QStringLiteral("Open "));
    pasteAll_ = Controls::commandButton(this, QStringLiteral("Command2"), QStringLiteral("Paste All"));
    clear_ = Controls::commandButton(this, QStringLiteral("Command4"), QStringLiteral("Clear"));
    close_ = Controls::commandButton(this, QStringLiteral("Command5"), QStringLiteral("Close"));
    text_ = Controls::multiLineTextBox(this, QStringLiteral("Text1"));
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics = text_->fontMetrics();
    // Sized from the fixed font's metrics: with a line spacing of 16 and a frame of 1 the height
    // is 14 * 16 + 2 + 8 = 234 pixels. The width of 72 characters includes the scroll bar.
    text_->setFixedSize(metrics.horizontalAdvance(QLatin1Char('x')) * 72,
                        metrics.lineSpacing() * 14 + 2 * text_->frameWidth() + 8);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {open_, pasteAll_, clear_, close_})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(text_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setTabOrder(open_, pasteAll_);
    setTabOrder(pasteAll_, clear_);
    setTabOrder(clear_, close_);
    setTabOrder(close_, text_);

    connect(open_, &QPushButton::clicked, this, &ImportTextDialog::open);
    connect(pasteAll_, &QPushButton::clicked, this, &ImportTextDialog::pasteAll);
    connect(clear_, &QPushButton::clicked, text_, &QPlainTextEdit::clear);
    connect(close_, &QPushButton::clicked, this, &ImportTextDialog::closeWindow);
}

void ImportTextDialog::open()
{
    SharedFileDialog &dialog = context_.fileDialog();
    dialog.setTitle(QStringLiteral("Open File For Insert"));
    if (!dialog.showOpen())
        return;
    const QString path = dialog.fileName();
    Prompts &prompts = context_.prompts();
    ReadResult read;
    {
        // The inner block ends the wait cursor's life before either message below appears.
        WaitCursor wait;
        read = readDocumentFile(path, kImportLimit);
    }
    // Tested before `ok`, so an oversized file gets its own message whatever `ok` holds.
    if (read.tooLarge) {
        prompts.inform(QStringLiteral("File too large import"));
        return;
    }
    if (!read.ok) {
        prompts.inform(cannotOpenMessage(path, read.error));
        return;
    }
    // Reached only after both checks, so a failed read leaves the earlier text alone.
    Controls::setValue(text_, importedText(fromUtf8KeepingMark(read.decoded.utf8)));
}

void ImportTextDialog::pasteAll()
{
    WriteMarkup(context_.ActiveEditor(), Markup::before(Controls::value(text_)));
}

bool ImportTextDialog::closeWindow()
{
    // In FrameWindow this step enables the frame again; it runs while the dialog is still loaded.
    context_.wizardStep();
    unload();
    return true;
}
