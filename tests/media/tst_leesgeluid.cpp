/*
 * Checks that LeesGeluid returns a sound file byte for byte and gives an empty image when it
 * cannot read one, and that the two built answer sounds are equally loud. The reading tests work
 * in a temporary content folder that initTestCase sets through Paden before any of them runs. The
 * loudness test bypasses that folder and measures the files in the stage folder, so it depends on
 * the sounds having been built.
 */
#include "audio/Luidheid.h"
#include "audio/Mixer.h"
#include "inhoud/Paden.h"
#include "media/Geluid.h"
#include "media/Golfbeeld.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

// Every byte value turns up, and the file ends in blanks and zeros.
QByteArray contents(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The factor 151 is odd, so 256 steps in a row give 256 different bytes: 7, 158, then 309 &
    // 0xFF = 53.
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 151 + 7) & 0xFF);
    const char tail[] = {' ', ' ', '\0', '\0', ' ', '\0'};
    // Filled from the back, so the file ends in the reverse of the array, with two blanks last.
    // The size check keeps a file of 0 or 1 bytes within bounds.
    for (int i = 0; i < int(sizeof tail) && i < size; ++i)
        bytes[size - 1 - i] = tail[i];
    return bytes;
}

} // namespace

class tst_LeesGeluid : public QObject {
    Q_OBJECT

    QTemporaryDir root_;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        // Creates the Geluid folder the later writes need, and in it a folder with a sound's name
        // for the case where the path exists but is no file.
        QVERIFY(QDir(root_.path()).mkpath(QStringLiteral("Geluid/map.wav")));
        Paden::zetInhoudsMap(root_.path());
    }

    void readsTheFileExactly_data()
    {
        QTest::addColumn<int>("size");
        for (int size : {0, 1, 1023, 1024, 1025, 2048})
            QTest::addRow("%d bytes", size) << size;
    }

    void readsTheFileExactly()
    {
        QFETCH(int, size);
        const QString name = QStringLiteral("klank%1.wav").arg(size);
        const QByteArray stored = contents(size);
        QFile file(root_.filePath(QStringLiteral("Geluid/") + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(stored), qint64(size));
        file.close();

        const QByteArray image = LeesGeluid(name);
        QCOMPARE(image.size(), qsizetype(size));
        QCOMPARE(image, stored);
    }

    void unreadableGivesEmptyImage_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << QStringLiteral("goed.wav");
        QTest::newRow("a folder") << QStringLiteral("map.wav");
        QTest::newRow("missing folder") << QStringLiteral("nergens/fout.wav");
    }

    void unreadableGivesEmptyImage()
    {
        QFETCH(QString, name);
        QVERIFY(LeesGeluid(name).isEmpty());
    }

    // The sounds the build makes: a wrong answer is no louder than a right
    // one by ear (BS.1770 loudness within 1 LU), so it never sounds like a
    // telling-off.
    void answerSoundsEquallyLoud()
    {
        auto lufs = [](const QString& naam) {
            QFile file(QStringLiteral(KWEKELO_STAGE_DIR "/Geluid/") + naam);
            if (!file.open(QIODevice::ReadOnly))
                return std::nan("");
            const std::vector<float> samples = decodeerGolfbeeld(file.readAll());
            return samples.empty() ? std::nan("")
                                   : Luidheid::geintegreerd(samples.data(), samples.size() / Mixer::Channels,
                                                            Mixer::Channels, Mixer::SampleRate);
        };
        const double goed = lufs(QStringLiteral("goed.wav"));
        const double fout = lufs(QStringLiteral("fout.wav"));
        // A missing or undecodable file comes back as NaN. Testing for it first gives the real
        // reason, since the comparison below would also fail on NaN but report a meaningless
        // difference.
        QVERIFY2(!std::isnan(goed) && !std::isnan(fout), "the answer sounds have not been built");
        qInfo("figure: goed.wav %.2f LUFS, fout.wav %.2f LUFS (as played, both channels)", goed, fout);
        QVERIFY2(std::fabs(goed - fout) <= 1.0, qPrintable(QStringLiteral("%1 LU apart").arg(fout - goed)));
    }
};

QTEST_GUILESS_MAIN(tst_LeesGeluid)
#include "tst_leesgeluid.moc"
