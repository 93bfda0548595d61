#include "services/QtPrompts.h"

#include "services/PrinterJob.h"
#include "services/ProgramEnvironment.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace {
// A modal dialog stands over the window the user is working in (the frame,
// a wizard), centred on it and kept in front of it.
QWidget *owner()
{
    return QApplication::activeWindow();
}

// A message box that, for a question that can wait, answers nothing to
// Escape or its window's close: a plain one clicks its escape button,
// No where there is no Cancel.
class MessageBox : public QMessageBox {
public:
    MessageBox(QWidget *parent, bool canWait) : QMessageBox(parent), canWait_(canWait) {}

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (canWait_ && event->matches(QKeySequence::Cancel))
            reject();
        else
            QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (canWait_)
            QDialog::closeEvent(event); // rejected, no button clicked
        else
            QMessageBox::closeEvent(event);
    }

private:
    bool canWait_;
};
} // namespace

std::optional<QString> QtPrompts::chooseFile(const FileDialogRequest &request)
{
    QFileDialog dialog(owner());
    const bool save = request.kind == FileDialogRequest::Kind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    if (!request.nameFilters.isEmpty()) {
        dialog.setNameFilters(request.nameFilters);
        const int index = qBound(0, request.filterIndex, int(request.nameFilters.size()) - 1);
        dialog.selectNameFilter(request.nameFilters.at(index));
    }
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.fileName.isEmpty()) {
        const QFileInfo info(request.fileName);
        if (info.isAbsolute())
            dialog.setDirectory(info.absolutePath());
        dialog.selectFile(info.fileName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

MessageAnswer QtPrompts::message(const MessageRequest &request)
{
    MessageBox box(owner(), request.canWait);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(request.icon == MessageIcon::Exclamation ? QMessageBox::Warning
                                                         : QMessageBox::NoIcon);
    if (request.buttons == MessageButtons::Ok) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MessageAnswer::Ok;
    }
    if (request.buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    }
    switch (request.defaultAnswer) {
    case MessageAnswer::No: box.setDefaultButton(QMessageBox::No); break;
    case MessageAnswer::Cancel: box.setDefaultButton(QMessageBox::Cancel); break;
    default: box.setDefaultButton(QMessageBox::Yes); break;
    }
    box.exec();
    // A box closed without a button (the program ends while it shows, or
    // a question that can wait was put off) counts as cancelled, whatever
    // its escape button is.
    QAbstractButton *clicked = box.clickedButton();
    if (clicked == box.button(QMessageBox::Yes))
        return MessageAnswer::Yes;
    if (clicked == box.button(QMessageBox::No))
        return MessageAnswer::No;
    return MessageAnswer::Cancel;
}

std::optional<QColor> QtPrompts::chooseColor(const QColor &initial)
{
    const QColor color = QColorDialog::getColor(initial, owner());
    if (!color.isValid())
        return std::nullopt;
    return color;
}

bool QtPrompts::startProgram(const QString &program, const QStringList &arguments,
                             const QString &workingFolder)
{
    if (program.isEmpty())
        return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setProcessEnvironment(ProgramEnvironment::forStartedPrograms());
    return process.startDetached();
}

std::unique_ptr<PrintJob> QtPrompts::beginPrint()
{
    return PrinterJob::start(defaultPrinter());
}
