/*
 * Sends simulated mouse clicks and key presses to a dialog's controls and reads back what they
 * show. Controls given by name are looked up through the header's control template, which aborts
 * on a missing name, so the functions here use the result without a null check. Failures found
 * here are recorded with qFail, which does not stop the calling test function.
 */
#include "support/DialogInput.h"

#include <QApplication>
#include <QCoreApplication>

namespace DialogInput {

void press(const QWidget *dialog, const QString &name)
{
    QTest::mouseClick(control<QAbstractButton>(dialog, name), Qt::LeftButton);
}

void toggle(const QWidget *dialog, const QString &name)
{
    QTest::keyClick(control<QAbstractButton>(dialog, name), Qt::Key_Space);
}

void type(const QWidget *dialog, const QString &name, const QString &text)
{
    QTest::keyClicks(box(dialog, name), text);
}

namespace {
template <class Box>
void retypeInto(Box *box, const QString &text)
{
    box->selectAll();
    // Emptied by key, not by clear(), so the box handles the deletion as user input. Empty text
    // leaves the box empty.
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}
} // namespace

void retype(QLineEdit *box, const QString &text)
{
    retypeInto(box, text);
}

void retype(QPlainTextEdit *box, const QString &text)
{
    retypeInto(box, text);
}

void pick(QListWidget *list, const QString &entry)
{
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->text() != entry)
            continue;
        // The click point is in viewport coordinates, so an entry scrolled out of view would be
        // missed.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
        if (list->currentItem() != item)
            QTest::qFail(qPrintable(QStringLiteral("the click missed %1").arg(entry)), __FILE__,
                         __LINE__);
        return;
    }
    QTest::qFail(qPrintable(QStringLiteral("no entry %1").arg(entry)), __FILE__, __LINE__);
}

void arrowTo(QComboBox *combo, int index)
{
    combo->setFocus();
    // Only moves down: from 1 to 3 takes two presses, and a choice at or past index stays. The
    // count bounds the loop if the combo ignores the key.
    for (int i = 0; i < combo->count() && combo->currentIndex() < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

QStringList entries(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

QColor swatchColor(const QWidget *dialog, const QString &name)
{
    return box(dialog, name)->palette().color(QPalette::Base);
}

namespace {
QString focusedControl()
{
    QWidget *w = QApplication::focusWidget();
    // Unnamed inner parts take the name of their nearest named ancestor.
    while (w && w->objectName().isEmpty())
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}
} // namespace

QStringList tabWalk(int presses)
{
    QStringList walked{focusedControl()};
    // Gives presses + 1 names, or fewer once nothing has the focus, since there is then no widget
    // to send Tab to.
    for (int i = 0; i < presses && QApplication::focusWidget(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << focusedControl();
    }
    return walked;
}

QWidget *shownWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == name && window->isVisible())
            return window;
    }
    return nullptr;
}

void processDeferredDeletes()
{
    // deleteLater() only posts an event, and processEvents() does not deliver it; naming the event
    // type here does.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace DialogInput
