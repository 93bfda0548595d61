#include "services/QtPrompts.h"
#include "support/TestMain.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace {

// Runs once the modal dialog the prompt opens is up, with that dialog.
void whenModalShows(std::function<void(QWidget *)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        act(modal);
    });
}

} // namespace

// The real dialogs of production, each answered from inside its own event
// loop, so no test waits on a person.
class TestQtPrompts : public QObject {
    Q_OBJECT

private slots:
    void dialogsStandOverTheActiveWindow()
    {
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QtPrompts prompts;

        QWidget *messageParent = nullptr;
        whenModalShows([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            messageParent = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
        });
        prompts.inform(QStringLiteral("Saved."));
        QCOMPARE(messageParent, &window);

        // The offscreen platform gives the activation back to no window
        // when a dialog closes; a window manager would.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWidget *fileParent = nullptr;
        whenModalShows([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            QVERIFY(dialog);
            fileParent = dialog->parentWidget();
            dialog->reject();
        });
        FileDialogRequest request;
        request.title = QStringLiteral("Browse");
        QCOMPARE(prompts.chooseFile(request), std::optional<QString>());
        QCOMPARE(fileParent, &window);
    }

    void questionsAnswerAsClickedAndCancelWhenNoButtonWas()
    {
        QtPrompts prompts;
        whenModalShows([](QWidget *modal) {
            qobject_cast<QMessageBox *>(modal)->button(QMessageBox::No)->click();
        });
        QCOMPARE(prompts.ask(QStringLiteral("Save?"), MessageButtons::YesNoCancel, MessageAnswer::Yes),
                 MessageAnswer::No);

        // Ended without any button (the program is told to end while it
        // shows): cancelled, whatever the escape button is.
        whenModalShows([](QWidget *modal) { qobject_cast<QDialog *>(modal)->done(0); });
        QCOMPARE(prompts.ask(QStringLiteral("Restore?"), MessageButtons::YesNo, MessageAnswer::Yes),
                 MessageAnswer::Cancel);
    }
};

TAVELO_TEST_MAIN(TestQtPrompts)
#include "test_qtprompts.moc"
