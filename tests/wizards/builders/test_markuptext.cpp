#include "wizards/builders/MarkupText.h"

#include <QTest>

class TestMarkupText : public QObject {
    Q_OBJECT

private slots:
    void ifFilledWritesOnlyAFilledField_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("a blank is content") << " " << " ID=\" \"";
        QTest::newRow("unchanged") << "a\"b" << " ID=\"a\"b\"";
    }

    void ifFilledWritesOnlyAFilledField()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(ifFilled(" ID=\"", value, "\""), expected);
    }

    void markupShapes()
    {
        QVERIFY(Markup().isEmpty());
        QVERIFY(!Markup::before("x").isEmpty());
        QVERIFY(!Markup::replacingSelection(QString()).isEmpty()); // drops the selection
        QCOMPARE(Markup::after("</A>"), Markup::around(QString(), "</A>"));
        QVERIFY(!(Markup::replacingSelection("t") == Markup::before("t")));
        QCOMPARE(CRLF, QString("\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestMarkupText)
#include "test_markuptext.moc"
