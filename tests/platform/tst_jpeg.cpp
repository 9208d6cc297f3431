// The background decoder: a good picture decodes, anything damaged gives a
// null image instead of ending the program or showing grey padding.
#include "platform/Jpeg.h"

#include <QFile>
#include <QtTest>

class JpegTest : public QObject {
    Q_OBJECT

    QByteArray Background() {
        QFile f(":/assets/background.jpg");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void decodesTheBackground() {
        const QByteArray data = Background();
        QVERIFY(!data.isEmpty());
        const QImage image = DecodeJpeg(data);
        QCOMPARE(image.size(), QSize(600, 467));
        // Same pixels as Qt's own reader gives for a clean file.
        const QImage reference = QImage::fromData(data).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), reference);
    }

    void refusesDamagedData_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray good = Background();
        QByteArray flipped = good;
        for (int i = 600; i < flipped.size() - 2; i += 97) flipped[i] = char(flipped[i] ^ 0x5A);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("hello, world");
        QTest::newRow("header only") << good.left(200);
        QTest::newRow("truncated") << good.left(good.size() / 2);
        QTest::newRow("corrupted") << flipped;
    }
    void refusesDamagedData() {
        QFETCH(QByteArray, data);
        QVERIFY(DecodeJpeg(data).isNull());
    }
};

QTEST_MAIN(JpegTest)
#include "tst_jpeg.moc"
