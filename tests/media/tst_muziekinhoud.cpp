#include "audio/AudioOutput.h"
#include "audio/FluidPlayer.h"
#include "media/Deuntjes.h"
#include "media/Muziek.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QTest>

#include <cmath>
#include <vector>

// Every tune the program can choose, as built into the staged Geluid, played
// once through the program's own player (its SoundFont and gain): it sounds,
// it does not clip, it ends by itself, and no tune is much louder than another.
class tst_MuziekInhoud : public QObject {
    Q_OBJECT

    const QString geluid_ = QStringLiteral(KWEKELO_STAGE_DIR "/Geluid");

    struct Meting {
        bool eindigt = false;
        double seconden = 0;
        float piek = 0;
        double rms = 0;
        double dB() const { return 20 * std::log10(rms); }
    };
    QHash<QString, Meting> metingen_;

    // Plays the tune once to its end (at most ten minutes) and measures it; each tune once per run.
    Meting meet(const QString& file)
    {
        if (metingen_.contains(file))
            return metingen_.value(file);
        FluidPlayer player(nullptr);
        player.setRepeatCount(1);
        player.setFile(geluid_ + QLatin1Char('/') + file);
        player.play();

        constexpr int Block = AudioOutput::SampleRate / 10;
        std::vector<float> block(Block * AudioOutput::Channels);
        double squares = 0;
        Meting m;
        qint64 frames = 0;
        while (player.state() == IMediaPlayer::Playing && frames < qint64(AudioOutput::SampleRate) * 600) {
            player.render(block.data(), Block);
            for (float s : block) {
                squares += double(s) * s;
                m.piek = std::max(m.piek, std::fabs(s));
            }
            frames += Block;
        }
        m.eindigt = player.state() == IMediaPlayer::Stopped;
        m.seconden = double(frames) / AudioOutput::SampleRate;
        m.rms = frames ? std::sqrt(squares / double(frames * AudioOutput::Channels)) : 0;
        metingen_.insert(file, m);
        return m;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QFileInfo(geluid_ + QStringLiteral("/cooleys.mid")).isFile())
            QSKIP("the tunes have not been built into the stage folder");
        FluidPlayer probe(nullptr);
        if (!probe.hasSoundFont())
            QSKIP("no General MIDI SoundFont installed");
    }

    void tuneSoundsAndEnds_data()
    {
        QTest::addColumn<QString>("file");
        for (const Deuntje& deuntje : kDeuntjes)
            QTest::addRow("%d", deuntje.nummer) << MuziekBestand(deuntje.nummer);
    }

    void tuneSoundsAndEnds()
    {
        QFETCH(QString, file);
        QVERIFY2(QFileInfo(geluid_ + QLatin1Char('/') + file).isFile(), qPrintable(file));
        const Meting m = meet(file);
        const QByteArray numbers =
            QStringLiteral("%1 s, peak %2, rms %3").arg(m.seconden).arg(m.piek).arg(m.rms).toLatin1();
        QVERIFY2(m.eindigt, "still playing after ten minutes: " + numbers);
        QVERIFY2(m.seconden > 10, "too short: " + numbers);
        QVERIFY2(m.rms > 0.005 && m.piek > 0.05f, "too quiet: " + numbers);
        QVERIFY2(m.piek < 0.9f, "too loud: " + numbers);
    }

    // A child sets the volume for one tune and must not be startled by the
    // next: every tune within 3 dB RMS of every other.
    void tunesEquallyLoud()
    {
        double zachtste = 0, luidste = -1000;
        QString zacht, luid;
        for (const Deuntje& deuntje : kDeuntjes) {
            const int nummer = deuntje.nummer;
            const QString file = MuziekBestand(nummer);
            const Meting m = meet(file);
            QVERIFY2(m.rms > 0, qPrintable(file));
            qInfo("figure: tune %d %-16s %6.1f dB RMS, peak %.2f, %.0f s", nummer, qPrintable(file), m.dB(),
                  double(m.piek), m.seconden);
            if (m.dB() < zachtste || zacht.isEmpty())
                zachtste = m.dB(), zacht = file;
            if (m.dB() > luidste)
                luidste = m.dB(), luid = file;
        }
        qInfo("figure: loudness spread %.1f dB (%s to %s)", luidste - zachtste, qPrintable(zacht), qPrintable(luid));
        QVERIFY2(luidste - zachtste <= 3.0,
                 qPrintable(QStringLiteral("%1 dB between %2 and %3").arg(luidste - zachtste).arg(zacht, luid)));
    }
};

QTEST_GUILESS_MAIN(tst_MuziekInhoud)
#include "tst_muziekinhoud.moc"
