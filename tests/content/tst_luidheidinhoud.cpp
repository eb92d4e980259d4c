// The built voices as the game plays them: every word as loud as every other
// and as the answer sounds by ear (BS.1770 loudness), each with a short
// silence before it so that no device cuts off its first sound.
#include <QDir>
#include <QFile>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

#include "audio/Luidheid.h"
#include "audio/Mixer.h"
#include "media/Golfbeeld.h"

namespace {

const QString kGeluid = QStringLiteral(KWEKELO_STAGE_DIR "/Geluid");

// The left channel of what the device gets.
std::vector<float> gespeeld(const QString& pad)
{
    QFile file(pad);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::vector<float> stereo = decodeerGolfbeeld(file.readAll());
    std::vector<float> mono;
    for (std::size_t i = 0; i < stereo.size(); i += Mixer::Channels)
        mono.push_back(stereo[i]);
    return mono;
}

double lufs(const QString& pad)
{
    return Luidheid::geintegreerd(gespeeld(pad), Mixer::SampleRate);
}

QStringList woorden()
{
    return QDir(kGeluid + QStringLiteral("/Woorden")).entryList({QStringLiteral("*.wav")}, QDir::Files);
}

} // namespace

class TestLuidheidInhoud : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY2(woorden().size() >= 40, "the voices have not been built"); }

    void stilteVooraf_data()
    {
        QTest::addColumn<QString>("woord");
        for (const QString& w : woorden())
            QTest::newRow(qPrintable(w)) << w;
    }

    // 20 to 30 ms below -50 dBFS, then the word.
    void stilteVooraf()
    {
        QFETCH(QString, woord);
        const std::vector<float> s = gespeeld(kGeluid + QStringLiteral("/Woorden/") + woord);
        QVERIFY(!s.empty());
        const float drempel = std::pow(10.0f, -50.0f / 20.0f);
        const auto eerste = std::find_if(s.begin(), s.end(), [&](float v) { return std::fabs(v) > drempel; });
        QVERIFY(eerste != s.end());
        const double ms = 1000.0 * double(eerste - s.begin()) / Mixer::SampleRate;
        QVERIFY2(ms >= 20 && ms <= 30, qPrintable(QStringLiteral("starts after %1 ms").arg(ms)));
    }

    // Every word within 1 LU of every other, and their mean within 1 LU of
    // the answer sounds', so a word after "goed" or "fout" is neither drowned
    // nor startling.
    void evenLuid()
    {
        double laagst = 0, hoogst = -200, som = 0;
        QString zachtst, luidst;
        for (const QString& w : woorden()) {
            const double l = lufs(kGeluid + QStringLiteral("/Woorden/") + w);
            QVERIFY2(std::isfinite(l), qPrintable(w));
            if (zachtst.isEmpty() || l < laagst) {
                laagst = l;
                zachtst = w;
            }
            if (l > hoogst) {
                hoogst = l;
                luidst = w;
            }
            som += l;
        }
        const double woordenLufs = som / woorden().size();
        const double goed = lufs(kGeluid + QStringLiteral("/goed.wav"));
        const double fout = lufs(kGeluid + QStringLiteral("/fout.wav"));
        qInfo("figure: words %.2f LUFS on average, %.2f (%s) to %.2f (%s), spread %.2f LU; goed.wav %.2f, "
              "fout.wav %.2f LUFS",
              woordenLufs, laagst, qPrintable(zachtst), hoogst, qPrintable(luidst), hoogst - laagst, goed, fout);
        QVERIFY2(hoogst - laagst <= 1.0, qPrintable(QStringLiteral("%1 LU apart").arg(hoogst - laagst)));
        QVERIFY2(std::fabs(woordenLufs - (goed + fout) / 2) <= 1.0,
                 qPrintable(QStringLiteral("words %1, answer sounds %2 LUFS").arg(woordenLufs).arg((goed + fout) / 2)));
    }
};

QTEST_GUILESS_MAIN(TestLuidheidInhoud)
#include "tst_luidheidinhoud.moc"
