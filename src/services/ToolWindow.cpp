#include "services/ToolWindow.h"

#include <QCloseEvent>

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
    event->accept();
    if (!unloaded_ && isVisible())
        closeWindow();
}
