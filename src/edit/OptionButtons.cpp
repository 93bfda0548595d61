/*
 * Recomputes the Tab stops of all radio buttons directly under one parent, once at the call and
 * again at each toggle of a registered button.
 */
#include "edit/OptionButtons.h"

#include <QRadioButton>

#include <algorithm>

namespace {

// The chosen button of the parent's group is its Tab stop; each is while
// none is chosen.
void placeTabStop(QWidget *parent)
{
    const QList<QRadioButton *> group = parent->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly);
    const bool chosen =
        std::any_of(group.cbegin(), group.cend(), [](const QRadioButton *b) { return b->isChecked(); });
    for (QRadioButton *button : group) {
        // Only the Tab bit changes, so a button keeps the rest of its policy, such as taking the
        // focus on a click.
        const Qt::FocusPolicy policy = button->focusPolicy();
        button->setFocusPolicy(!chosen || button->isChecked() ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

} // namespace

void keepTabStopOnChosen(QRadioButton *button)
{
    QWidget *parent = button->parentWidget();
    if (!parent)
        return;
    QObject::connect(button, &QAbstractButton::toggled, button, [parent] { placeTabStop(parent); });
    placeTabStop(parent);
}
