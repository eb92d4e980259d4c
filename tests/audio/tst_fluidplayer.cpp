#include "audio/AudioOutput.h"
#include "audio/FluidPlayer.h"
#include "audio/MidiImage.h"
#include "audio/SoundFontSubset.h"
#include "support/MidiBytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <bitset>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

// A file of one track that holds `events` as they stand.
QByteArray midiOfTrack(const QByteArray& events)
{
    return "MThd" + bigEndian(6, 4) + bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(480, 2) + "MTrk" +
           bigEndian(quint32(events.size()), 4) + events;
}

const QByteArray kEndOfTrack("\x00\xFF\x2F\x00", 4);

// A one-track MIDI file at 120 beats a minute, 480 ticks a beat (a tick is
// 1/960 s): piano notes of `noteTicks` each, one after another, and the end
// of the track `restTicks` after the last note.
QByteArray midiFile(const QList<int>& keys, int noteTicks, int restTicks, int program = 0,
                    const QList<std::pair<int, int>>& controllers = {}, int channel = 0)
{
    QByteArray track;
    putVariable(track, 0);
    track += char(0xC0 | channel) + QByteArray(1, char(program));
    for (const auto& [controller, value] : controllers) {
        putVariable(track, 0);
        track += char(0xB0 | channel) + QByteArray(1, char(controller)) + char(value);
    }
    for (int key : keys) {
        putVariable(track, 0);
        track += char(0x90 | channel) + QByteArray(1, char(key)) + char(100);
        putVariable(track, quint32(noteTicks));
        track += char(0x80 | channel) + QByteArray(1, char(key)) + char(0);
    }
    putVariable(track, quint32(restTicks));
    track += QByteArray("\xFF\x2F\x00", 3);
    return midiOfTrack(track);
}

constexpr int BlockFrames = AudioOutput::SampleRate / 100; // 10 ms
constexpr float Audible = 0.01f;

float renderBlock(FluidPlayer& player)
{
    std::vector<float> block(BlockFrames * AudioOutput::Channels, 1.0f);
    player.render(block.data(), BlockFrames);
    float peak = 0;
    for (float s : block)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

float renderSeconds(FluidPlayer& player, double seconds)
{
    float peak = 0;
    for (int i = 0; i < int(seconds * 100); ++i)
        peak = std::max(peak, renderBlock(player));
    return peak;
}

// Renders until the player stops by itself (at most a minute of sound) and
// counts the starts of sound after silence.
int countPlays(FluidPlayer& player)
{
    int onsets = 0;
    bool loud = false;
    for (int i = 0; i < 6000 && player.state() == IMediaPlayer::Playing; ++i) {
        const bool now = renderBlock(player) > Audible;
        if (now && !loud)
            ++onsets;
        loud = now;
    }
    return onsets;
}

// The sound of a tune up to its end, at most `seconds` of it, sample for
// sample; `voices` the most voices that sounded at once.
QByteArray renderTune(FluidPlayer& player, const QString& tune, double seconds, int* voices = nullptr)
{
    player.setFile(tune);
    player.play();
    QByteArray sound;
    std::vector<float> block(BlockFrames * AudioOutput::Channels);
    for (int i = 0; i < int(seconds * 100) && player.state() == IMediaPlayer::Playing; ++i) {
        player.render(block.data(), BlockFrames);
        sound.append(reinterpret_cast<const char*>(block.data()), qsizetype(block.size() * sizeof(float)));
        if (voices)
            *voices = std::max(*voices, player.voicesSounding());
    }
    return sound;
}

QStringList shippedTunes()
{
    QStringList tunes;
    const QDir folder(QStringLiteral(KWEKELO_STAGE_DIR "/Geluid"));
    for (const QString& name : folder.entryList({QStringLiteral("*.mid")}, QDir::Files))
        tunes << folder.filePath(name);
    return tunes;
}

} // namespace

// The real player on FluidSynth, advanced by rendering offline.
class tst_FluidPlayer : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString tune_; // one short note, then a rest: each play is one burst

    QString write(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return {};
        return file.fileName();
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        tune_ = write(QStringLiteral("kort.mid"), midiFile({72}, 192, 768));
        QVERIFY(!tune_.isEmpty());
        FluidPlayer probe(nullptr);
        if (!probe.hasSoundFont())
            QSKIP("no General MIDI SoundFont installed");
    }

    void recognisesMidiImages_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("midi");
        const QByteArray good = midiFile({60, 64}, 240, 0);
        QTest::newRow("tune") << good << true;
        QTest::newRow("tune with trailing bytes") << good + QByteArray(3, '\0') << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("text") << QByteArray("MThd is geen muziek") << false;
        QTest::newRow("header only") << good.left(14) << false;
        QTest::newRow("track cut short") << good.left(good.size() - 1) << false;
        QByteArray noTracks = good;
        noTracks[11] = 0;
        QTest::newRow("no tracks") << noTracks << false;
        QByteArray twoTracks = good;
        twoTracks[11] = 2;
        QTest::newRow("second track missing") << twoTracks << false;
    }

    void recognisesMidiImages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, midi);
        QCOMPARE(isMidiImage(bytes), midi);
    }

    // The content check's stricter look: every event of every track reads.
    void tracksReadable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable");
        const QByteArray good = midiFile({60, 64}, 240, 0);
        QTest::newRow("tune") << good << true;
        QTest::newRow("running status") << midiOfTrack(QByteArray("\x00\x90\x3C\x50\x60\x3C\x00\x00\xFF\x2F\x00", 11))
                                        << true;
        QTest::newRow("four zero bytes") << midiOfTrack(QByteArray(4, '\0')) << false;
        QTest::newRow("data without a status") << midiOfTrack(QByteArray("\x00\x3C\x50", 3)) << false;
        QTest::newRow("note cut off") << midiOfTrack(QByteArray("\x00\x90\x3C", 3)) << false;
        QTest::newRow("meta event longer than the track") << midiOfTrack(QByteArray("\x00\xFF\x01\x10"
                                                                                    "abc",
                                                                                    7))
                                                          << false;
        QTest::newRow("system common event") << midiOfTrack(QByteArray("\x00\xF2\x00\x00", 4)) << false;
        QTest::newRow("not MIDI at all") << QByteArray("geen muziek") << false;
    }

    void tracksReadable()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QCOMPARE(midiTracksReadable(bytes), readable);
    }

    // What a tune sounds decides what of the SoundFont is loaded.
    void findsInstruments_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("programs");
        QTest::addColumn<bool>("percussion");
        const auto track = [](const QByteArray& events) { return midiOfTrack(events + kEndOfTrack); };
        QTest::newRow("violin") << midiFile({60, 64}, 240, 0, 40) << QList<int>{40} << false;
        QTest::newRow("drum channel") << midiFile({36, 38}, 240, 0, 0, {}, 9) << QList<int>{0} << true;
        QTest::newRow("drum channel, running status")
            << track(QByteArray("\x00\xC2\x18\x00\x92\x3C\x50\x00\x99\x24\x50\x10\x24\x00", 14)) << QList<int>{24}
            << true;
        QTest::newRow("drum channel, a note on at velocity 0 only")
            << track(QByteArray("\x00\x99\x24\x00\x00\x90\x3C\x50", 8)) << QList<int>{} << false;
        QTest::newRow("system exclusive (can make a drum channel)")
            << track(QByteArray("\x00\xF0\x05\x7E\x7F\x09\x01\xF7\x00\x90\x3C\x50", 12)) << QList<int>{} << true;
    }

    void findsInstruments()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, programs);
        QFETCH(bool, percussion);
        const std::optional<MidiInstruments> found = midiInstruments(bytes);
        QVERIFY(found);
        std::bitset<128> expected;
        for (int program : programs)
            expected.set(std::size_t(program));
        QCOMPARE(found->programs, expected);
        QCOMPARE(found->percussion, percussion);
        QVERIFY(!midiInstruments(bytes.left(bytes.size() - 1)));
    }

    void playsTheTune()
    {
        FluidPlayer player(nullptr);
        QCOMPARE(player.state(), int(IMediaPlayer::Stopped));
        player.setFile(write(QStringLiteral("melodie.mid"), midiFile({60, 64, 67, 72}, 240, 240)));
        QCOMPARE(player.state(), int(IMediaPlayer::Stopped));
        QCOMPARE(renderSeconds(player, 0.2), 0.0f);

        player.play();
        QCOMPARE(player.state(), int(IMediaPlayer::Playing));
        const float peak = renderSeconds(player, 1.0);
        QVERIFY2(peak > Audible && peak < 1.0f, qPrintable(QString::number(peak)));
    }

    // The repeat count is the number of plays in all; a tune that ended by
    // itself plays the whole count again on the next play.
    // A count below 1 is refused: it would mean "for ever" to FluidSynth.
    void repeatCountIsTheNumberOfPlays_data()
    {
        QTest::addColumn<int>("repeats");
        QTest::addColumn<int>("refused"); // set afterwards; 1: nothing set
        for (int n : {1, 2, 3})
            QTest::addRow("%d", n) << n << 1;
        QTest::newRow("2, then 0") << 2 << 0;
        QTest::newRow("2, then -1") << 2 << -1;
    }

    void repeatCountIsTheNumberOfPlays()
    {
        QFETCH(int, repeats);
        QFETCH(int, refused);
        FluidPlayer player(nullptr);
        player.setRepeatCount(repeats);
        if (refused < 1)
            player.setRepeatCount(refused);
        player.setFile(tune_);
        player.play();
        QCOMPARE(countPlays(player), repeats);
        QCOMPARE(player.state(), int(IMediaPlayer::Stopped));

        player.play();
        QCOMPARE(player.state(), int(IMediaPlayer::Playing));
        QCOMPARE(countPlays(player), repeats);
    }

    void stopSilencesAtOnceAndPlayResumes()
    {
        FluidPlayer player(nullptr);
        player.setRepeatCount(20);
        player.setFile(write(QStringLiteral("lang.mid"), midiFile({60, 62, 64, 65, 67, 69, 71, 72}, 480, 0)));
        player.play();
        QVERIFY(renderSeconds(player, 0.3) > Audible);

        player.stop();
        QCOMPARE(player.state(), int(IMediaPlayer::Stopped));
        QCOMPARE(renderBlock(player), 0.0f);
        QCOMPARE(renderSeconds(player, 1.0), 0.0f);

        player.play();
        QCOMPARE(player.state(), int(IMediaPlayer::Playing));
        QVERIFY(renderSeconds(player, 1.0) > Audible);
    }

    // A file FluidSynth cannot play is never handed to it: it would spin
    // inside the render call. The tune that played before falls silent.
    void unplayableFileIsSilent_data()
    {
        QTest::addColumn<QByteArray>("bytes"); // empty name: no file at all
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("empty file") << QByteArray("");
        QTest::newRow("text") << QByteArray("geen muziek\r\n");
        QTest::newRow("cut-off tune") << midiFile({60}, 240, 0).left(20);
    }

    void unplayableFileIsSilent()
    {
        QFETCH(QByteArray, bytes);
        const QString path =
            bytes.isNull() ? dir_.filePath(QStringLiteral("weg.mid")) : write(QStringLiteral("stuk.mid"), bytes);
        FluidPlayer player(nullptr);
        player.setRepeatCount(-1);
        player.setFile(tune_);
        player.play();
        QVERIFY(renderSeconds(player, 0.1) > Audible);

        player.setFile(path);
        player.play();
        QCOMPARE(player.state(), int(IMediaPlayer::Stopped));
        QCOMPARE(renderSeconds(player, 1.0), 0.0f);
    }

    // A tune that passes our structure check but that FluidSynth cannot
    // parse ends in silence, whatever count was asked for; before, a count
    // of 0 made FluidSynth retry for ever inside the render call.
    void unparsableTuneEndsStopped_data()
    {
        QTest::addColumn<int>("repeats");
        for (int n : {-1, 0, 1, 20})
            QTest::addRow("repeat %d", n) << n;
    }

    void unparsableTuneEndsStopped()
    {
        QFETCH(int, repeats);
        const QByteArray headerOnly("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x04\0\0\0\0", 26);
        QVERIFY(isMidiImage(headerOnly));
        const QString path = write(QStringLiteral("alleen-kop.mid"), headerOnly);
        auto player = std::make_shared<FluidPlayer>(nullptr);
        player->setRepeatCount(repeats);
        player->setFile(path);
        player->play();
        // Rendered on a thread of its own: a spinning synth fails the test
        // instead of hanging the suite.
        auto done = std::make_shared<std::promise<float>>();
        std::future<float> peak = done->get_future();
        std::thread([player, done] { done->set_value(renderSeconds(*player, 1.0)); }).detach();
        QVERIFY2(peak.wait_for(std::chrono::seconds(30)) == std::future_status::ready, "the synth spins");
        QCOMPARE(peak.get(), 0.0f);
        QCOMPARE(player->state(), int(IMediaPlayer::Stopped));
    }

    // Without a SoundFont, or with a file that is none, the music is silent
    // and the player behaves as usual.
    void withoutSoundFontSilent_data()
    {
        QTest::addColumn<QStringList>("soundFonts");
        QTest::newRow("none") << QStringList();
        QTest::newRow("missing") << QStringList{dir_.filePath(QStringLiteral("weg.sf2"))};
        QTest::newRow("junk") << QStringList{write(QStringLiteral("rommel.sf2"), QByteArray(4096, 'x'))};
    }

    void withoutSoundFontSilent()
    {
        QFETCH(QStringList, soundFonts);
        FluidPlayer player(nullptr, soundFonts);
        QVERIFY(!player.hasSoundFont());
        player.setRepeatCount(20);
        player.setFile(tune_);
        player.play();
        QCOMPARE(player.state(), int(IMediaPlayer::Playing));
        QCOMPARE(renderSeconds(player, 0.5), 0.0f);
        player.stop();
        QCOMPARE(player.state(), int(IMediaPlayer::Stopped));
    }

    // Only the instruments of our tunes are loaded, and each tune sounds as
    // with the whole SoundFont, to the last bit, from start to end. Our tunes
    // never sound as many voices at once as the synth has, so none is cut short.
    void subsetSoundsAsTheWhole_data()
    {
        QTest::addColumn<QString>("tune");
        for (const QString& tune : shippedTunes())
            QTest::newRow(qPrintable(QFileInfo(tune).fileName())) << tune;
        QVERIFY2(shippedTunes().size() >= 8, KWEKELO_STAGE_DIR "/Geluid has no tunes");
    }
    void subsetSoundsAsTheWhole()
    {
        QFETCH(QString, tune);
        FluidPlayer whole(nullptr);
        FluidPlayer subset(nullptr, FluidPlayer::standardSoundFonts(), shippedTunes());
        QVERIFY(!whole.instruments());
        QVERIFY(subset.instruments());
        QVERIFY(subset.instruments()->programs.count() < 32);

        int voices = 0;
        const QByteArray expected = renderTune(whole, tune, 600.0);
        const QByteArray sound = renderTune(subset, tune, 600.0, &voices);
        QVERIFY(subset.instruments());
        QVERIFY(whole.state() == IMediaPlayer::Stopped && subset.state() == IMediaPlayer::Stopped);
        QCOMPARE(sound.size(), expected.size());
        QVERIFY2(sound == expected, "the tune sounds different with the subset");
        QVERIFY2(voices > 0 && voices < FluidPlayer::Polyphony, qPrintable(QString::number(voices)));
    }

    // A tune that chooses an instrument the subset lacks is played with the
    // whole SoundFont, as it would have been without the subset. The first
    // one plays an instrument with modulators of its own on the reverb and
    // chorus sends, and turns those up.
    void otherInstrumentLoadsTheWhole()
    {
        const QString phone =
            write(QStringLiteral("telefoon.mid"), midiFile({60, 64}, 240, 240, 124, {{91, 127}, {93, 127}}));
        const QString violin = write(QStringLiteral("viool.mid"), midiFile({60, 64}, 240, 240, 40));
        FluidPlayer whole(nullptr);
        FluidPlayer subset(nullptr, FluidPlayer::standardSoundFonts(), {phone});
        QVERIFY(subset.instruments());
        QVERIFY2(renderTune(subset, phone, 1.0) == renderTune(whole, phone, 1.0), "the telephone sounds different");
        QVERIFY(subset.instruments());

        const QByteArray expected = renderTune(whole, violin, 1.0);
        QVERIFY2(renderTune(subset, violin, 1.0) == expected, "the violin sounds different");
        QVERIFY(!subset.instruments());
        QVERIFY(subset.hasSoundFont());
    }

    // The drum kits are loaded only for tunes that play percussion. A tune
    // that does, played on a subset without them, gets the whole SoundFont.
    void drumsSoundAsWithTheWhole()
    {
        const QString drums = write(QStringLiteral("trommels.mid"), midiFile({36, 38, 42, 49}, 120, 240, 0, {}, 9));
        FluidPlayer whole(nullptr);
        const QByteArray expected = renderTune(whole, drums, 1.5);
        QVERIFY2(expected.count('\0') < expected.size() / 2, "the drums are silent with the whole SoundFont");

        FluidPlayer withDrums(nullptr, FluidPlayer::standardSoundFonts(), {drums, tune_});
        QVERIFY(withDrums.instruments() && withDrums.instruments()->percussion);
        QVERIFY2(renderTune(withDrums, drums, 1.5) == expected, "the drums sound different with the subset");
        QVERIFY(withDrums.instruments());

        FluidPlayer melodic(nullptr, FluidPlayer::standardSoundFonts(), {tune_});
        QVERIFY(melodic.instruments() && !melodic.instruments()->percussion);
        QVERIFY2(renderTune(melodic, drums, 1.5) == expected, "the drums sound different after the subset");
        QVERIFY(!melodic.instruments());
    }

    // What the subset is made of, and the files it leaves whole.
    void subsetOfTheFile()
    {
        const QString font = FluidPlayer::standardSoundFonts().first();
        if (!QFileInfo::exists(font))
            QSKIP("the subset is checked on Debian's small General MIDI SoundFont");
        QFile file(font);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const MidiInstruments violin{std::bitset<128>().set(40), false};
        const auto subset = SoundFontSubset::make(font, violin);
        QVERIFY(subset);
        // Its head is the file's up to the preset lists, with the RIFF size its own.
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(qPrintable(font), "rb"), &std::fclose);
        QByteArray read(int(subset->size()), '\0');
        QCOMPARE(subset->read(stream.get(), 0, read.data(), read.size()), subset->size());
        QCOMPARE(read.left(4), bytes.left(4));
        QCOMPARE(qFromLittleEndian<quint32>(read.constData() + 4), quint32(subset->size() - 8));
        const qsizetype lists = bytes.lastIndexOf("LIST");
        QCOMPARE(read.mid(8, lists - 8), bytes.mid(8, lists - 8));
        QCOMPARE(read.mid(lists + 8, 4), QByteArray("pdta"));
        QVERIFY(subset->size() < bytes.size());
        // Read from the middle across the end of the file's head, and past the end.
        QByteArray part(64, '\0');
        QCOMPARE(subset->read(stream.get(), lists - 32, part.data(), 64), qint64(64));
        QCOMPARE(part, read.mid(lists - 32, 64));
        QCOMPARE(subset->read(stream.get(), subset->size() - 10, part.data(), 64), qint64(10));
        // The violin and the piano of every bank; the drum kits with percussion only.
        QVERIFY2(subset->presetCount() >= 2 && subset->presetCount() < 10,
                 qPrintable(QString::number(subset->presetCount())));
        const auto withDrums = SoundFontSubset::make(font, MidiInstruments{violin.programs, true});
        QVERIFY(withDrums);
        QVERIFY2(withDrums->presetCount() > subset->presetCount(),
                 qPrintable(QString::number(withDrums->presetCount())));

        // Not a SoundFont, cut short, or with a chunk after the preset lists: loaded whole.
        const QString junk = write(QStringLiteral("rommel.sf2"), QByteArray(4096, 'x'));
        const QString short_ = write(QStringLiteral("kort.sf2"), bytes.left(bytes.size() - 100));
        const QString after = write(QStringLiteral("erna.sf2"), bytes + "LIST" + QByteArray(8, '\0'));
        for (const QString& path : {junk, short_, after, dir_.filePath(QStringLiteral("weg.sf2"))})
            QVERIFY2(!SoundFontSubset::make(path, violin), qPrintable(path));
    }

    // Load and play, stop, play, with no rendering in between: the tune sounds.
    void startSequenceEndsSounding()
    {
        FluidPlayer player(nullptr);
        player.setRepeatCount(20);
        for (int group = 0; group < 2; ++group) {
            player.setFile(tune_);
            player.play();
            QCOMPARE(player.state(), int(IMediaPlayer::Playing));
            player.stop();
            QCOMPARE(player.state(), int(IMediaPlayer::Stopped));
            player.play();
            QCOMPARE(player.state(), int(IMediaPlayer::Playing));
        }
        QVERIFY(renderSeconds(player, 0.5) > Audible);
    }
};

QTEST_GUILESS_MAIN(tst_FluidPlayer)
#include "tst_fluidplayer.moc"
