// The program's pictures: an XPM is read from its strings straight away,
// and must give what the toolkit's image reader gives for the same file.
#include "platform/paint/Jpeg.h"
#include "platform/paint/Pictures.h"

#include <QDir>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>

class PicturesTest : public QObject {
    Q_OBJECT

    static QImage Shown(const QPixmap& pixmap) {
        return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    }
    static QImage ReadByReader(const QString& path) {
        return QImageReader(path).read().convertToFormat(QImage::Format_ARGB32);
    }

private slots:
    void everyShippedPictureReadsAsTheReaderReadsIt() {
        const QStringList names = QDir(":/assets").entryList({"*.xpm"}, QDir::Files);
        QVERIFY(names.size() >= 40); // 1x and 2x of every button picture and icon
        for (const QString& name : names) {
            const QString path = ":/assets/" + name;
            const QImage expected = ReadByReader(path);
            QVERIFY2(!expected.isNull(), qPrintable(name));
            QVERIFY2(Shown(Picture(path)) == expected, qPrintable(name));
        }
    }

    // The background decoded ahead, on a thread, is taken by the call that
    // asks for it, and is the picture made on demand; a prefetch of another
    // size is not taken for it.
    void aPrefetchedPictureIsTakenAndTheSame() {
        static std::atomic<int> decodes;
        auto counting = [](const QByteArray& data, QSize size) {
            ++decodes;
            return DecodeJpeg(data, size);
        };
        QImage (*decode)(const QByteArray&, QSize) = counting;
        const QString path = ":/assets/background.jpg";
        const QSize window(570, 470), other(300, 200);
        const QImage reference = StretchedPicture(path, window, decode).toImage();
        QCOMPARE(reference.size(), window);
        QCOMPARE(decodes.load(), 1);

        PrefetchStretchedPicture(path, window, decode);
        QCOMPARE(StretchedPicture(path, window, decode).toImage(), reference);
        QCOMPARE(decodes.load(), 2);

        PrefetchStretchedPicture(path, other, decode);
        QCOMPARE(StretchedPicture(path, window, decode).toImage(), reference);
        QCOMPARE(StretchedPicture(path, other, decode).size(), other);
        // The picture asked for was decoded on its own; the other one is the
        // prefetch's, not decoded again. (Counted once both are in: the
        // prefetch's thread may begin after the first call has returned.)
        QCOMPARE(decodes.load(), 4);
    }

    // Preloaded pictures are those Picture hands out later: a picture
    // changed on disk after the preload is still the one read then.
    void preloadedPicturesAreTheOnesHandedOut() {
        QTemporaryDir dir;
        auto write = [&](const QString& name, const char* colour) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("/* XPM */\nstatic char *p[] = {\n\"1 1 1 1\",\n\"a c ") +
                       colour + "\",\n\"a\"};\n");
        };
        write("one.xpm", "#FF0000");
        write("two.xpm", "#00FF00");
        PreloadPictures(dir.path());
        write("one.xpm", "#0000FF");
        write("two.xpm", "#0000FF");
        QCOMPARE(Picture(dir.filePath("one.xpm")).toImage().pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(Picture(dir.filePath("two.xpm")).toImage().pixel(0, 0), qRgb(0, 255, 0));
    }

    // Text that is not a whole XPM of the usual layout goes to the reader,
    // which decides: the same picture or none, never a read past the strings.
    void anOddFileGoesToTheReader_data() {
        QTest::addColumn<QByteArray>("text");
        const QByteArray head = "/* XPM */\nstatic char *p[] = {\n\"3 2 2 1\",\n\"a c #FF0000\",\n"
                                "\"b c None\",\n";
        QTest::newRow("whole") << head + "\"aba\",\n\"bab\"};\n";
        QTest::newRow("a row missing") << head + "\"aba\"};\n";
        QTest::newRow("a short row") << head + "\"ab\",\n\"bab\"};\n";
        QTest::newRow("an escaped quote") << head + "\"a\\\"a\",\n\"bab\"};\n";
        QTest::newRow("no closing quote") << head + "\"aba\",\n\"bab};\n";
        QTest::newRow("two strings on a line") << head + "\"aba\", \"bab\"};\n";
        QTest::newRow("a huge size claimed")
            << QByteArray("/* XPM */\nstatic char *p[] = {\n"
                          "\"99999 99999 1 1\",\n\"a c #000000\"};\n");
        QTest::newRow("not an XPM") << QByteArray("hello, world");
    }
    void anOddFileGoesToTheReader() {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString path =
            dir.filePath(QString(QTest::currentDataTag()).replace(' ', '-') + ".xpm");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        const QPixmap pixmap = Picture(path);
        const QImage expected = ReadByReader(path);
        QCOMPARE(pixmap.isNull(), expected.isNull());
        if (!expected.isNull()) QCOMPARE(Shown(pixmap), expected);
    }
};

QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
