// Every input with which the fuzzers once broke a reader, replayed through
// that reader: tests/fuzz-regressions/<reader>/<name>.
#include <QDir>
#include <QtEndian>
#include <QtTest>

#include "exercise/Vraagbestand.h"
#include "help/HelpRol.h"
#include "media/FluidPlayer.h"
#include "media/Geluid.h"
#include "media/Golfbeeld.h"
#include "toolkit/Paths.h"
#include "toolkit/TextFile.h"
#include "support/TestSupport.h"

namespace {

// Only readers with inputs get rows: folders appear as the fuzzers find faults.
void rijenVoor(const char* lezer)
{
    QTest::addColumn<QByteArray>("invoer");
    const QString map = QStringLiteral(KWEKELO_SOURCE_DIR "/tests/fuzz-regressions/") + QLatin1String(lezer);
    QStringList bestanden = QDir(map).entryList(QDir::Files, QDir::Name);
    if (bestanden.isEmpty())
        QSKIP("nog geen invoer die deze lezer ooit brak");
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
        for (const QString& regel : Tekst::splitLines(Tekst::decode(invoer)))
            QVERIFY(!regel.contains(QLatin1Char('\r')) && !regel.contains(QLatin1Char('\n')));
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
        for (auto oefening : {Vraagbestand::Oefening::Plaatje, Vraagbestand::Oefening::Woord})
            Vraagbestand::controleer(pad, oefening);
    }

    void helptekst_data() { rijenVoor("helptekst"); }
    void helptekst()
    {
        QFETCH(QByteArray, invoer);
        const QStringList regels = Tekst::splitLines(Tekst::decode(invoer));
        QCOMPARE(HelpRol::probleem(Probleem::Soort::Geen, regels.size(), QStringLiteral("Data/Help.txt")).soort == Probleem::Soort::Geen,
                 regels.size() <= HelpRol::kMaxRegels);
    }

    void midi_data() { rijenVoor("midi"); }
    void midi()
    {
        QFETCH(QByteArray, invoer);
        if (!isMidiImage(invoer))
            return;
        content.schrijf(QStringLiteral("Geluid/regressie.mid"), invoer);
        FluidPlayer speler(nullptr);
        speler.setFile(content.pad(QStringLiteral("Geluid/regressie.mid")));
        speler.play();
        std::vector<float> buffer(2 * 4096);
        for (int i = 0; i < 4; ++i)
            speler.render(buffer.data(), 4096);
        speler.stop();
        QCOMPARE(speler.state(), int(IMediaPlayer::Gestopt));
    }
};

QTEST_MAIN(TestFuzzRegressies)
#include "tst_fuzzregressies.moc"
