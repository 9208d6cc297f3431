/*
 * Checks the conversions between QString and Windows code page 1252, the loss caused by a pass
 * through the OEM code page 850, and the cutting of text to a byte limit. Each slot ending in
 * _data fills a table, and Qt Test runs the slot of the same name without that ending once for
 * each row, handing the columns over through QFETCH. Characters that get lost stand as question
 * marks in the expected columns. The slots share no state, so they do not depend on their order.
 */
#include "platform/system/CodePage.h"

#include <QTest>

class TestCodePage : public QObject {
    Q_OBJECT

private slots:
    void toAnsi_data();
    void toAnsi();
    void everyByteComesBack();
    void oemRoundTrip_data();
    void oemRoundTrip();
    void ansiLimited_data();
    void ansiLimited();
};

void TestCodePage::toAnsi_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("ascii") << QStringLiteral("Pentolo 42") << QByteArray("Pentolo 42");
    QTest::newRow("e acute") << QStringLiteral("caf\u00e9") << QByteArray("caf\xe9");
    // The literal is split because a hex escape takes all the hex digits that follow: written in
    // one piece, the 5 would become part of the escape instead of a character of its own.
    QTest::newRow("euro") << QStringLiteral("\u20ac5")
                          << QByteArray("\x80"
                                        "5");
    QTest::newRow("curly quotes, S caron")
        << QStringLiteral("\u201c\u0160\u201d") << QByteArray("\x93\x8a\x94");
    QTest::newRow("cjk") << QStringLiteral("a\u4e2db") << QByteArray("a?b");
    QTest::newRow("outside the BMP: one ?") << QStringLiteral("a\U0001F600b") << QByteArray("a?b");
    QTest::newRow("undefined bytes")
        << QStringLiteral("\u0081\u008d\u008f\u0090\u009d") << QByteArray("\x81\x8d\x8f\x90\x9d");
    // The length 2 is needed because QByteArray would otherwise stop at the leading nul and the
    // row would expect no bytes.
    QTest::newRow("nul kept") << QString(QChar(0)) + QStringLiteral("x") << QByteArray("\0x", 2);
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestCodePage::toAnsi() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const std::string ansi = ToAnsi(text);
    QCOMPARE(QByteArray(ansi.data(), qsizetype(ansi.size())), bytes);
    // A question mark cannot be turned back into the character it replaced, so the rows with a CJK
    // character or an emoji skip the return trip.
    if (!text.contains(QChar(0x4e2d)) && !text.contains(QChar::highSurrogate(0x1F600))) {
        QCOMPARE(FromAnsi(std::string_view(bytes.constData(), bytes.size())), text);
    }
}

void TestCodePage::everyByteComesBack() {
    std::string all;
    // The counter is an int because a char could not reach 256. Byte b lands at index b, which
    // lets the checks below index the text by byte value.
    for (int b = 0; b < 256; ++b) all += char(b);
    const QString text = FromAnsi(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x80), QChar(0x20ac));
    QCOMPARE(text.at(0x81), QChar(0x81));
    QCOMPARE(text.at(0x9d), QChar(0x9d));
    QCOMPARE(text.at(0xff), QChar(0xff));
    QVERIFY(ToAnsi(text) == all);
}

void TestCodePage::oemRoundTrip_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Code page 850 holds the accented letters and a few signs, but none of the
    // typographic characters of 0x80..0x9F in 1252.
    QTest::newRow("plain") << QStringLiteral("Roll them!") << QStringLiteral("Roll them!");
    QTest::newRow("accents") << QStringLiteral("\u00e9\u00e8\u00fc\u00f1\u00ff\u00c5")
                             << QStringLiteral("\u00e9\u00e8\u00fc\u00f1\u00ff\u00c5");
    QTest::newRow("signs in 850") << QStringLiteral("\u00a4\u00d7\u00bd\u00a3")
                                  << QStringLiteral("\u00a4\u00d7\u00bd\u00a3");
    QTest::newRow("euro") << QStringLiteral("5\u20ac") << QStringLiteral("5?");
    QTest::newRow("1252 only") << QStringLiteral("\u0160\u0153\u201c\u2026")
                               << QStringLiteral("????");
    // U+0081 survives the 1252 conversion as byte 0x81, as toAnsi_data expects, so the loss here
    // is on the side of 850.
    QTest::newRow("undefined byte") << QStringLiteral("\u0081") << QStringLiteral("?");
    QTest::newRow("cjk") << QStringLiteral("\u4e2d") << QStringLiteral("?");
    // In 850 but not in 1252: already lost on the way in.
    QTest::newRow("dotless i") << QStringLiteral("\u0131") << QStringLiteral("?");
}

void TestCodePage::oemRoundTrip() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(OemRoundTrip(typed), kept);
}

void TestCodePage::ansiLimited_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("kept");
    QTest::newRow("name cut") << QStringLiteral("Bartholomew Smithers") << 15
                              << QStringLiteral("Bartholomew Smi");
    QTest::newRow("short") << QStringLiteral("Ann") << 15 << QStringLiteral("Ann");
    // The limit counts bytes of the code page, so three of the four letters fit; in UTF-8 each
    // would take two bytes.
    QTest::newRow("one byte per accented letter")
        << QStringLiteral("\u00e9\u00e9\u00e9\u00e9") << 3 << QStringLiteral("\u00e9\u00e9\u00e9");
    QTest::newRow("cjk becomes ?") << QStringLiteral("\u4e2d\u6587") << 15 << QStringLiteral("??");
    QTest::newRow("quote cut") << QString(50, QLatin1Char('q')) << 43
                               << QString(43, QLatin1Char('q'));
    QTest::newRow("none") << QStringLiteral("x") << 0 << QString();
}

void TestCodePage::ansiLimited() {
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(QString, kept);
    QCOMPARE(AnsiLimited(text, maxBytes), kept);
}

QTEST_MAIN(TestCodePage)
#include "tst_codepage.moc"
