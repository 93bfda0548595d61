#include "wizards/base/ModelessDialog.h"

#include <QCloseEvent>

ModelessDialog::ModelessDialog(const QString &formName, const QString &caption,
                               Qt::WindowFlags flags, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(formName);
    setWindowTitle(caption);
    setModal(false);
    setWindowFlags(flags);
}

void ModelessDialog::showInFront()
{
    show();
    raise();
    activateWindow();
}

void ModelessDialog::unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    hide();
    setResult(QDialog::Rejected);
    emit finished(QDialog::Rejected);
    deleteLater();
}

void ModelessDialog::closeEvent(QCloseEvent *event)
{
    if (unloaded_ || !isVisible()) {
        event->accept();
        return;
    }
    event->setAccepted(closeWindow());
}
