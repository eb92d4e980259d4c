#include "media/AudioOutput.h"
#include "media/FluidPlayer.h"
#include "media/Muziek.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <cmath>
#include <vector>

// Every tune the program can choose, as built into the staged Geluid, played
// once through the program's own player: it sounds, it does not clip, and it
// ends by itself.
class tst_MuziekInhoud : public QObject
{
    Q_OBJECT

    const QString geluid_ = QStringLiteral(KWEKELO_STAGE_DIR "/Geluid");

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
        for (int nummer = 1; nummer <= 8; ++nummer)
            QTest::addRow("%d", nummer) << MuziekBestand(nummer);
    }

    void tuneSoundsAndEnds()
    {
        QFETCH(QString, file);
        const QString path = geluid_ + QLatin1Char('/') + file;
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));

        FluidPlayer player(nullptr);
        player.setRepeatCount(1);
        player.setFile(path);
        player.play();

        constexpr int Block = AudioOutput::SampleRate / 10;
        std::vector<float> block(Block * AudioOutput::Channels);
        double squares = 0;
        float peak = 0;
        qint64 frames = 0;
        while (player.state() == IMediaPlayer::Speelt && frames < qint64(AudioOutput::SampleRate) * 600) {
            player.render(block.data(), Block);
            for (float s : block) {
                squares += double(s) * s;
                peak = std::max(peak, std::fabs(s));
            }
            frames += Block;
        }
        const double seconds = double(frames) / AudioOutput::SampleRate;
        const double rms = std::sqrt(squares / double(frames * AudioOutput::Channels));
        const QByteArray numbers = QStringLiteral("%1 s, peak %2, rms %3").arg(seconds).arg(peak).arg(rms).toLatin1();
        QVERIFY2(player.state() == IMediaPlayer::Gestopt, "still playing after ten minutes: " + numbers);
        QVERIFY2(seconds > 10, "too short: " + numbers);
        QVERIFY2(rms > 0.005 && peak > 0.05f, "too quiet: " + numbers);
        QVERIFY2(peak < 0.9f, "too loud: " + numbers);
    }
};

QTEST_GUILESS_MAIN(tst_MuziekInhoud)
#include "tst_muziekinhoud.moc"
