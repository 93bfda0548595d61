#include "app/DocumentWindow.h"
#include "support/TextBoxText.h"
#include "app/FrameWindow.h"
#include "edit/TextBox.h"
#include "support/FrameFixture.h"
#include "support/TestMain.h"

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
};

TAVELO_TEST_MAIN(TestDocumentKeys)
#include "test_document_keys.moc"
