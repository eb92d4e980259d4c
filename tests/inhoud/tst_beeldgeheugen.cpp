// Pictures kept small: a picture of at most 256 colours is kept at one byte
// a pixel with exactly its own colours, and the kept copy follows the file.
#include <QtTest>

#include "inhoud/Inlezen.h"
#include "support/TestSupport.h"

namespace {

// A picture of `kleuren` colours, one per pixel in turn. With alpha, the
// colours come in threes that differ in alpha alone.
QImage palet(int kleuren, QImage::Format formaat)
{
    QImage beeld(37, 23, formaat);
    const bool alfa = formaat != QImage::Format_RGB32;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            const int i = (y * beeld.width() + x) % kleuren;
            const int tint = alfa ? i / 3 : i;
            beeld.setPixel(x, y, qRgba(tint % 256, (tint * 7) % 256, tint / 256 * 90, alfa ? 255 - i % 3 * 60 : 255));
        }
    return beeld;
}

} // namespace

class TestBeeldgeheugen : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    void compact_data()
    {
        QTest::addColumn<int>("kleuren");
        QTest::addColumn<QImage::Format>("formaat");
        QTest::addColumn<bool>("eenByte");
        QTest::newRow("1 kleur") << 1 << QImage::Format_RGB32 << true;
        QTest::newRow("256 kleuren") << 256 << QImage::Format_RGB32 << true;
        QTest::newRow("256 met alfa") << 256 << QImage::Format_ARGB32 << true;
        QTest::newRow("257 kleuren") << 257 << QImage::Format_RGB32 << false;
        QTest::newRow("257 met alfa") << 257 << QImage::Format_ARGB32 << false;
        QTest::newRow("voorvermenigvuldigd") << 4 << QImage::Format_ARGB32_Premultiplied << false;
    }
    void compact()
    {
        QFETCH(int, kleuren);
        QFETCH(QImage::Format, formaat);
        QFETCH(bool, eenByte);
        const QImage beeld = palet(kleuren, formaat);
        const QImage klein = Inlezen::compact(beeld);
        QCOMPARE(klein.format(), eenByte ? QImage::Format_Indexed8 : formaat);
        // Every pixel as it was, alpha included.
        QCOMPARE(klein.convertToFormat(formaat), beeld);
    }

    // A changed file is read anew; the same file comes from what was kept.
    void volgtHetBestand()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("p.png"));
        QVERIFY(palet(3, QImage::Format_RGB32).save(pad));
        const QImage eerst = Inlezen::beeld(pad);
        QCOMPARE(eerst.format(), QImage::Format_Indexed8);
        QCOMPARE(Inlezen::beeld(pad).cacheKey(), eerst.cacheKey());

        QImage ander(50, 10, QImage::Format_RGB32);
        ander.fill(Qt::red);
        QVERIFY(ander.save(pad));
        const QImage daarna = Inlezen::beeld(pad);
        QCOMPARE(daarna.size(), QSize(50, 10));
        QCOMPARE(QColor(daarna.pixel(3, 3)), QColor(Qt::red));

        // Taken, it is no longer kept: the next reader decodes the file.
        QCOMPARE(Inlezen::neemBeeld(pad).cacheKey(), daarna.cacheKey());
        QVERIFY(Inlezen::beeld(pad).cacheKey() != daarna.cacheKey());

        QVERIFY(QFile::remove(pad));
        QVERIFY(Inlezen::beeld(pad).isNull());
    }
};

QTEST_MAIN(TestBeeldgeheugen)
#include "tst_beeldgeheugen.moc"
