#include "wizards/base/ModelessDialog.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHideEvent>
#include <QLayout>
#include <QShowEvent>
#include <QStyle>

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

void ModelessDialog::showEvent(QShowEvent *event)
{
    // Shown again, the window goes back where it stood. Left to itself,
    // the dialog is centred afresh on every showing, forgetting where it
    // was dragged, and under a window manager, whose frame is known only
    // after the first showing, it comes out lower by its title bar from
    // the second on.
    if (keptPosition_ && !event->spontaneous()) {
        move(*keptPosition_);
        return;
    }
    QDialog::showEvent(event);
}

void ModelessDialog::hideEvent(QHideEvent *event)
{
    if (!event->spontaneous())
        keptPosition_ = pos();
    QDialog::hideEvent(event);
}

void ModelessDialog::fitCaption()
{
    QLayout *column = layout();
    if (!column)
        return;
    // The title as a window manager draws it (often bold), beside the
    // window icon and up to three buttons, each about as wide as the bar
    // is high; some window managers draw buttons the window does not ask for.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int bar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 4 * bar;
    const QMargins margins = column->contentsMargins();
    column->addItem(new QSpacerItem(needed - margins.left() - margins.right(), 0,
                                    QSizePolicy::Minimum, QSizePolicy::Fixed));
}
