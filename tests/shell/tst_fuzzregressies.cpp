// Every input with which the fuzzers once broke a reader, replayed through
// that reader: tests/fuzz-regressions/<reader>/<name>.
#include <QDir>
#include <QStringEncoder>
#include <QtEndian>
#include <QtTest>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

#include "audio/FluidPlayer.h"
#include "exercise/Vraagbestand.h"
#include "help/HelpRol.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "inhoud/Tekst.h"
#include "media/Geluid.h"
#include "media/Golfbeeld.h"
#include "support/TestSupport.h"

namespace {

// Every reader has inputs: a reader without any would pass without a check.
void rijenVoor(const char* lezer)
{
    QTest::addColumn<QByteArray>("invoer");
    const QString map = QStringLiteral(KWEKELO_SOURCE_DIR "/tests/fuzz-regressions/") + QLatin1String(lezer);
    QStringList bestanden = QDir(map).entryList(QDir::Files, QDir::Name);
    QVERIFY2(!bestanden.isEmpty(), qPrintable(QStringLiteral("geen invoer in ") + map));
    for (const QString& naam : std::as_const(bestanden)) {
        QFile f(map + QLatin1Char('/') + naam);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QTest::newRow(qPrintable(naam)) << f.readAll();
    }
}

// The chunks of a WAVE image, each claiming no more than the image holds.
bool lengtesEerlijk(const QByteArray& beeld)
{
    qsizetype at = 0;
    if (beeld.size() >= 12 && beeld.startsWith("RIFF") && beeld.mid(8, 4) == "WAVE")
        at = 12;
    else if (beeld.startsWith("WAVE"))
        at = 4; // SDL reads it without the RIFF header too
    else
        return true;
    while (at + 8 <= beeld.size()) {
        const quint32 lengte = qFromLittleEndian<quint32>(beeld.constData() + at + 4);
        if (qsizetype(lengte) > beeld.size() - at - 8)
            return false;
        at += 8 + qsizetype(lengte) + qsizetype(lengte & 1);
    }
    return true;
}

} // namespace

class TestFuzzRegressies : public QObject {
    Q_OBJECT

    FixtureContent content;

private Q_SLOTS:
    void golfbeeld_data() { rijenVoor("golfbeeld"); }
    void golfbeeld()
    {
        QFETCH(QByteArray, invoer);
        // SDL is never asked for more memory than the sound file holds.
        QVERIFY(lengtesEerlijk(metEerlijkeLengtes(invoer)));
        const std::vector<float> samples = decodeerGolfbeeld(invoer);
        QCOMPARE(samples.size() % 2, std::size_t(0));
        // The content check reads it the same way.
        if (!samples.empty())
            QVERIFY(isWaveImage(invoer));
    }

    // A WAVE whose data chunk claims 2 GB keeps the sound it does hold.
    void liegendeLengteHoudtHetGeluid()
    {
        QByteArray wav = FixtureContent::goedWav();
        const qsizetype dataLengte = wav.indexOf("data") + 4;
        const std::vector<float> eerlijk = decodeerGolfbeeld(wav);
        qToLittleEndian(quint32(0x7FFFFF00), wav.data() + dataLengte);
        QVERIFY(!lengtesEerlijk(wav));
        QVERIFY(lengtesEerlijk(metEerlijkeLengtes(wav)));
        QCOMPARE(decodeerGolfbeeld(wav), eerlijk);
    }

    void tekst_data() { rijenVoor("tekst"); }
    void tekst()
    {
        QFETCH(QByteArray, invoer);
        const QString tekst = Tekst::decodeer(invoer);
        for (const QString& regel : Tekst::splitsRegels(tekst))
            QVERIFY(!regel.contains(QLatin1Char('\r')) && !regel.contains(QLatin1Char('\n')));
        // The byte order mark is read, not shown; the text reads back the same with any mark.
        QVERIFY(!tekst.startsWith(QChar(0xFEFF)));
        for (const auto codering : {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
            QStringEncoder encoder(codering, QStringConverter::Flag::WriteBom);
            QCOMPARE(Tekst::decodeer(encoder.encode(tekst)), tekst);
        }
        // Read from a file within a bound, exactly; one byte less is too large.
        content.schrijf(QStringLiteral("Data/tekst.txt"), invoer);
        const QString pad = content.pad(QStringLiteral("Data/tekst.txt"));
        QCOMPARE(Inlezen::lees(pad, invoer.size()).bytes, invoer);
        QCOMPARE(Inlezen::lees(pad, invoer.size() - 1).fout, Probleem::Soort::TeGroot);
    }

    void vraagbestand_data() { rijenVoor("vraagbestand"); }
    void vraagbestand()
    {
        QFETCH(QByteArray, invoer);
        content.schrijf(QStringLiteral("Data/kwekelo1.txt"), invoer);
        const QString pad = content.pad(QStringLiteral("Data/kwekelo1.txt"));
        for (int nr = 1; nr <= Vraagbestand::kGespeeldeRegels; ++nr) {
            const Vraagbestand::Vraag vraag = Vraagbestand::lees(pad, nr);
            QCOMPARE(vraag.ok, vraag.probleem.soort == Probleem::Soort::Geen);
        }
        for (const Vraagvelden& vorm : kVraagvelden) {
            const Vraagsoort oefening = vorm.soort;
            const Problemen problemen = Vraagbestand::controleer(pad, oefening);
            QVERIFY(!problemen.isEmpty());
            // Bytes that are no text are said once, not as a broken line each.
            if (!Tekst::isTekst(invoer)) {
                QCOMPARE(problemen.size(), 1);
                QCOMPARE(problemen[0].soort, Probleem::Soort::GeenTekst);
            }
            for (const Probleem& p : problemen) {
                QVERIFY2(!p.tekst.contains(QChar(0)) && !p.tekst.contains(QChar(0xFEFF)), qPrintable(p.melding()));
                QCOMPARE(p.bestand, QStringLiteral("Data/kwekelo1.txt"));
                // A blank picture field says so, and which field.
                if (p.soort == Probleem::Soort::VeldLeeg)
                    QVERIFY(p.tekst.contains(QStringLiteral("veld %1").arg(p.veld + 1)));
            }
        }
    }

    void helptekst_data() { rijenVoor("helptekst"); }
    void helptekst()
    {
        QFETCH(QByteArray, invoer);
        content.schrijf(QStringLiteral("Data/Help.txt"), invoer);
        const Tekst::Bestand bestand = Tekst::lees(content.pad(QStringLiteral("Data/Help.txt")));
        QCOMPARE(bestand.ok, Tekst::isTekst(invoer));
        const Probleem probleem =
            HelpRol::probleem(bestand.fout, bestand.regels.size(), QStringLiteral("Data/Help.txt"));
        QCOMPARE(probleem.soort == Probleem::Soort::Geen, bestand.ok && bestand.regels.size() <= HelpRol::kMaxRegels);
        if (bestand.ok)
            QVERIFY(!bestand.regels.value(0).startsWith(QChar(0xFEFF)));
        const QStringList regels = Tekst::splitsRegels(Tekst::decodeer(invoer));
        QCOMPARE(HelpRol::probleem(Probleem::Soort::Geen, regels.size(), QStringLiteral("Data/Help.txt")).soort ==
                     Probleem::Soort::Geen,
                 regels.size() <= HelpRol::kMaxRegels);
    }

    void midi_data() { rijenVoor("midi"); }
    void midi()
    {
        QFETCH(QByteArray, invoer);
        content.schrijf(QStringLiteral("Geluid/regressie.mid"), invoer);
        // With a count the program never asks for too: it must be refused.
        for (const int herhalingen : {20, 0, -1}) {
            auto speler = std::make_shared<FluidPlayer>(nullptr);
            speler->setRepeatCount(herhalingen);
            speler->setFile(content.pad(QStringLiteral("Geluid/regressie.mid")));
            speler->play();
            // On its own thread: a synth that spins fails here instead of hanging.
            auto klaar = std::make_shared<std::promise<void>>();
            std::future<void> gerenderd = klaar->get_future();
            std::thread([speler, klaar] {
                std::vector<float> buffer(2 * 4096);
                for (int i = 0; i < 4; ++i)
                    speler->render(buffer.data(), 4096);
                klaar->set_value();
            }).detach();
            QVERIFY2(gerenderd.wait_for(std::chrono::seconds(30)) == std::future_status::ready,
                     "de synthesizer blijft draaien");
            speler->stop();
            QCOMPARE(speler->state(), int(IMediaPlayer::Stopped));
        }
    }
};

QTEST_MAIN(TestFuzzRegressies)
#include "tst_fuzzregressies.moc"
