/*
 * Tests that a SingleWindow makes its dialog on the first open, hands the same one back until it
 * is closed, and destroys a dialog still open when the holder itself goes.
 */
#include "services/SingleWindow.h"
#include "support/TestMain.h"

#include <QPointer>

#include <memory>

class TestSingleWindow : public QObject {
    Q_OBJECT

private slots:
    void oneWindowUntilItFinishes()
    {
        SingleWindow<QDialog> holder;
        QVERIFY(!holder.window());
        int made = 0;
        auto make = [&made] {
            ++made;
            auto *dialog = new QDialog;
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            return dialog;
        };
        QPointer<QDialog> first = holder.open(make);
        QCOMPARE(holder.open(make), first.data());
        QCOMPARE(holder.window(), first.data());
        QCOMPARE(made, 1);

        // Closed for good: forgotten at once, deleted later.
        first->show();
        first->close();
        // WA_DeleteOnClose only posts the deletion, so the dialog still exists here. Were it still
        // held, the next open would return a window about to vanish.
        QVERIFY(!holder.window());
        QDialog *second = holder.open(make);
        QCOMPARE(made, 2);
        QVERIFY(second != first.data());
        // No event loop runs here, so the posted deletion is delivered by hand. It must not make
        // the holder lose the second dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(first.isNull());
        QCOMPARE(holder.window(), second);
    }

    void theOpenWindowGoesWithTheHolder()
    {
        auto holder = std::make_unique<SingleWindow<QDialog>>();
        QPointer<QDialog> dialog = holder->open([] { return new QDialog; });
        // A hidden window is still open.
        dialog->show();
        dialog->hide();
        QCOMPARE(holder->window(), dialog.data());
        holder.reset();
        QVERIFY(dialog.isNull());
    }
};

TAVELO_TEST_MAIN(TestSingleWindow)
#include "test_singlewindow.moc"
