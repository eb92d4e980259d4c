// A word's own voice: a recording ends by itself and is stored trimmed, at
// the shipped voices' loudness, as the quiz plays it; through SDL's disk
// driver as from a microphone; without a microphone, or when it goes away,
// nothing is half written; a chosen sound file; an own voice over the
// shipped vegetables, and the computer voice back.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <deque>
#include <random>
#include <sndfile.h>

#include "audio/AudioOutput.h"
#include "audio/Luidheid.h"
#include "inhoud/Paden.h"
#include "inhoud/Stemmen.h"
#include "lesmaker/GeluidBestand.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/Opname.h"
#include "lesmaker/StemPaneel.h"
#include "lesmaker/frmLesmaker.h"
#include "media/Golfbeeld.h"
#include "support/TestSupport.h"

namespace {

constexpr double kPi = 3.14159265358979;

// Silence, a tone of the length of a spoken word, silence.
Stemklank::Klank woord(double voor, double lengte, double na, float amplitude, int rate = Stemklank::kRate)
{
    Stemklank::Klank uit(std::size_t((voor + lengte + na) * rate), 0.0f);
    const auto begin = std::size_t(voor * rate);
    for (std::size_t i = 0; i < std::size_t(lengte * rate); ++i)
        uit[begin + i] = amplitude * float(std::sin(2 * kPi * 330.0 * double(i) / rate));
    return uit;
}

// A word as a microphone gives it: hiss and a little mains hum at vloerDb
// (RMS) all through, a tone at amplitude for lengte seconds, then a soft
// ending of staart seconds that fades to a tenth of it (about -37 dB for
// the loud word: still above silence).
Stemklank::Klank metRuis(double voor, double lengte, double staart, double na, float amplitude, double vloerDb)
{
    Stemklank::Klank uit = woord(voor, lengte + staart, na, amplitude);
    const auto eind = std::size_t((voor + lengte) * Stemklank::kRate);
    const auto tot = std::size_t((voor + lengte + staart) * Stemklank::kRate);
    for (std::size_t i = eind; i < tot; ++i)
        uit[i] *= float(std::pow(0.1, double(i - eind) / double(tot - eind)));
    const double vloer = std::pow(10.0, vloerDb / 20.0);
    std::mt19937 toeval(std::uint32_t(-vloerDb * 1000));
    std::normal_distribution<double> ruis(0.0, vloer * std::sqrt(0.9));
    for (std::size_t i = 0; i < uit.size(); ++i) {
        const double brom = vloer * std::sqrt(0.1 * 2) * std::sin(2 * kPi * 50.0 * double(i) / Stemklank::kRate);
        uit[i] += float(ruis(toeval) + brom);
    }
    return uit;
}

std::vector<std::int16_t> naar16(const Stemklank::Klank& klank)
{
    std::vector<std::int16_t> uit;
    for (const float x : klank)
        uit.push_back(std::int16_t(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f)));
    return uit;
}

// A stored voice as the quiz plays it: its own decoder, at the device rate;
// its loudness as the ear hears it (BS.1770).
struct Gehoord {
    double seconden = 0;
    double db = 0;
};
Gehoord hoor(const QByteArray& wav)
{
    const std::vector<float> samples = decodeerGolfbeeld(wav);
    const std::size_t frames = samples.size() / AudioOutput::Channels;
    const double lufs = Luidheid::geintegreerd(samples.data(), frames, AudioOutput::Channels, AudioOutput::SampleRate);
    return {double(frames) / AudioOutput::SampleRate, std::isfinite(lufs) ? lufs : -999.0};
}

// The mean loudness of the shipped voices.
double stemmenDb()
{
    const QString map = QStringLiteral(KWEKELO_STAGE_DIR "/Geluid/Woorden");
    double som = 0;
    int n = 0;
    for (const QString& naam : QDir(map).entryList({QStringLiteral("*.wav")}, QDir::Files)) {
        QFile f(map + QLatin1Char('/') + naam);
        if (f.open(QIODevice::ReadOnly)) {
            som += hoor(f.readAll()).db;
            ++n;
        }
    }
    return n == 0 ? 0 : som / n;
}

QByteArray lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The stored format: PCM, mono, 16-bit, 22 050 Hz.
void vergelijkVorm(const QByteArray& wav)
{
    QVERIFY(wav.startsWith("RIFF") && wav.mid(8, 8) == "WAVEfmt ");
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 20), quint16(1));
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), quint16(1));
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 24), quint32(22050));
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), quint16(16));
}

bool schrijfGeluid(const QString& pad, int formaat, int rate, int kanalen, const Stemklank::Klank& mono)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = kanalen;
    info.format = formaat;
    SNDFILE* f = sf_open(QFile::encodeName(pad).constData(), SFM_WRITE, &info);
    if (!f)
        return false;
    std::vector<float> verweven;
    for (const float x : mono)
        verweven.insert(verweven.end(), std::size_t(kanalen), x);
    sf_writef_float(f, verweven.data(), sf_count_t(mono.size()));
    sf_close(f);
    return true;
}

// A microphone that gives what the test says, and can be pulled out.
class FakeMicrofoon final : public IAudioCapture {
public:
    std::deque<std::vector<std::int16_t>> stukken;
    bool weg = false; // after the last piece
    bool open() override { return true; }
    void close() override {}
    bool take(std::vector<std::int16_t>& into) override
    {
        if (stukken.empty())
            return !weg;
        into.insert(into.end(), stukken.front().begin(), stukken.front().end());
        stukken.pop_front();
        return true;
    }
};

} // namespace

class TestStemOpname : public QObject {
    Q_OBJECT

    QTemporaryDir thuis_;
    double stemmenDb_ = 0;

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", thuis_.filePath(QStringLiteral("data")).toUtf8());
        initTestApplication();
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
        Paden::zetInhoudsMap(QStringLiteral(KWEKELO_STAGE_DIR));
        stemmenDb_ = stemmenDb();
        QVERIFY(stemmenDb_ < -10 && stemmenDb_ > -25);
    }

    void opname_data()
    {
        QTest::addColumn<Stemklank::Klank>("invoer");
        QTest::addColumn<double>("klaarNa");   // seconds fed when it ended
        QTest::addColumn<double>("woordDuur"); // seconds stored; 0: nothing
        QTest::newRow("woord tussen stiltes") << woord(0.5, 0.8, 2.0, 0.3f) << 2.0 << 0.82;
        QTest::newRow("zacht") << woord(0.3, 0.6, 2.0, 0.04f) << 1.6 << 0.62;
        QTest::newRow("te hard") << woord(0.3, 0.6, 2.0, 1.0f) << 1.6 << 0.62;
        QTest::newRow("pauze in het woord") << [] {
            Stemklank::Klank k = woord(0.3, 0.5, 0.4, 0.3f);
            const Stemklank::Klank tweede = woord(0, 0.5, 2.0, 0.3f);
            k.insert(k.end(), tweede.begin(), tweede.end());
            return k;
        }() << 2.4 << 1.42;
        QTest::newRow("langer dan 3 s") << woord(0.2, 4.0, 0, 0.3f) << 3.0 << 2.81;
        QTest::newRow("alleen stilte") << woord(3.5, 0, 0, 0) << 3.0 << 0.0;
    }

    // It ends after the word and a moment of silence, or at 3 s; stored
    // trimmed to the word and at the shipped voices' loudness.
    void opname()
    {
        QFETCH(Stemklank::Klank, invoer);
        QFETCH(double, klaarNa);
        QFETCH(double, woordDuur);
        const std::vector<std::int16_t> samples = naar16(invoer);
        Opname opname;
        float hoogste = 0;
        for (std::size_t i = 0; i < samples.size() && !opname.klaar(); i += 512) {
            opname.voeg(samples.data() + i, std::min<std::size_t>(512, samples.size() - i));
            hoogste = std::max(hoogste, opname.niveau());
        }
        QVERIFY(opname.klaar());
        QVERIFY2(std::abs(opname.seconden() - klaarNa) < 0.03, qPrintable(QString::number(opname.seconden())));
        const Stemklank::Klank klank = opname.klank();
        if (woordDuur == 0) {
            QVERIFY(klank.empty());
            return;
        }
        QVERIFY(hoogste > 0.03f);
        const Gehoord gehoord = hoor(Stemklank::naarWav(klank));
        QVERIFY2(std::abs(gehoord.seconden - woordDuur) < 0.03, qPrintable(QString::number(gehoord.seconden)));
        QVERIFY2(std::abs(gehoord.db - stemmenDb_) <= 1.0, qPrintable(QString::number(gehoord.db)));
        QVERIFY(*std::max_element(klank.begin(), klank.end()) <= 1.0f);
    }

    void ruisvloer_data()
    {
        QTest::addColumn<Stemklank::Klank>("invoer");
        QTest::addColumn<double>("klaarNa");   // seconds fed when it ended
        QTest::addColumn<double>("woordDuur"); // seconds stored
        for (const double vloer : {-45.0, -50.0, -55.0, -60.0, -70.0})
            QTest::addRow("ruis op %g dB", vloer) << metRuis(0.5, 0.6, 0, 2.0, 0.3f, vloer) << 1.8 << 0.62;
        for (const double vloer : {-45.0, -55.0})
            QTest::addRow("zachte staart, ruis op %g dB", vloer)
                << metRuis(0.5, 0.5, 0.3, 2.0, 0.3f, vloer) << 2.0 << 0.82;
        QTest::newRow("zacht woord, ruis op -55 dB") << metRuis(0.5, 0.6, 0, 2.0, 0.05f, -55) << 1.8 << 0.62;
    }

    // A microphone is never digitally silent: its own hiss and hum below the
    // level of silence neither start the word nor keep it going, are trimmed
    // off both ends, and do not count in its loudness. A soft ending above
    // that level stays.
    void ruisvloer()
    {
        QFETCH(Stemklank::Klank, invoer);
        QFETCH(double, klaarNa);
        QFETCH(double, woordDuur);
        const std::vector<std::int16_t> samples = naar16(invoer);
        Opname opname;
        for (std::size_t i = 0; i < samples.size() && !opname.klaar(); i += 512) {
            const std::size_t n = std::min<std::size_t>(512, samples.size() - i);
            opname.voeg(samples.data() + i, n);
            if (double(i + n) / Stemklank::kRate < 0.45)
                QCOMPARE(opname.stand(), Opname::Stand::Wachten);
        }
        QVERIFY(opname.klaar());
        QVERIFY2(std::abs(opname.seconden() - klaarNa) < 0.03, qPrintable(QString::number(opname.seconden())));
        // The same word cut to where the recording stopped, and whole, as
        // from a chosen sound file: both stored alike.
        const Stemklank::Klank opgenomen = opname.klank();
        const Stemklank::Klank gekozen = Stemklank::verwerkt(invoer);
        for (const Stemklank::Klank& klank : {opgenomen, gekozen}) {
            const Gehoord gehoord = hoor(Stemklank::naarWav(klank));
            QVERIFY2(std::abs(gehoord.seconden - woordDuur) < 0.03, qPrintable(QString::number(gehoord.seconden)));
            QVERIFY2(std::abs(gehoord.db - stemmenDb_) <= 1.0, qPrintable(QString::number(gehoord.db)));
        }
    }

    // SDL's disk driver reads the microphone from a file: the word is
    // recorded, ends by itself and is stored as the quiz plays it.
    void schijfDriver()
    {
        QTemporaryDir map;
        const QString invoer = map.filePath(QStringLiteral("microfoon.raw"));
        const std::vector<std::int16_t> samples = naar16(woord(0.5, 0.8, 2.5, 0.25f));
        QFile f(invoer);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char*>(samples.data()), qint64(samples.size() * 2));
        f.close();
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILEIN", QFile::encodeName(invoer));
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(map.filePath(QStringLiteral("luidspreker.raw"))));
        qputenv("SDL_DISKAUDIODELAY", "0");
        const auto terug = qScopeGuard([] {
            qputenv("SDL_AUDIODRIVER", "dummy");
            qunsetenv("SDL_DISKAUDIOFILEIN");
        });

        StemPaneel paneel;
        const QString stem = map.filePath(QStringLiteral("Geluid/Woorden/wortel.wav"));
        paneel.toon(QStringLiteral("wortel"), stem, {});
        QTest::mouseClick(paneel.cmdOpnemen, Qt::LeftButton);
        QVERIFY2(paneel.neemtOp(), qPrintable(paneel.lblStem->text()));
        QCOMPARE(paneel.cmdOpnemen->text(), QStringLiteral("■ Stoppen"));
        QTRY_VERIFY_WITH_TIMEOUT(!paneel.neemtOp(), 10000);
        QVERIFY2(paneel.lblStem->text().startsWith(QStringLiteral("Opgenomen")), qPrintable(paneel.lblStem->text()));
        const QByteArray wav = lees(stem);
        vergelijkVorm(wav);
        const Gehoord gehoord = hoor(wav);
        QVERIFY2(std::abs(gehoord.seconden - 0.82) < 0.05, qPrintable(QString::number(gehoord.seconden)));
        QVERIFY2(std::abs(gehoord.db - stemmenDb_) <= 1.0, qPrintable(QString::number(gehoord.db)));
        QVERIFY(paneel.cmdAfspelen->isEnabled() && paneel.cmdStemWeg->isEnabled());
    }

    // No sound system to record from: the record button says so, a chosen
    // sound file still becomes the voice.
    void geenMicrofoon()
    {
        QTemporaryDir map;
        StemPaneel paneel;
        const QString stem = map.filePath(QStringLiteral("Geluid/Woorden/ui.wav"));
        paneel.toon(QStringLiteral("ui"), stem, {});
        qputenv("SDL_AUDIODRIVER", "geen-geluid");
        QTest::mouseClick(paneel.cmdOpnemen, Qt::LeftButton);
        qputenv("SDL_AUDIODRIVER", "dummy");
        QVERIFY(!paneel.neemtOp());
        QCOMPARE(paneel.cmdOpnemen->text().remove(QLatin1Char('&')), QStringLiteral("● Geen microfoon"));
        QVERIFY(paneel.lblStem->text().contains(QStringLiteral("geen microfoon")));
        QVERIFY(!QFileInfo::exists(stem));

        const QString bestand = map.filePath(QStringLiteral("ui-opname.wav"));
        QVERIFY(schrijfGeluid(bestand, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, woord(0.4, 0.5, 0.4, 0.5f, 44100)));
        paneel.kiesGeluid = [bestand] { return bestand; };
        QVERIFY(paneel.cmdGeluidKiezen->isEnabled());
        QTest::mouseClick(paneel.cmdGeluidKiezen, Qt::LeftButton);
        vergelijkVorm(lees(stem));
        QVERIFY(paneel.cmdAfspelen->isEnabled());
        QTest::mouseClick(paneel.cmdAfspelen, Qt::LeftButton);
    }

    // Pulled out halfway: the voice there was stays as it was, byte for byte.
    void microfoonValtWeg()
    {
        QTemporaryDir map;
        const QString stem = map.filePath(QStringLiteral("Geluid/Woorden/prei.wav"));
        QDir().mkpath(QFileInfo(stem).path());
        const QByteArray oud = Stemklank::naarWav(woord(0, 0.4, 0, 0.2f));
        QFile f(stem);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(oud);
        f.close();

        StemPaneel paneel;
        paneel.maakMicrofoon = [] {
            auto m = std::make_unique<FakeMicrofoon>();
            const std::vector<std::int16_t> samples = naar16(woord(0.2, 0.6, 0, 0.3f));
            for (std::size_t i = 0; i < samples.size(); i += 700)
                m->stukken.emplace_back(samples.begin() + qsizetype(i),
                                        samples.begin() + qsizetype(std::min(samples.size(), i + 700)));
            m->weg = true;
            return m;
        };
        paneel.toon(QStringLiteral("prei"), stem, {});
        QTest::mouseClick(paneel.cmdOpnemen, Qt::LeftButton);
        QVERIFY(paneel.neemtOp());
        QTRY_VERIFY(!paneel.neemtOp());
        QCOMPARE(paneel.cmdOpnemen->text().remove(QLatin1Char('&')), QStringLiteral("● Geen microfoon"));
        QVERIFY(paneel.lblStem->text().contains(QStringLiteral("weggevallen")));
        QCOMPARE(lees(stem), oud);
        QCOMPARE(QDir(QFileInfo(stem).path()).entryList(QDir::Files | QDir::Hidden), QStringList{"prei.wav"});
    }

    void geluidBestand_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<int>("formaat"); // 0: not a sound at all
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("kanalen");
        QTest::addColumn<Stemklank::Klank>("klank");
        QTest::addColumn<QString>("fout"); // empty: becomes the voice
        QTest::newRow("flac 48 kHz") << "a.flac" << (SF_FORMAT_FLAC | SF_FORMAT_PCM_16) << 48000 << 1
                                     << woord(0.3, 0.7, 0.3, 0.2f, 48000) << QString();
        QTest::newRow("ogg vorbis") << "a.ogg" << (SF_FORMAT_OGG | SF_FORMAT_VORBIS) << 44100 << 2
                                    << woord(0.3, 0.7, 0.3, 0.2f, 44100) << QString();
        QTest::newRow("aiff 8 kHz") << "a.aiff" << (SF_FORMAT_AIFF | SF_FORMAT_PCM_16) << 8000 << 1
                                    << woord(0.1, 0.7, 0.1, 0.5f, 8000) << QString();
        QTest::newRow("te lang") << "lang.wav" << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 22050 << 1
                                 << woord(0.2, 4.0, 0.2, 0.3f) << QStringLiteral("hoogstens 3 seconden");
        QTest::newRow("stilte") << "stil.wav" << (SF_FORMAT_WAV | SF_FORMAT_PCM_16) << 22050 << 1 << woord(1.0, 0, 0, 0)
                                << QStringLiteral("niets in te horen");
        QTest::newRow("geen geluid") << "tekst.wav" << 0 << 0 << 0 << Stemklank::Klank()
                                     << QStringLiteral("kan niet gelezen worden");
    }

    void geluidBestand()
    {
        QFETCH(QString, naam);
        QFETCH(int, formaat);
        QFETCH(int, rate);
        QFETCH(int, kanalen);
        QFETCH(Stemklank::Klank, klank);
        QFETCH(QString, fout);
        QTemporaryDir map;
        const QString pad = map.filePath(naam);
        if (formaat == 0) {
            QFile f(pad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Dit is geen geluid.\n");
        } else {
            QVERIFY(schrijfGeluid(pad, formaat, rate, kanalen, klank));
        }
        const GeluidBestand::Gelezen gelezen = GeluidBestand::lees(pad);
        if (!fout.isEmpty()) {
            QVERIFY2(gelezen.fout.contains(fout), qPrintable(gelezen.fout));
            QVERIFY(gelezen.klank.empty());
            return;
        }
        QVERIFY2(gelezen.fout.isEmpty(), qPrintable(gelezen.fout));
        const Gehoord gehoord = hoor(Stemklank::naarWav(gelezen.klank));
        QVERIFY2(std::abs(gehoord.seconden - 0.72) < 0.05, qPrintable(QString::number(gehoord.seconden)));
        QVERIFY2(std::abs(gehoord.db - stemmenDb_) <= 1.0, qPrintable(QString::number(gehoord.db)));
    }

    // Over the shipped vegetables: the own voice goes where the quiz prefers
    // it, and "Computerstem terug" brings the computer's back.
    void eigenStemBijGroenten()
    {
        frmLesmaker venster;
        QVERIFY(venster.open(LesMap::groentenMap()));
        venster.lstWoorden->setCurrentRow(0);
        const QString groente = venster.les().woorden.at(0).woord;
        StemPaneel* paneel = venster.stemPaneel;
        QVERIFY(paneel->cmdOpnemen->isEnabled());
        QCOMPARE(paneel->cmdStemWeg->text().remove(QLatin1Char('&')), QStringLiteral("Computerstem terug"));
        QVERIFY(!paneel->cmdStemWeg->isEnabled());

        QTemporaryDir map;
        const QString bestand = map.filePath(QStringLiteral("mijn-stem.wav"));
        QVERIFY(schrijfGeluid(bestand, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, woord(0.2, 0.6, 0.2, 0.3f)));
        paneel->kiesGeluid = [bestand] { return bestand; };
        QTest::mouseClick(paneel->cmdGeluidKiezen, Qt::LeftButton);
        const QString eigen = Stemmen::gebruikersMap() + QLatin1Char('/') + groente + QStringLiteral(".wav");
        QVERIFY(QFileInfo(eigen).isFile());
        QCOMPARE(Stemmen::pad(groente), eigen);
        QVERIFY(paneel->cmdStemWeg->isEnabled());

        QTest::mouseClick(paneel->cmdStemWeg, Qt::LeftButton);
        QVERIFY(!QFileInfo::exists(eigen));
        QCOMPARE(Stemmen::pad(groente),
                 Stemmen::inhoudsStemmen() + QLatin1Char('/') + groente + QStringLiteral(".wav"));
        QVERIFY(paneel->cmdAfspelen->isEnabled());
    }
};

QTEST_MAIN(TestStemOpname)
#include "tst_stemopname.moc"
