#include "services/PictureFile.h"
#include "support/TestMain.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

QString saved(const QTemporaryDir &dir, const QString &name, const QSize &size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.filePath(name);
    if (!image.save(path, format))
        qFatal("could not save %s", qPrintable(path));
    return path;
}

QString written(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("could not write %s", qPrintable(path));
    return path;
}

// A 24-bit BMP of that size, all black: its headers, and then a file as
// long as its pixels need, which the file system keeps without room taken.
QString sparseBmp(const QTemporaryDir &dir, const QString &name, const QSize &size)
{
    const quint32 row = (quint32(size.width()) * 3 + 3) / 4 * 4;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(54 + row * quint32(size.height())) << quint32(0) << quint32(54);
    out << quint32(40) << qint32(size.width()) << qint32(size.height()) << quint16(1)
        << quint16(24) << quint32(0) << quint32(0) << qint32(2835) << qint32(2835) << quint32(0)
        << quint32(0);
    const QString path = written(dir, name, bytes);
    if (!QFile::resize(path, 54 + qint64(row) * size.height()))
        qFatal("could not lengthen %s", qPrintable(path));
    return path;
}

const QSize kBounds(96, 96);

} // namespace

class TestPictureFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    // The real size, and a copy that fits the bounds with the picture's
    // ratio and is never larger than the picture.
    void sizeAndThumbnail_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("thumbnail");
        QTest::newRow("wider than high") << saved(dir_, "wide.png", {640, 400}, "PNG")
                                         << QSize(640, 400) << QSize(96, 60);
        QTest::newRow("higher than wide") << saved(dir_, "high.bmp", {100, 300}, "BMP")
                                          << QSize(100, 300) << QSize(32, 96);
        QTest::newRow("small: not enlarged") << saved(dir_, "icon.png", {10, 5}, "PNG")
                                             << QSize(10, 5) << QSize(10, 5);
        QTest::newRow("a line: at least a pixel high")
            << saved(dir_, "line.png", {3000, 2}, "PNG") << QSize(3000, 2) << QSize(96, 1);
        QTest::newRow("JPEG") << saved(dir_, "photo.jpg", {1200, 900}, "JPEG")
                              << QSize(1200, 900) << QSize(96, 72);
    }

    void sizeAndThumbnail()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(QSize, thumbnail);
        const PictureFile picture = readPictureFile(path, kBounds);
        QCOMPARE(picture.status, PictureFile::Read);
        QCOMPARE(picture.size, size);
        QCOMPARE(picture.thumbnail.size(), thumbnail);
    }

    // A picture far too large to decode whole within the reader's limit
    // is read at its small size all the same.
    void aHugePictureIsScaledAsItIsRead()
    {
        const QString path = saved(dir_, "huge.jpg", {6000, 4000}, "JPEG");
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(8); // MB; the whole picture needs 96
        QVERIFY(QImageReader(path).read().isNull());
        const PictureFile picture = readPictureFile(path, kBounds);
        QImageReader::setAllocationLimit(limit);
        QCOMPARE(picture.status, PictureFile::Read);
        QCOMPARE(picture.size, QSize(6000, 4000));
        QCOMPARE(picture.thumbnail.size(), QSize(96, 64));
    }

    void noPicture_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("no path") << QString() << int(PictureFile::Missing);
        QTest::newRow("no such file") << dir_.filePath("none.png") << int(PictureFile::Missing);
        QTest::newRow("a folder") << dir_.path() << int(PictureFile::Missing);
        QTest::newRow("text named as a picture")
            << written(dir_, "text.png", "not a picture\n") << int(PictureFile::Unreadable);
        QTest::newRow("empty file") << written(dir_, "empty.gif", QByteArray())
                                    << int(PictureFile::Unreadable);
        QFile whole(saved(dir_, "whole.png", {200, 100}, "PNG"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QTest::newRow("cut short after its header")
            << written(dir_, "cut.png", whole.read(60)) << int(PictureFile::Unreadable);
    }

    // The header gives the size, but the picture cannot be decoded: it
    // needs more than the reader may hold, in a format that decodes only
    // whole, or it is cut short. The size comes back without a thumbnail.
    void sizeWithoutThumbnail_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("a BMP beyond the reader's limit") // 288 MB decoded
            << sparseBmp(dir_, "huge.bmp", {9000, 8000}) << QSize(9000, 8000);
        QFile whole(saved(dir_, "pixels.png", {200, 100}, "PNG"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QTest::newRow("cut short in its pixels")
            << written(dir_, "cut pixels.png", whole.read(whole.size() - 20)) << QSize(200, 100);
    }

    void sizeWithoutThumbnail()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const int limit = QImageReader::allocationLimit();
        QImageReader::setAllocationLimit(256); // MB, the reader's own default
        const PictureFile picture = readPictureFile(path, kBounds);
        QImageReader::setAllocationLimit(limit);
        QCOMPARE(picture.status, PictureFile::SizeOnly);
        QCOMPARE(picture.size, size);
        QVERIFY(picture.thumbnail.isNull());
    }

    void noPicture()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        const PictureFile picture = readPictureFile(path, kBounds);
        QCOMPARE(int(picture.status), status);
        QVERIFY(picture.thumbnail.isNull());
        QVERIFY(!picture.size.isValid());
    }
};

TAVELO_TEST_MAIN(TestPictureFile)
#include "test_picturefile.moc"
