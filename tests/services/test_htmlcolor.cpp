/*
 * Checks the conversion from colour values, whose hex text reads blue-green-red, to HTML's RRGGBB
 * digits. One test feeds text straight to the converter; the other starts from a QColor and goes
 * through the number and back. Qt Test pairs a slot with its _data slot by name, so rename both
 * together.
 */
#include "services/HtmlColor.h"
#include "support/TestMain.h"

#include <QColor>

class TestHtmlColor : public QObject {
    Q_OBJECT

private slots:
    // Short text counts as zero-filled on the left to six digits before its pairs are reversed:
    // 12345 is taken as 012345 and gives 452301, and likewise xyz, as 000xyz, gives yz0x00.
    void hexText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("pure red") << "FF" << "FF0000";
        QTest::newRow("silver") << "C0C0C0" << "C0C0C0";
        QTest::newRow("dark blue") << "800000" << "000080";
        QTest::newRow("yellow") << "FFFF" << "FFFF00";
        QTest::newRow("empty") << "" << "000000";
        QTest::newRow("80") << "80" << "800000";
        QTest::newRow("8000") << "8000" << "008000";
        QTest::newRow("mixed") << "1A2B3C" << "3C2B1A";
        QTest::newRow("odd length") << "12345" << "452301";
        QTest::newRow("longer: first six count") << "1A2B3C4D" << "3C2B1A";
        QTest::newRow("not hex, passed through") << "xyz" << "yz0x00";
    }

    void hexText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(ColorToHtmlHex(text), expected);
    }

    void colourValue_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("expected");
        QTest::newRow("red") << QColor(Qt::red) << "FF0000";
        QTest::newRow("black") << QColor(Qt::black) << "000000";
        QTest::newRow("dark blue") << QColor(0, 0, 0x80) << "000080";
        QTest::newRow("green 008000") << QColor(0, 0x80, 0) << "008000";
        QTest::newRow("distinct bytes") << QColor(0x12, 0x34, 0x56) << "123456";
        QTest::newRow("low digits") << QColor(0x0a, 0x0b, 0x0c) << "0A0B0C";
    }

    void colourValue()
    {
        QFETCH(QColor, color);
        QFETCH(QString, expected);
        QCOMPARE(htmlHexOfColor(color), expected);
        // The colour value goes blue-green-red and comes back whole.
        const uint value = colorValueOf(color);
        // QString::number drops leading zeros and writes lowercase: 0x0c0b0a arrives as c0b0a, so
        // this also exercises the padding, and toUpper evens out the case.
        QCOMPARE(ColorToHtmlHex(QString::number(value, 16)).toUpper(), expected);
        QCOMPARE(colorOfValue(value), color.toRgb());
    }
};

TAVELO_TEST_MAIN(TestHtmlColor)
#include "test_htmlcolor.moc"
