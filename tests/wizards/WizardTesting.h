#pragma once

#include "services/WizardDialog.h"
#include "support/FakeWorkspace.h"
#include "wizards/Wizards.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

// The program's wizards on a fake workspace, and the few moves a user
// makes on a dialog's controls.
struct WizardFixture {
    FakeWorkspace ws;
    WizardHost host{ws};

    WizardFixture() { registerWizards(host); }

    WizardDialog *open(const char *formName) { return host.open(QLatin1String(formName)); }
};

// The dialog's control of that object name; a missing one fails the test.
template <class Control>
Control *control(QWidget *dialog, const QString &name)
{
    auto *found = dialog ? dialog->findChild<Control *>(name) : nullptr;
    if (!found)
        QTest::qFail(qPrintable(QStringLiteral("no control %1").arg(name)), __FILE__, __LINE__);
    return found;
}

inline void press(QWidget *dialog, const QString &button)
{
    if (auto *b = control<QAbstractButton>(dialog, button))
        QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks the list's entry with that text (the empty entry included).
inline void pick(QListWidget *list, const QString &entry)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == entry) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
            return;
        }
    }
    QTest::qFail(qPrintable(QStringLiteral("no entry %1").arg(entry)), __FILE__, __LINE__);
}

// Runs the deletions that unloading a dialog has asked for.
inline void processDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
