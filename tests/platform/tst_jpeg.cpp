// The background decoder: a good picture decodes, anything damaged gives a
// null image instead of ending the program or showing grey padding.
#include "platform/paint/Jpeg.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QtTest>

class JpegTest : public QObject {
    Q_OBJECT

    QByteArray Background() {
        QFile f(":/assets/background.jpg");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static bool LibJpegMapped() {
        QFile maps("/proc/self/maps");
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libjpeg.so");
    }

private slots:
    // The decoder opens libjpeg for a decode and lets it go afterwards. Qt's own reader
    // (below) maps the library for its plugin and keeps it: after it, the check runs alone
    // in a process of its own, this program with this function only.
    void keepsNoDecoderLoaded() {
        if (LibJpegMapped() && qEnvironmentVariableIsEmpty("PENTOLO_JPEG_ALONE")) {
            QProcess alone;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("PENTOLO_JPEG_ALONE", "1");
            alone.setProcessEnvironment(env);
            alone.setProcessChannelMode(QProcess::ForwardedChannels);
            alone.start(QCoreApplication::applicationFilePath(), {"keepsNoDecoderLoaded"});
            QVERIFY(alone.waitForFinished(60000));
            QCOMPARE(alone.exitStatus(), QProcess::NormalExit);
            QCOMPARE(alone.exitCode(), 0);
            return;
        }
        QVERIFY(!LibJpegMapped());
        QVERIFY(!DecodeJpeg(Background(), QSize(570, 470)).isNull());
        QVERIFY(!LibJpegMapped());
    }

    void decodesTheBackground() {
        const QByteArray data = Background();
        QVERIFY(!data.isEmpty());
        const QImage image = DecodeJpeg(data);
        QCOMPARE(image.size(), QSize(600, 467));
        // Same pixels as Qt's own reader gives for a clean file.
        const QImage reference = QImage::fromData(data).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.convertToFormat(QImage::Format_RGB32), reference);
    }

    // The background is stretched while it is decoded: the pixels must be
    // those of the toolkit's own nearest-pixel stretch of a 32-bit picture,
    // in both directions (its stretch of a 24-bit one rounds differently).
    void stretchesAsTheToolkitDoes_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("the window, 570 x 470") << QSize(570, 470);
        QTest::newRow("its own size") << QSize(600, 467);
        QTest::newRow("narrow and tall") << QSize(57, 900);
        QTest::newRow("wide and flat") << QSize(1300, 3);
        QTest::newRow("one pixel") << QSize(1, 1);
    }
    void stretchesAsTheToolkitDoes() {
        QFETCH(QSize, size);
        const QByteArray data = Background();
        const QImage stretched = DecodeJpeg(data, size);
        QCOMPARE(stretched.size(), size);
        QCOMPARE(stretched.format(), QImage::Format_RGB888);
        QCOMPARE(stretched.convertToFormat(QImage::Format_RGB32),
                 DecodeJpeg(data).convertToFormat(QImage::Format_RGB32).scaled(size));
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
        QVERIFY(DecodeJpeg(data, QSize(570, 470)).isNull());
    }
};

QTEST_MAIN(JpegTest)
#include "tst_jpeg.moc"
