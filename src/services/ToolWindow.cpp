/*
 * Shows, closes and destroys a modeless window; destruction is deferred, so unloaded_ marks a
 * window that still exists but already counts as gone.
 */
#include "services/ToolWindow.h"

#include <QCloseEvent>

ToolWindow::ToolWindow(const QString &formName, const QString &caption, Qt::WindowFlags flags,
                       QWidget *parent)
    : QDialog(parent)
{
    setObjectName(formName);
    setWindowTitle(caption);
    setModal(false);
    setWindowFlags(flags);
}

void ToolWindow::showInFront()
{
    show();
    raise();
    activateWindow();
}

void ToolWindow::unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    hide();
    deleteLater();
}

void ToolWindow::closeEvent(QCloseEvent *event)
{
    // A hidden window accepts the close at once, so closeWindow() runs only for one on show.
    if (unloaded_ || !isVisible()) {
        event->accept();
        return;
    }
    event->setAccepted(closeWindow());
}
