#include "app/DocumentWindow.h"
#include "support/TextBoxText.h"
#include "app/FrameWindow.h"
#include "edit/TextBox.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

#include <Qsci/qsciscintilla.h>

#include <QClipboard>
#include <QGuiApplication>

// Menu shortcuts win over the editor's own bindings while the editor has
// the focus.
class TestDocumentKeys : public QObject {
    Q_OBJECT

private slots:
    void editShortcutsRunTheMenuCommands()
    {
        FrameFixture f;
        loadText(*f.editor(), QStringLiteral("ab\r\ncd"));
        f.editor()->select(0, 1);
        f.key(Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a"));
        QCOMPARE(f.editor()->text(), QStringLiteral("b\r\ncd"));
        QVERIFY(f.active()->isModified());

        f.editor()->select(0, 1);
        f.key(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("b"));
        f.editor()->SetSelStart(5);
        f.key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(f.editor()->text(), QStringLiteral("b\r\ncdb"));

        // Del before a line break removes CR and LF together.
        f.editor()->SetSelStart(1);
        f.key(Qt::Key_Delete);
        QCOMPARE(f.editor()->text(), QStringLiteral("bcdb"));
    }

    // Every key that copies, cuts or pastes carries the document's bytes,
    // a NUL among them, as the menu's keys do.
    void everyClipboardKeyCarriesTheBytes_data()
    {
        QTest::addColumn<int>("copyKey");
        QTest::addColumn<int>("copyModifiers");
        QTest::addColumn<bool>("cuts");
        QTest::addColumn<int>("pasteKey");
        QTest::addColumn<int>("pasteModifiers");
        QTest::newRow("Ctrl+C, Ctrl+V") << int(Qt::Key_C) << int(Qt::ControlModifier) << false << int(Qt::Key_V)
                                        << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+Ins, Ctrl+V") << int(Qt::Key_Insert) << int(Qt::ControlModifier) << false
                                          << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Del, Ctrl+V") << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << true
                                           << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Ctrl+C, Shift+Ins") << int(Qt::Key_C) << int(Qt::ControlModifier) << false
                                           << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    }

    void everyClipboardKeyCarriesTheBytes()
    {
        QFETCH(int, copyKey);
        QFETCH(int, copyModifiers);
        QFETCH(bool, cuts);
        QFETCH(int, pasteKey);
        QFETCH(int, pasteModifiers);
        FrameFixture f;
        const QByteArray bytes("<p>a\0b</p>\r\n", 12);
        const QString path = f.writeFile(QStringLiteral("nul.htm"), bytes);
        f.open(path);
        // Pasted over the selection it came from, or where it was cut.
        f.editor()->select(0, 8);
        f.key(copyKey, Qt::KeyboardModifiers(copyModifiers));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(bytes.left(8)));
        if (cuts)
            QCOMPARE(f.editor()->text(), QStringLiteral("p>\r\n"));
        else
            f.editor()->select(0, 8);
        f.key(pasteKey, Qt::KeyboardModifiers(pasteModifiers));
        f.choose(QStringLiteral("mnuFSave"));
        QCOMPARE(FrameFixture::readFile(path), bytes);
    }

    // The editor's own line copy (Ctrl+Shift+T) keeps a NUL too.
    void lineCopyKeepsTheBytes()
    {
        FrameFixture f;
        f.open(f.writeFile(QStringLiteral("nul.htm"), QByteArray("<p>a\0b</p>\r\nnext", 16)));
        f.editor()->SetSelStart(2);
        f.key(Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(QByteArray("<p>a\0b</p>\r\n", 12)));
    }

    // The selection is one stretch of text: the keys and the Ctrl+drag that
    // would make a rectangle of pieces on several lines select a stretch,
    // and a wizard acts on exactly what is highlighted.
    void noRectangularSelection()
    {
        FrameFixture f;
        loadText(*f.editor(), QStringLiteral("abcd\r\nefgh\r\nijkl"));
        f.editor()->SetSelStart(1);
        f.key(Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
        f.key(Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
        QsciScintilla *editor = f.editor()->findChild<QsciScintilla *>(QStringLiteral("editor"));
        QCOMPARE(editor->SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE), 0L);
        QCOMPARE(editor->SendScintilla(QsciScintillaBase::SCI_GETSELECTIONS), 1L);

        f.editor()->SetSelStart(0);
        QWidget *view = editor->viewport();
        const auto pointAt = [editor](long position) {
            return QPoint(int(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position)) + 1,
                          int(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position)) + 2);
        };
        QTest::mousePress(view, Qt::LeftButton, Qt::ControlModifier, pointAt(1));
        QTest::mouseMove(view, pointAt(8));
        QTest::mouseRelease(view, Qt::LeftButton, Qt::ControlModifier, pointAt(8));
        QCOMPARE(editor->SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE), 0L);
        QCOMPARE(f.editor()->SelText(), QStringLiteral("bcd\r\nef"));
        f.choose(QStringLiteral("boldmnu"));
        QCOMPARE(f.editor()->text(), QStringLiteral("a<B>bcd\r\nef</B>gh\r\nijkl"));
    }
};

TAVELO_TEST_MAIN(TestDocumentKeys)
#include "test_document_keys.moc"
