// A series without a window: what it counts, when its gate lets an answer or
// a tick through, how its countdown runs and waits for the opening word,
// which lines it asks, and what it says at its end, as its signals say it.
#include <QtTest>

#include <utility>

#include "exercise/Reeks.h"
#include "exercise/RegelsOpMaat.h"
#include "exercise/Vraagvolgorde.h"
#include "support/TestSupport.h"

namespace {

QString naam(Reeks::Uitkomst uitkomst)
{
    switch (uitkomst) {
    case Reeks::Uitkomst::Goed:
        return QStringLiteral("goed");
    case Reeks::Uitkomst::Fout:
        return QStringLiteral("fout");
    case Reeks::Uitkomst::TijdOm:
        return QStringLiteral("tijd om");
    }
    return QString();
}

// Every signal of a series, in the order it came.
struct Logboek {
    QStringList regels;

    explicit Logboek(Reeks& reeks)
    {
        QObject::connect(&reeks, &Reeks::aftellen, [this](bool loopt) {
            regels << (loopt ? QStringLiteral("klok aan") : QStringLiteral("klok uit"));
        });
        QObject::connect(&reeks, &Reeks::tijdVeranderd,
                         [this](int tijd) { regels << QStringLiteral("tijd %1").arg(tijd); });
        QObject::connect(&reeks, &Reeks::geteld,
                         [this](int aantal) { regels << QStringLiteral("aantal %1").arg(aantal); });
        QObject::connect(&reeks, &Reeks::oordeel,
                         [this](Reeks::Uitkomst u) { regels << QStringLiteral("oordeel ") + naam(u); });
        QObject::connect(&reeks, &Reeks::gescoord,
                         [this](int score) { regels << QStringLiteral("score %1").arg(score); });
        QObject::connect(&reeks, &Reeks::uitslag,
                         [this](Reeks::Uitkomst u) { regels << QStringLiteral("uitslag ") + naam(u); });
        QObject::connect(&reeks, &Reeks::volgende, [this] { regels << QStringLiteral("volgende"); });
        QObject::connect(&reeks, &Reeks::einde, [this] { regels << QStringLiteral("einde"); });
    }

    QStringList neem() { return std::exchange(regels, {}); }
};

// Lines chosen by the test; notes what the series asked of it.
class VasteRegels final : public IRegelkeuze {
public:
    void begin(IRandom&) override { gevraagd << QStringLiteral("begin"); }
    std::int32_t volgende(IRandom&, bool eerste) override
    {
        gevraagd << (eerste ? QStringLiteral("eerste") : QStringLiteral("vervolg"));
        return regels.value(volgende_++);
    }
    std::int32_t vooruit() const override { return 0; }

    QList<int> regels;
    QStringList gevraagd;

private:
    int volgende_ = 0;
};

} // namespace

class TestReeks : public QObject {
    Q_OBJECT

    ScriptedRandom toeval;
    bool klinkt = false; // the opening word still sounds
    std::unique_ptr<Reeks> reeks;
    std::unique_ptr<Logboek> log;

    // "Starten" or "Volgende" and a question opened, with the countdown on.
    void openVraag(bool eerste, bool openingsWoord = false)
    {
        if (eerste)
            reeks->start();
        else
            reeks->vervolg();
        reeks->StartTijd(true);
        QCOMPARE(reeks->KiesRegel(), eerste);
        reeks->openVraag(openingsWoord);
    }

    void beantwoord(QChar uitkomst)
    {
        if (uitkomst == QLatin1Char('t')) {
            for (int tik = 0; tik < Reeks::kSeconden; ++tik)
                reeks->tik();
        } else {
            reeks->antwoord(uitkomst == QLatin1Char('g'));
        }
    }

private Q_SLOTS:
    // The walk foresees the next line exactly when no draw decides it, and
    // foreseeing draws nothing: the pictures made ahead are the next
    // question's, and the walk is the one it always was.
    void wandelingVooruit()
    {
        for (quint32 zaad = 1; zaad <= 40; ++zaad) {
            ZaadToeval toeval(zaad);
            ZaadToeval zelfde(zaad);
            Vraagvolgorde wandeling;
            Vraagvolgorde zonderVooruit;
            wandeling.begin(toeval);
            zonderVooruit.begin(zelfde);
            int voorzien = 0;
            for (int vraag = 0; vraag < 30; ++vraag) {
                const bool eerste = vraag % 10 == 0;
                const int vooruit = wandeling.vooruit();
                const int regel = wandeling.volgende(toeval, eerste);
                QCOMPARE(regel, zonderVooruit.volgende(zelfde, eerste));
                if (eerste || vraag == 0)
                    continue;
                if (vooruit != 0) {
                    QCOMPARE(regel, vooruit);
                    ++voorzien;
                } else {
                    QVERIFY(regel <= 10); // back near the top, drawn
                }
            }
            QVERIFY(voorzien > 0);
        }
    }

    // A series chosen for one child foresees every line after the first.
    void opMaatVooruit()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("kwekelo2.txt"));
        QFile bestand(pad);
        QVERIFY(bestand.open(QIODevice::WriteOnly));
        bestand.write(FixtureContent::vragen2(40));
        bestand.close();
        ZaadToeval toeval(7);
        RegelsOpMaat keuze([pad] { return pad; }, Vraagsoort::Woord, [] { return Voortgang::Kind{}; },
                           [] { return QDate(2026, 3, 2); }, 10);
        keuze.begin(toeval);
        (void)keuze.volgende(toeval, true);
        for (int vraag = 1; vraag < 25; ++vraag) {
            const int vooruit = keuze.vooruit();
            QCOMPARE(keuze.vooruit(), vooruit);
            const int regel = keuze.volgende(toeval, vraag % 10 == 0);
            if (vraag % 10 != 0)
                QCOMPARE(regel, vooruit);
            QVERIFY(regel >= 1 && regel <= 37);
        }
    }

    void init()
    {
        toeval = ScriptedRandom();
        klinkt = false;
        reeks = std::make_unique<Reeks>(toeval, [this] { return klinkt; });
        log = std::make_unique<Logboek>(*reeks);
        reeks->zetKlaar();
        QCOMPARE(log->neem(), QStringList({QStringLiteral("aantal 0"), QStringLiteral("score 0")}));
        QVERIFY(!reeks->MagAntwoorden());
    }

    // One judging, signal by signal: the count first, then the sound, then
    // the score, the feedback and "Volgende".
    void eenOordeel_data()
    {
        QTest::addColumn<QChar>("uitkomst"); // g: right, f: wrong, t: the time runs out
        QTest::addColumn<QStringList>("signalen");
        QTest::newRow("goed") << QChar(u'g')
                              << QStringList{"aantal 1", "oordeel goed", "score 1", "uitslag goed", "volgende"};
        QTest::newRow("fout") << QChar(u'f')
                              << QStringList{"aantal 1", "oordeel fout", "score 0", "uitslag fout", "volgende"};
        QStringList tijdOm;
        for (int t = 9; t >= 0; --t)
            tijdOm << QStringLiteral("tijd %1").arg(t);
        tijdOm << QStringList{"klok uit", "aantal 1", "oordeel tijd om", "score 0", "uitslag tijd om", "volgende"};
        QTest::newRow("tijd om") << QChar(u't') << tijdOm;
    }
    void eenOordeel()
    {
        QFETCH(QChar, uitkomst);
        QFETCH(QStringList, signalen);
        reeks->start();
        reeks->StartTijd(true);
        QCOMPARE(log->neem(), QStringList({QStringLiteral("tijd 10"), QStringLiteral("klok aan")}));
        QVERIFY(reeks->KiesRegel());
        reeks->openVraag(false);
        QVERIFY(reeks->MagAntwoorden());
        QVERIFY(log->neem().isEmpty());
        beantwoord(uitkomst);
        QCOMPARE(log->neem(), signalen);
        QVERIFY(!reeks->MagAntwoorden());
        QCOMPARE(reeks->Aantal(), 1);
        QCOMPARE(reeks->Score(), uitkomst == QLatin1Char('g') ? 1 : 0);
    }

    // Whole series: every answer and time-out counts one question, the right
    // answers one point; the tenth judging ends the series and its message
    // says the score with the right word.
    void heleReeks_data()
    {
        QTest::addColumn<QString>("uitkomsten"); // one letter per question, as in eenOordeel
        QTest::addColumn<int>("lengte");         // 0: the series' own ten
        QTest::addColumn<QString>("gemaakt");
        QTest::addColumn<QString>("behaald");
        QTest::newRow("alles goed") << "gggggggggg" << 0 << "Je hebt 10 oefeningen gemaakt."
                                    << "Je hebt 10 punten behaald.";
        QTest::newRow("niets goed") << "fffffffttf" << 0 << "Je hebt 10 oefeningen gemaakt."
                                    << "Je hebt 0 punten behaald.";
        QTest::newRow("een punt") << "ftfffffgff" << 0 << "Je hebt 10 oefeningen gemaakt."
                                  << "Je hebt 1 punt behaald.";
        QTest::newRow("zeven, tijd om bij de tiende") << "ggfggfgggt" << 0 << "Je hebt 10 oefeningen gemaakt."
                                                      << "Je hebt 7 punten behaald.";
        QTest::newRow("een reeks van drie") << "gfg" << 3 << "Je hebt 3 oefeningen gemaakt."
                                            << "Je hebt 2 punten behaald.";
    }
    void heleReeks()
    {
        QFETCH(QString, uitkomsten);
        QFETCH(int, lengte);
        QFETCH(QString, gemaakt);
        QFETCH(QString, behaald);
        if (lengte > 0)
            reeks->zetAantalOef(lengte);
        int score = 0;
        for (int vraag = 1; vraag <= uitkomsten.size(); ++vraag) {
            openVraag(vraag == 1);
            log->neem();
            const QChar uitkomst = uitkomsten.at(vraag - 1);
            beantwoord(uitkomst);
            score += uitkomst == QLatin1Char('g');
            QCOMPARE(reeks->Aantal(), vraag);
            QCOMPARE(reeks->Score(), score);
            const QStringList signalen = log->neem();
            const bool laatste = vraag == uitkomsten.size();
            QCOMPARE(signalen.count(QStringLiteral("volgende")), laatste ? 0 : 1);
            QCOMPARE(signalen.count(QStringLiteral("einde")), laatste ? 1 : 0);
        }
        QCOMPARE(reeks->eindTekst().split(QStringLiteral("\r\n")),
                 QStringList({QStringLiteral("Deze oefeningenreeks is ten einde."), gemaakt, QString(), behaald,
                              QString(), QStringLiteral("Wil je nog eens oefenen ?")}));
        // Ja: the set-up begins a new series at 0 op 0, at its first line.
        reeks->zetKlaar();
        QCOMPARE(reeks->Aantal(), 0);
        QCOMPARE(reeks->Score(), 0);
        openVraag(true);
        reeks->antwoord(true);
        QCOMPARE(reeks->Aantal(), 1);
        QCOMPARE(reeks->Score(), 1);
    }

    // While the answer sound plays (inside the judging) the gate is shut:
    // a second answer and the clock's ticks are dropped, so a question is
    // judged once.
    void hekTijdensHetGeluid_data()
    {
        QTest::addColumn<QChar>("uitkomst");
        QTest::addColumn<QString>("tijdensGeluid"); // g, f: an answer; k: a tick
        QTest::newRow("goed, dan nog een antwoord") << QChar(u'g') << "f";
        QTest::newRow("fout, dan het goede antwoord") << QChar(u'f') << "g";
        QTest::newRow("goed, dan tikken") << QChar(u'g') << "kkkkkkkkkkk";
        QTest::newRow("tijd om, dan een antwoord en tikken") << QChar(u't') << "gkk";
    }
    void hekTijdensHetGeluid()
    {
        QFETCH(QChar, uitkomst);
        QFETCH(QString, tijdensGeluid);
        openVraag(true);
        int oordelen = 0;
        int tijdTijdensGeluid = -1;
        connect(reeks.get(), &Reeks::oordeel, this, [&] {
            ++oordelen;
            for (QChar invoer : tijdensGeluid) {
                if (invoer == QLatin1Char('k'))
                    reeks->tik();
                else
                    reeks->antwoord(invoer == QLatin1Char('g'));
            }
            tijdTijdensGeluid = reeks->Tijd();
        });
        const int tijdVoor = uitkomst == QLatin1Char('t') ? 0 : Reeks::kSeconden;
        beantwoord(uitkomst);
        QCOMPARE(oordelen, 1);
        QCOMPARE(tijdTijdensGeluid, tijdVoor);
        QCOMPARE(reeks->Aantal(), 1);
        QCOMPARE(reeks->Score(), uitkomst == QLatin1Char('g') ? 1 : 0);
        QCOMPARE(log->neem().count(QStringLiteral("volgende")), 1);
    }

    // Nothing counts before a question is open, after the settings icon or
    // broken content shut the gate, nor after the judging.
    void dichtHek_data()
    {
        QTest::addColumn<QString>("wanneer");
        QTest::newRow("voor Starten") << "start";
        QTest::newRow("vraag gekozen, nog niet open") << "gekozen";
        QTest::newRow("instellingen") << "gesloten";
        QTest::newRow("na het oordeel") << "beoordeeld";
    }
    void dichtHek()
    {
        QFETCH(QString, wanneer);
        if (wanneer != QLatin1String("start")) {
            reeks->start();
            reeks->StartTijd(true);
            reeks->KiesRegel();
        }
        if (wanneer == QLatin1String("gesloten") || wanneer == QLatin1String("beoordeeld"))
            reeks->openVraag(false);
        if (wanneer == QLatin1String("gesloten")) {
            reeks->tik();
            log->neem();
            reeks->sluit();
            QCOMPARE(log->neem(), QStringList{QStringLiteral("klok uit")});
        }
        if (wanneer == QLatin1String("beoordeeld"))
            reeks->antwoord(false);
        const int aantal = reeks->Aantal();
        const int tijd = reeks->Tijd();
        log->neem();
        QVERIFY(!reeks->MagAntwoorden());
        reeks->antwoord(true);
        for (int tik = 0; tik < 2 * Reeks::kSeconden; ++tik)
            reeks->tik();
        QVERIFY(log->neem().isEmpty());
        QCOMPARE(reeks->Aantal(), aantal);
        QCOMPARE(reeks->Tijd(), tijd);
        QCOMPARE(reeks->Score(), 0);
    }

    // The countdown waits while the word said at the opening sounds, and
    // only then: once it has counted, a later word stops nothing.
    void aftellenWachtOpHetOpeningswoord_data()
    {
        QTest::addColumn<bool>("openingsWoord");
        QTest::addColumn<QString>("klinkt"); // per tick: 1 while a word sounds, 0 when quiet
        QTest::addColumn<QList<int>>("tijden");
        QTest::newRow("geen woord gezegd") << false << "1100" << QList<int>{9, 8, 7, 6};
        QTest::newRow("woord klinkt") << true << "1110" << QList<int>{10, 10, 10, 9};
        QTest::newRow("woord al uit") << true << "0000" << QList<int>{9, 8, 7, 6};
        QTest::newRow("later woord telt niet") << true << "10110" << QList<int>{10, 9, 8, 7, 6};
    }
    void aftellenWachtOpHetOpeningswoord()
    {
        QFETCH(bool, openingsWoord);
        QFETCH(QString, klinkt);
        QFETCH(QList<int>, tijden);
        openVraag(true, openingsWoord);
        QList<int> gezien;
        for (QChar c : klinkt) {
            this->klinkt = c == QLatin1Char('1');
            reeks->tik();
            gezien << reeks->Tijd();
        }
        QCOMPARE(gezien, tijden);
        // Each question starts with no word waited for.
        reeks->antwoord(true);
        this->klinkt = true;
        openVraag(false);
        reeks->tik();
        QCOMPARE(reeks->Tijd(), Reeks::kSeconden - 1);
    }

    // The countdown starts anew at each question, and runs only when asked.
    void startTijd_data()
    {
        QTest::addColumn<bool>("aan");
        QTest::newRow("aan") << true;
        QTest::newRow("uit") << false;
    }
    void startTijd()
    {
        QFETCH(bool, aan);
        openVraag(true);
        reeks->tik();
        reeks->tik();
        reeks->antwoord(true);
        log->neem();
        reeks->vervolg();
        reeks->StartTijd(aan);
        QCOMPARE(reeks->Tijd(), Reeks::kSeconden);
        QCOMPARE(log->neem(), QStringList({QStringLiteral("tijd 10"),
                                           aan ? QStringLiteral("klok aan") : QStringLiteral("klok uit")}));
    }

    // The lines come from the chooser: "Starten" begins it, and it hears
    // which question is the first of a series, also after a set-up in the
    // middle of one.
    void regelkeuze()
    {
        VasteRegels keuze;
        keuze.regels = {4, 11, 25};
        reeks->kiesRegelsMet(keuze);
        QList<int> regels;
        openVraag(true);
        regels << reeks->RegelNr();
        reeks->antwoord(true);
        openVraag(false);
        regels << reeks->RegelNr();
        reeks->antwoord(false);
        reeks->zetKlaar(); // the settings panel closed
        openVraag(true);
        regels << reeks->RegelNr();
        QCOMPARE(keuze.gevraagd, QStringList({"begin", "eerste", "vervolg", "begin", "eerste"}));
        QCOMPARE(regels, QList<int>({4, 11, 25}));
    }

    // Without a chooser of its own the series walks the file: a step drawn
    // at "Starten", a first line drawn after a reseed, then step by step.
    void deWandeling()
    {
        toeval.trekkingen = {0.5, 0.0}; // step 4, line 1
        openVraag(true);
        QCOMPARE(reeks->RegelNr(), 1);
        QCOMPARE(int(reeks->volgorde().Stap), 4);
        QCOMPARE(toeval.herzaaid, 1);
        for (int regel : {5, 9, 13}) {
            reeks->antwoord(true);
            openVraag(false);
            QCOMPARE(reeks->RegelNr(), regel);
        }
        QCOMPARE(toeval.herzaaid, 1);
        QCOMPARE(toeval.getrokken, 2);
    }
};

QTEST_GUILESS_MAIN(TestReeks)
#include "tst_reeks.moc"
