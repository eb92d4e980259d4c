// Both exercise screens driven as a child would: clicks on words, capsules
// and pictures, the countdown's ticks, the settings panel, the end of a
// series, and broken content that must never end the program.
#include <QApplication>
#include <QtTest>

#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "media/MuziekBediening.h"
#include "media/frmMuziek.h"
#include "state/Algemeen.h"
#include "support/TestSupport.h"

namespace {

void klik(QWidget* w, QPoint plek = QPoint())
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, plek.isNull() ? w->rect().center() : plek);
}

int juisteKnop(const frmKwekelo1& s)
{
    for (int i = 0; i < 4; ++i) {
        if (s.lblAntwoord[i]->caption() == s.lblOplossing->caption())
            return i;
    }
    return -1;
}

QString scoreRegel(const frmOefening& s)
{
    return s.lblScore->caption() + QStringLiteral(" op ") + s.lblMaxScore->caption();
}

} // namespace

class TestOefening : public QObject {
    Q_OBJECT

    std::unique_ptr<FixtureContent> content;
    std::unique_ptr<FakeEnvironment> env;
    FakeMediaPlayer speler;
    std::unique_ptr<frmMuziek> muziek;
    RecordingGeluid geluid;

    template <typename T> T* open()
    {
        auto* s = new T(env->environment, *muziek, geluid);
        s->showScreen();
        return s;
    }

    frmOefening* open(int oefening)
    {
        frmOefening* s = maakOefening(oefening, env->environment, *muziek, geluid);
        s->showScreen();
        return s;
    }

    QStringList problemen() const
    {
        QStringList out;
        for (const auto& v : env->dialogs.gevraagd) {
            if (v.soort == QLatin1String("probleem"))
                out << v.tekst;
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    void init()
    {
        content = std::make_unique<FixtureContent>();
        env = std::make_unique<FakeEnvironment>();
        muziek = std::make_unique<frmMuziek>(speler);
        geluid.gespeeld.clear();
        geluid.tijdensSpelen = nullptr;
        Algemeen::MagAntwoorden = false;
    }

    void cleanup() { closeAllScreens(); }

    void startScherm()
    {
        auto* s = open<frmKwekelo1>();
        QCOMPARE(s->caption(), QStringLiteral("  KWEKELO  1"));
        QVERIFY(s->img01->isVisible() && !s->img02->isVisible());
        QVERIFY(s->cmdStarten->isVisible() && s->cmdStarten->isEnabled());
        QVERIFY(!s->cmdVolgende->isVisible() && !s->lblScore->isVisible() && !s->ogen.fraOgen->isVisible());
        QVERIFY(s->chkTijd->isChecked() && s->chkGeluid->isChecked());
        QCOMPARE(s->GeluidGoed, FixtureContent::goedWav());
        QCOMPARE(s->GeluidFout, FixtureContent::foutWav());
        QVERIFY(!Algemeen::MagAntwoorden);
    }

    void iconenBovenop_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::newRow("oefening 1") << 1;
        QTest::newRow("oefening 2") << 2;
    }
    void iconenBovenop()
    {
        // Each icon of the bar is what a click at its centre hits, on the
        // start screen and during a question.
        QFETCH(int, oefening);
        frmOefening* s = open(oefening);
        for (int stap = 0; stap < 2; ++stap) {
            for (QWidget* icoon :
                 {static_cast<QWidget*>(s->muziekBediening->imgMuziek),
                  static_cast<QWidget*>(s->muziekBediening->imgMuziek2), static_cast<QWidget*>(s->imgHelp),
                  static_cast<QWidget*>(s->imgInstellen), static_cast<QWidget*>(s->imgSluiten)}) {
                QVERIFY2(s->childAt(icoon->geometry().center()) == icoon, qPrintable(icoon->objectName()));
            }
            klik(s->cmdStarten);
        }
    }

    void heleReeksOefening1()
    {
        auto* s = open<frmKwekelo1>();
        klik(s->cmdStarten);
        QVERIFY(Algemeen::MagAntwoorden);
        QCOMPARE(s->lblVraag1->caption(), QStringLiteral("Welke groente is dit ?"));
        QCOMPARE(scoreRegel(*s), QStringLiteral("0 op 0"));
        QVERIFY(s->ogen.fraOgen->isVisible() && s->img02->isVisible() && !s->img01->isVisible());

        bool feedbackOnderBericht = false;
        env->dialogs.tijdensDialoog = [&] {
            feedbackOnderBericht = s->isVisible() && s->imgControle->isVisible() && s->lblOplossing->isVisible();
        };
        int goed = 0;
        for (int vraag = 0; vraag < 10; ++vraag) {
            const int juist = juisteKnop(*s);
            QVERIFY(juist >= 0);
            const QString woord = s->lblOplossing->caption();
            QVERIFY(!s->lblOplossing->isVisible());
            for (ImageControl* knop : s->imgAntwoord)
                QCOMPARE(knop->picture().cacheKey(), s->imgStart.cacheKey());
            const bool maakGoed = vraag % 3 != 1;
            const int knop = maakGoed ? juist : (juist + 1) % 4;
            if (vraag % 2 == 0)
                klik(s->lblAntwoord[knop]);
            else
                klik(s->imgAntwoord[knop], QPoint(4, 4)); // the rim of the capsule, outside the word
            goed += maakGoed;

            QCOMPARE(int(s->Aantal), vraag + 1);
            QCOMPARE(scoreRegel(*s), QStringLiteral("%1 op %2").arg(goed).arg(vraag + 1));
            QCOMPARE(geluid.gespeeld.last(), maakGoed ? FixtureContent::goedWav() : FixtureContent::foutWav());
            QCOMPARE(s->imgAntwoord[knop]->picture().cacheKey(), (maakGoed ? s->imgJuist : s->imgFout2).cacheKey());
            QCOMPARE(s->imgControle->picture().cacheKey(), (maakGoed ? s->imgGoed : s->imgFout).cacheKey());
            if (vraag < 9) { // the tenth is checked under the end message below
                QVERIFY(s->imgControle->isVisible());
                QVERIFY(s->lblOplossing->isVisible() && s->lblOplossing2->isVisible());
            }
            QCOMPARE(s->lblOplossing->caption(), woord);
            for (ImageControl* k : s->imgAntwoord)
                QVERIFY(!k->isEnabled());
            QVERIFY(!Algemeen::MagAntwoorden);
            if (vraag < 9) {
                QVERIFY(s->cmdVolgende->isVisible() && s->cmdVolgende->isEnabled());
                QVERIFY(env->dialogs.gevraagd.isEmpty());
                klik(s->cmdVolgende);
                QVERIFY(!s->cmdVolgende->isVisible());
            }
        }
        QCOMPARE(geluid.gespeeld.size(), 10);
        QVERIFY(feedbackOnderBericht);
        QVERIFY(!s->cmdVolgende->isVisible());
        QCOMPARE(env->dialogs.gevraagd.size(), 1);
        QCOMPARE(env->dialogs.gevraagd[0].titel, QStringLiteral("EINDE !"));
        QVERIFY(env->dialogs.gevraagd[0].tekst.contains(QStringLiteral("Je hebt %1 punten behaald.").arg(goed)));
        // No answer scripted: Nee, back to the menu.
        QCOMPARE(env->navigator.log, QStringList{QStringLiteral("verlaat")});
        QVERIFY(s->isClosed());
    }

    void jaBegintOpnieuw()
    {
        auto* s = open<frmKwekelo2>();
        env->dialogs.janee = {true};
        s->chkGeluid->setChecked(false);
        klik(s->cmdStarten);
        for (int vraag = 0; vraag < 10; ++vraag) {
            klik(s->imgAntwoord[0]);
            if (vraag < 9)
                klik(s->cmdVolgende);
        }
        QVERIFY(geluid.gespeeld.isEmpty()); // sounds switched off
        QVERIFY(!s->isClosed());
        QVERIFY(env->navigator.log.isEmpty());
        QVERIFY(s->cmdStarten->isVisible());
        QCOMPARE(scoreRegel(*s), QStringLiteral("0 op 0"));
        QVERIFY(!s->lblScore->isVisible());
        QVERIFY(!s->chkGeluid->isChecked()); // the settings hold for the next series
        klik(s->cmdStarten);
        klik(s->imgAntwoord[0]);
        QCOMPARE(int(s->Aantal), 1);
    }

    void oefening2OordeelEnOplossing()
    {
        auto* s = open<frmKwekelo2>();
        klik(s->cmdStarten);
        QCOMPARE(s->lblVraag1->caption(), QStringLiteral("Welke afbeelding hoort bij"));
        QCOMPARE(s->lblAntwoord->caption(), QStringLiteral("w1"));
        QCOMPARE(s->txtAntwoord, QStringLiteral("1"));
        QCOMPARE(s->imgAntwoord[2]->tag(), QStringLiteral("3"));
        QVERIFY(!s->imgOplossing->isVisible());
        klik(s->lblAntwoord); // the word itself does nothing
        QCOMPARE(int(s->Aantal), 0);
        klik(s->imgAntwoord[0]);
        QCOMPARE(scoreRegel(*s), QStringLiteral("1 op 1"));
        QVERIFY(s->imgOplossing->isVisible());
        QCOMPARE(s->imgOplossing->picture().toImage(), s->imgAntwoord[0]->picture().toImage());
        klik(s->imgAntwoord[1]); // after the judging nothing counts
        QCOMPARE(int(s->Aantal), 1);

        klik(s->cmdVolgende); // line 3: picture 3 is right
        QVERIFY(!s->imgOplossing->isVisible() && s->txtOplossing.isEmpty());
        klik(s->imgAntwoord[1]);
        QCOMPARE(scoreRegel(*s), QStringLiteral("1 op 2"));
        QCOMPARE(s->imgControle->picture().cacheKey(), s->imgFout.cacheKey());
        QCOMPARE(s->imgOplossing->picture().toImage(), s->imgAntwoord[2]->picture().toImage());
    }

    void hekSluitNaEersteKlik()
    {
        auto* s = open<frmKwekelo1>();
        klik(s->cmdStarten);
        klik(s->lblAntwoord[0]);
        klik(s->lblAntwoord[1]);
        klik(s->imgAntwoord[2]);
        QCOMPARE(int(s->Aantal), 1);
        QCOMPARE(geluid.gespeeld.size(), 1);
    }

    void geluidVoorDeRest()
    {
        auto* s = open<frmKwekelo1>();
        klik(s->cmdStarten);
        bool gezichtTijdensGeluid = true;
        QString scoreTijdensGeluid;
        geluid.tijdensSpelen = [&] {
            gezichtTijdensGeluid = s->imgControle->isVisible();
            scoreTijdensGeluid = scoreRegel(*s);
        };
        klik(s->lblAntwoord[juisteKnop(*s)]);
        QVERIFY(!gezichtTijdensGeluid);
        QCOMPARE(scoreTijdensGeluid, QStringLiteral("0 op 1")); // the count grows first, the score after the sound
        QCOMPARE(scoreRegel(*s), QStringLiteral("1 op 1"));
    }

    void sluitenMiddenInEenVraag()
    {
        auto* s = open<frmKwekelo1>();
        klik(s->cmdStarten);
        klik(s->imgSluiten);
        QVERIFY(geluid.gespeeld.isEmpty());
        QVERIFY(env->dialogs.gevraagd.isEmpty());
        QCOMPARE(env->navigator.log, QStringList{QStringLiteral("verlaat")});
        QVERIFY(s->isClosed());
    }

    void helpIcoon()
    {
        auto* s = open<frmKwekelo2>();
        klik(s->cmdStarten);
        klik(s->imgHelp);
        klik(s->imgHelp);
        QCOMPARE(env->navigator.log, QStringList({QStringLiteral("help"), QStringLiteral("help")}));
        QVERIFY(Algemeen::MagAntwoorden);
    }

    void aftellen_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::newRow("oefening 1") << 1;
        QTest::newRow("oefening 2") << 2;
    }
    void aftellen()
    {
        QFETCH(int, oefening);
        frmOefening* s = open(oefening);
        klik(s->cmdStarten);
        QVERIFY(s->tmrTijd->isActive());
        QVERIFY(s->lblTijd->isVisible() && s->lblTijd3->isVisible());
        QCOMPARE(s->lblTijd2->caption(), QStringLiteral("seconden over"));
        for (int tik = 1; tik <= 9; ++tik)
            s->tmrTijd_Timer();
        QCOMPARE(s->lblTijd->caption(), QStringLiteral("1"));
        QCOMPARE(s->lblTijd2->caption(), QStringLiteral("seconde over"));
        QVERIFY(geluid.gespeeld.isEmpty());
        s->tmrTijd_Timer();
        QCOMPARE(s->lblTijd->caption(), QStringLiteral("0"));
        QCOMPARE(s->lblTijd2->caption(), QStringLiteral("seconden over"));
        QVERIFY(!s->tmrTijd->isActive());
        QVERIFY(!Algemeen::MagAntwoorden);
        QCOMPARE(scoreRegel(*s), QStringLiteral("0 op 1"));
        QCOMPARE(geluid.gespeeld, QList<QByteArray>{FixtureContent::foutWav()});
        QCOMPARE(s->imgControle->picture().cacheKey(), s->imgFout.cacheKey());
        QVERIFY(s->lblOplossing2->isVisible() && s->cmdVolgende->isVisible());
        if (auto* s1 = qobject_cast<frmKwekelo1*>(s)) {
            QVERIFY(s1->lblOplossing->isVisible());
            for (ImageControl* knop : s1->imgAntwoord)
                QCOMPARE(knop->picture().cacheKey(), s1->imgStart.cacheKey()); // no button marked
        } else {
            QVERIFY(qobject_cast<frmKwekelo2*>(s)->imgOplossing->isVisible());
        }
        // A click that comes after the time-out is not judged again.
        klik(s->imgAntwoord[0]);
        QCOMPARE(int(s->Aantal), 1);
        // The next question starts at 10 again.
        klik(s->cmdVolgende);
        QCOMPARE(s->lblTijd->caption(), QStringLiteral("10"));
        QCOMPARE(int(s->Tijd), 10);
    }

    void antwoordNaEenSecondeEnTijdNaHetAntwoord()
    {
        auto* s = open<frmKwekelo1>();
        klik(s->cmdStarten);
        for (int tik = 1; tik <= 9; ++tik)
            s->tmrTijd_Timer();
        klik(s->lblAntwoord[0]);
        QVERIFY(s->tmrTijd->isActive()); // left running; its ticks find the gate closed
        s->tmrTijd_Timer();
        s->tmrTijd_Timer();
        QCOMPARE(s->lblTijd->caption(), QStringLiteral("1"));
        QCOMPARE(s->lblTijd2->caption(), QStringLiteral("seconde over"));
        QCOMPARE(int(s->Aantal), 1);
    }

    void tiendeVraagLooptAf()
    {
        auto* s = open<frmKwekelo2>();
        klik(s->cmdStarten);
        for (int vraag = 0; vraag < 9; ++vraag) {
            klik(s->imgAntwoord[3]);
            klik(s->cmdVolgende);
        }
        QVERIFY(env->dialogs.gevraagd.isEmpty());
        for (int tik = 0; tik < 10; ++tik)
            s->tmrTijd_Timer();
        QCOMPARE(env->dialogs.gevraagd.size(), 1);
        QVERIFY(env->dialogs.gevraagd[0].tekst.contains(QStringLiteral("Je hebt 10 oefeningen gemaakt.")));
    }

    void instellingen()
    {
        auto* s = open<frmKwekelo1>();
        klik(s->cmdStarten);
        s->tmrTijd_Timer();
        klik(s->imgInstellen);
        QVERIFY(!s->tmrTijd->isActive());
        QVERIFY(!Algemeen::MagAntwoorden);
        QVERIFY(s->fraInstellen->isVisible() && s->fraInstellen3->isVisible());
        QVERIFY(!s->cmdStarten->isVisible() && !s->cmdVolgende->isVisible());
        klik(s->lblAntwoord[0]);
        QCOMPARE(int(s->Aantal), 0);

        s->chkTijd->click();
        QVERIFY(!s->lblTijd->isVisible() && !s->lblTijd2->isVisible() && !s->lblTijd3->isVisible());
        s->chkGeluid->click();
        klik(s->cmdInstellen);
        QVERIFY(!s->fraInstellen->isVisible());
        QVERIFY(s->cmdStarten->isVisible());
        QCOMPARE(scoreRegel(*s), QStringLiteral("0 op 0"));

        klik(s->cmdStarten);
        QVERIFY(!s->tmrTijd->isActive());
        QVERIFY(!s->lblTijd->isVisible());
        klik(s->lblAntwoord[1]);
        QCOMPARE(int(s->Aantal), 1);
        QVERIFY(geluid.gespeeld.isEmpty());
    }

    void instellingenBeginnenEenNieuweReeks()
    {
        auto* s = open<frmKwekelo1>();
        env->random.trekkingen = {0.0, 0.0, 0.0};
        klik(s->cmdStarten);
        klik(s->lblAntwoord[0]);
        klik(s->cmdVolgende);
        QCOMPARE(int(s->volgorde.RegelNr), 3);
        klik(s->imgInstellen);
        const int herzaaid = env->random.herzaaid;
        env->random.trekkingen = {0.0, 0.9, 0.5};
        klik(s->cmdInstellen);
        klik(s->cmdStarten);
        QCOMPARE(int(s->volgorde.Stap), 5);
        QCOMPARE(int(s->volgorde.RegelNr), 19);
        QCOMPARE(env->random.herzaaid, herzaaid + 2); // the set-up and the first line
    }

    void kapotteInhoud_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::addColumn<QString>("bestand");   // file to change
        QTest::addColumn<QByteArray>("inhoud"); // its new bytes; empty: removed
        QTest::addColumn<bool>("alBijOpenen");  // the set-up already fails
        QTest::addColumn<QString>("melding");
        QTest::newRow("vragen ontbreken")
            << 1 << "Data/kwekelo1.txt" << QByteArray() << false << "Data/kwekelo1.txt: het bestand ontbreekt";
        QTest::newRow("36 regels") << 1 << "Data/kwekelo1.txt" << FixtureContent::vragen1(36) << false
                                   << "maar 36 regels";
        QTest::newRow("regel met vijf velden")
            << 2 << "Data/kwekelo2.txt" << QByteArray("w|\\Beeld\\p1.gif|a|b|1\r\n") + FixtureContent::vragen2(39)
            << false << "Data/kwekelo2.txt, regel 1: de regel heeft 5 velden";
        QTest::newRow("plaatje weg") << 1 << "Beeld/p3.gif" << QByteArray() << false << "p3.gif\" bestaat niet";
        QTest::newRow("geen plaatje") << 2 << "Beeld/p4.gif" << QByteArray("GIF89a kapot") << false
                                      << "p4.gif\" is geen plaatje";
        QTest::newRow("afgebroken jpeg") << 1 << "Beeld/p2.gif" << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF", 10)
                                         << false << "p2.gif\" is geen plaatje";
        QTest::newRow("groenten6 weg") << 1 << "Beeld/groenten6.gif" << QByteArray() << true
                                       << "Beeld/groenten6.gif: het plaatje ontbreekt";
    }
    void kapotteInhoud()
    {
        QFETCH(int, oefening);
        QFETCH(QString, bestand);
        QFETCH(QByteArray, inhoud);
        QFETCH(bool, alBijOpenen);
        QFETCH(QString, melding);
        if (inhoud.isEmpty())
            content->verwijder(bestand);
        else
            content->schrijf(bestand, inhoud);
        frmOefening* s = maakOefening(oefening, env->environment, *muziek, geluid);
        const bool open = s->showScreen();
        QCOMPARE(open, !alBijOpenen);
        if (open)
            klik(s->cmdStarten);
        const QStringList meldingen = problemen();
        QCOMPARE(meldingen.size(), 1);
        QVERIFY2(meldingen[0].contains(melding), qPrintable(meldingen[0]));
        QCOMPARE(env->navigator.log, QStringList{QStringLiteral("verlaat")});
        QVERIFY(s->isClosed());
        QVERIFY(!Algemeen::MagAntwoorden);
        QVERIFY(geluid.gespeeld.isEmpty());
    }

    void bestandVeranderdTijdensDeReeks()
    {
        auto* s = open<frmKwekelo1>();
        klik(s->cmdStarten);
        klik(s->lblAntwoord[0]);
        // Line 3 breaks after the series was checked.
        QList<QByteArray> regels = FixtureContent::vragen1().split('\n');
        regels[2] = "kapot\r";
        content->schrijf(QStringLiteral("Data/kwekelo1.txt"), regels.join('\n'));
        klik(s->cmdVolgende);
        QCOMPARE(problemen().size(), 1);
        QVERIFY(problemen()[0].contains(QStringLiteral("Data/kwekelo1.txt, regel 3")));
        QVERIFY(s->isClosed());
        QVERIFY(!Algemeen::MagAntwoorden);
    }

    void zonderLandschappen()
    {
        for (int n = 1; n <= 12; ++n)
            content->verwijder(QStringLiteral("Beeld/landschap%1.jpg").arg(n));
        auto* s = new frmKwekelo2(env->environment, *muziek, geluid);
        QVERIFY(!s->showScreen());
        QCOMPARE(problemen().size(), 1);
        QVERIFY(problemen()[0].contains(QStringLiteral("Beeld/landschap1.jpg")));
    }

    void geluidBestandenOntbreken()
    {
        content->verwijder(QStringLiteral("Geluid/goed.wav"));
        auto* s = open<frmKwekelo1>();
        QVERIFY(s->GeluidGoed.isEmpty());
        klik(s->cmdStarten);
        klik(s->lblAntwoord[juisteKnop(*s)]);
        QCOMPARE(scoreRegel(*s), QStringLiteral("1 op 1")); // silent, but judged as usual
        QVERIFY(problemen().isEmpty());
    }
};

QTEST_MAIN(TestOefening)
#include "tst_oefening.moc"
