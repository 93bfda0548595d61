#include "services/QtPrompts.h"
#include "support/TestMain.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

Q_DECLARE_METATYPE(MessageAnswer)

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

    // Escape and the window's close give the escape button's No on a
    // plain Yes/No question, and nothing (Cancel, not now) on one that can
    // wait; the buttons answer as they read on both.
    void aQuestionThatCanWaitIsPutOffByEscapeOrClose_data()
    {
        QTest::addColumn<bool>("canWait");
        QTest::addColumn<QString>("answeredBy");
        QTest::addColumn<MessageAnswer>("answer");
        QTest::newRow("plain, Escape") << false << "Escape" << MessageAnswer::No;
        QTest::newRow("plain, closed") << false << "close" << MessageAnswer::No;
        QTest::newRow("can wait, Escape") << true << "Escape" << MessageAnswer::Cancel;
        QTest::newRow("can wait, closed") << true << "close" << MessageAnswer::Cancel;
        QTest::newRow("can wait, Yes") << true << "Yes" << MessageAnswer::Yes;
        QTest::newRow("can wait, No") << true << "No" << MessageAnswer::No;
    }

    void aQuestionThatCanWaitIsPutOffByEscapeOrClose()
    {
        QFETCH(bool, canWait);
        QFETCH(QString, answeredBy);
        QFETCH(MessageAnswer, answer);
        whenModalShows([answeredBy](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            if (answeredBy == QLatin1String("Escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (answeredBy == QLatin1String("close"))
                box->close();
            else
                box->button(answeredBy == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No)->click();
            // Whatever answered, the box is gone (or goes now, so that the
            // test fails rather than waits).
            const bool gone = !box->isVisible();
            if (!gone)
                box->done(0);
            QVERIFY(gone);
        });
        QtPrompts prompts;
        const QString text = QStringLiteral("Restore?");
        QCOMPARE(canWait ? prompts.askOrWait(text) : prompts.ask(text), answer);
    }
};

TAVELO_TEST_MAIN(TestQtPrompts)
#include "test_qtprompts.moc"
