#include "wizards/base/ModelessDialog.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHideEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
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

void ModelessDialog::fitScreen()
{
    QLayout *column = layout();
    const QScreen *screen = this->screen();
    if (!column || !screen || scrollArea_)
        return;
    const QSize natural = sizeHint().expandedTo(minimumSizeHint());
    // The window system's frame is known only once the window is shown:
    // about a title bar above and a narrow border around.
    const int bar = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QSize room = screen->availableGeometry().size() - QSize(bar / 2, bar + bar / 2);
    if (natural.width() <= room.width() && natural.height() <= room.height())
        return;

    // Moved into the scroll area, the controls stay in this window, so
    // their Tab order stays; the focus would not.
    QWidget *focus = focusWidget();
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    auto *contents = new QWidget;
    scrollArea_->setWidget(contents);
    // The column shrinks as far as its controls allow before it scrolls.
    column->setSizeConstraint(QLayout::SetDefaultConstraint);
    contents->setLayout(column);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(QMargins());
    outer->addWidget(scrollArea_);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (focus)
        focus->setFocus();

    QSize size = natural;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scrollArea_);
    if (natural.height() > room.height())
        size.rwidth() += scrollBar;
    if (natural.width() > room.width())
        size.rheight() += scrollBar;
    resize(size.boundedTo(room));

    // The control that takes the focus, by Tab, an access key or a click,
    // is scrolled into view whole (the scroll area alone would show a text
    // box's cursor only), or as much of it as the window holds.
    // Only the scroll area is used: the focus moves while the window is
    // destroyed too, once this part of it is gone.
    QScrollArea *area = scrollArea_;
    connect(qApp, &QApplication::focusChanged, area, [area](QWidget *, QWidget *now) {
        const QWidget *shown = area->widget();
        if (!now || !shown || !shown->isAncestorOf(now))
            return;
        const QPoint centre = now->mapTo(shown, now->rect().center());
        const int margin = area->fontMetrics().height() / 2;
        area->ensureVisible(centre.x(), centre.y(), now->width() / 2 + margin, now->height() / 2 + margin);
    });
}
