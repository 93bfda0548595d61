#include "services/PictureFile.h"
#include "support/TestMain.h"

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
