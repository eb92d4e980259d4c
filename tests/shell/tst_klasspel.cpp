// The quiz with a class: "Wie ben jij?" in place of the name prompt, every
// answer kept in the class folder as it is given, each child's series chosen
// for it; and without a class, or with a child not in it, the name prompt
// and the walk as before.
#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/resource.h>

#include "exercise/Vraagvolgorde.h"
#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "klas/Antwoorden.h"
#include "klas/Klas.h"
#include "klas/Symbolen.h"
#include "klas/Voortgang.h"
#include "shell/KlasSpel.h"
#include "shell/Opdrachtregel.h"
#include "shell/Verloop.h"
#include "shell/frmEinde.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "shell/frmWieBenJij.h"
#include "state/Algemeen.h"
#include "support/Invoer.h"
#include "support/TestSupport.h"

namespace {

QByteArray png(int breed, int hoog, QColor kleur)
{
    QImage beeld(breed, hoog, QImage::Format_RGB32);
    beeld.fill(kleur);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    return bytes;
}

template <typename T> T* enigeOpen()
{
    T* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* s = qobject_cast<T*>(w);
        if (s && !s->isClosed())
            found = s;
    }
    return found;
}

// The index of the answer control that is right, or wrong.
int knop(frmOefening& scherm, bool goed)
{
    int juist = -1;
    if (auto* een = qobject_cast<frmKwekelo1*>(&scherm)) {
        for (int i = 0; i < 4; ++i) {
            if (een->lblAntwoord[i]->caption() == een->lblOplossing->caption())
                juist = i;
        }
    } else if (auto* twee = qobject_cast<frmKwekelo2*>(&scherm)) {
        juist = twee->txtAntwoord.toInt() - 1;
    }
    return goed ? juist : (juist + 1) % 4;
}

// The word of line n of the fixture's question files.
QString woordVanRegel(int n)
{
    return QStringLiteral("w%1").arg(n);
}

// The class folder refusing answers for a while, in one of the ways a
// school's disk does: gone (a stick pulled out), a file where it should be,
// no room for a single byte more.
class Weigering {
public:
    enum Soort { MapWeg, BestandInDeWeg, Vol };
    Weigering(Soort soort, QString map) : soort_(soort), map_(std::move(map)) {}
    ~Weigering() { hef(); }
    void zet()
    {
        if (aan_)
            return;
        aan_ = true;
        if (soort_ == Vol) {
            ::getrlimit(RLIMIT_FSIZE, &grens_);
            signaal_ = std::signal(SIGXFSZ, SIG_IGN);
            rlimit nul = grens_;
            nul.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &nul);
            return;
        }
        QDir().rename(map_, map_ + QStringLiteral(".weg"));
        if (soort_ == BestandInDeWeg) {
            QFile inDeWeg(map_);
            inDeWeg.open(QIODevice::WriteOnly);
        }
    }
    void hef()
    {
        if (!aan_)
            return;
        aan_ = false;
        if (soort_ == Vol) {
            ::setrlimit(RLIMIT_FSIZE, &grens_);
            std::signal(SIGXFSZ, signaal_);
            return;
        }
        QFile::remove(map_);
        QDir().rename(map_ + QStringLiteral(".weg"), map_);
    }

private:
    Soort soort_;
    QString map_;
    bool aan_ = false;
    rlimit grens_{};
    void (*signaal_)(int) = SIG_DFL;
};

} // namespace

// The test program started again as one game on a computer of its own: it
// plays series of exercise 1 with a child of the class, as a child would.
constexpr const char* kSpel = "KWEKELO_TEST_SPEL";

class tst_klasspel : public QObject {
    Q_OBJECT

public:
    // KLASMAP|child index|series: the game's run; 0 when every series was played.
    int speelAlsSpel(const QString& taak)
    {
        const QStringList delen = taak.split(QLatin1Char('|'));
        initTestApplication();
        content = std::make_unique<FixtureContent>();
        klasMap.reset();
        QString melding;
        klas = KlasSpel::open(delen.value(0), &melding);
        if (!klas || !klas->schrijft())
            return 3;
        verloop = std::make_unique<Verloop>(dialogs, platform, toeval, speler, geluid);
        verloop->zetKlas(klas.get());
        opstarten();
        kiesKind(delen.value(1).toInt());
        if (!klas->kind())
            return 4;
        frmOefening* scherm = openOefening(1);
        if (!scherm)
            return 5;
        // Said once the game has written it: the class's own handler runs first.
        connect(&scherm->reeks(), &Reeks::oordeel, this, [] {
            std::printf("antwoord\n");
            std::fflush(stdout);
        });
        const int reeksen = delen.value(2).toInt();
        for (int r = 0; r < reeksen; ++r) {
            dialogs.janee = {r < reeksen - 1};
            speelReeks(*scherm, {false, true, false, true, true, false, true, false, true, true});
        }
        verloop.reset();
        closeAllScreens();
        return 0;
    }

private:
    ScriptedDialogs dialogs;
    FakePlatform platform;
    ScriptedRandom toeval;
    FakeMediaPlayer speler;
    RecordingGeluid geluid;
    std::unique_ptr<FixtureContent> content;
    std::unique_ptr<QTemporaryDir> klasMap;
    std::unique_ptr<KlasSpel> klas;
    std::unique_ptr<Verloop> verloop;
    QTemporaryDir config;

    void maakKlas()
    {
        Klas k;
        k.voegToe(QStringLiteral("Noor"), QStringLiteral("appel"));
        k.voegToe(QStringLiteral("Sem"), QStringLiteral("bal"));
        k.voegToe(QStringLiteral("Lina"), QStringLiteral("wolk")); // a symbol not drawn yet
        QString fout;
        QVERIFY(k.schrijf(klasMap->path(), &fout));
        QString melding;
        klas = KlasSpel::open(klasMap->path(), &melding);
        QVERIFY(klas);
        QVERIFY2(melding.isEmpty(), qPrintable(melding));
        verloop->zetKlas(klas.get());
    }

    void opstarten()
    {
        verloop->start();
        verloop->intro()->Timer1_Timer();
    }

    // "Wie ben jij?" answered with child `index`, tapped twice.
    void kiesKind(int index)
    {
        frmWieBenJij* wie = verloop->wieBenJij();
        QVERIFY(wie && wie->isVisible());
        klik(wie->symbolen().at(index));
        klik(wie->symbolen().at(index));
    }

    // One series of exercise `nummer`: question i right when goed[i]. The
    // lines asked, in order.
    QList<int> speelReeks(frmOefening& scherm, const QList<bool>& goed)
    {
        QList<int> regels;
        klik(scherm.cmdStarten);
        for (int vraag = 0; vraag < goed.size(); ++vraag) {
            regels << scherm.reeks().RegelNr();
            klik(scherm.imgAntwoord[knop(scherm, goed.at(vraag))]);
            if (vraag < goed.size() - 1)
                klik(scherm.cmdVolgende);
        }
        return regels;
    }

    frmOefening* openOefening(int nummer)
    {
        verloop->menu()->cmdOefening(nummer)->click();
        return enigeOpen<frmOefening>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // This computer's id goes to a config folder of the test's own.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        initTestApplication();
    }

    void init()
    {
        content = std::make_unique<FixtureContent>();
        QDir().mkpath(content->pad(QStringLiteral("Beeld/Symbolen")));
        content->schrijf(QStringLiteral("Data/symbolen.tabel"), "appel\tappel\nbal\tbal\nwolk\twolk\n");
        content->schrijf(QStringLiteral("Beeld/Symbolen/appel.png"), png(90, 60, Qt::red));
        content->schrijf(QStringLiteral("Beeld/Symbolen/bal.png"), png(70, 70, Qt::blue));
        klasMap = std::make_unique<QTemporaryDir>();
        dialogs = ScriptedDialogs();
        speler = FakeMediaPlayer();
        geluid.gespeeld.clear();
        Algemeen::Naam.clear();
        verloop = std::make_unique<Verloop>(dialogs, platform, toeval, speler, geluid);
    }

    void cleanup()
    {
        verloop.reset();
        klas.reset();
        closeAllScreens();
    }

    void wieBenJijInPlaatsVanDeNaamvraag()
    {
        maakKlas();
        QFile stem(klasMap->filePath(QStringLiteral("stemmen/%1.wav").arg(klas->klas().kinderen.at(1).id)));
        QDir().mkpath(QFileInfo(stem).path());
        QVERIFY(stem.open(QIODevice::WriteOnly));
        stem.write(FixtureContent::goedWav());
        stem.close();
        opstarten();

        // No name prompt: the class's symbols over the menu, the splash still there.
        QVERIFY(dialogs.gevraagd.isEmpty());
        frmWieBenJij* wie = verloop->wieBenJij();
        QVERIFY(wie && wie->isVisible());
        QVERIFY(verloop->menu() && verloop->menu()->isVisible());
        QCOMPARE(wie->symbolen().size(), 4);
        QStringList namen;
        for (ImageControl* s : wie->symbolen()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(s);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::Button);
            namen << a->text(QAccessible::Name);
            QVERIFY(s->focusPolicy() & Qt::TabFocus);
        }
        QCOMPARE(namen, (QStringList{"Noor", "Sem", "Lina", "Ik sta er niet bij"}));
        // Each child's own picture; one not drawn yet keeps its place.
        QCOMPARE(wie->symbolen().at(0)->picture().size(), QSize(90, 60));
        QCOMPARE(wie->symbolen().at(1)->picture().size(), QSize(70, 70));
        QVERIFY(!wie->symbolen().at(2)->picture().isNull());

        // A tap chooses and says the name (Sem has a voice, Noor none); the
        // green mark waits for a choice.
        QVERIFY(!wie->cmdKlaar->isEnabled());
        klik(wie->symbolen().at(0));
        QVERIFY(geluid.gespeeld.isEmpty());
        klik(wie->symbolen().at(1));
        QCOMPARE(geluid.gespeeld, QList<QByteArray>{FixtureContent::goedWav()});
        QCOMPARE(wie->gekozen(), 1);
        // The choice stands out: a yellow field behind the symbol and its name.
        const auto* gekozen = wie->findChild<QWidget*>(QStringLiteral("shpGekozen"));
        QVERIFY(gekozen && gekozen->isVisible());
        QVERIFY(gekozen->geometry().contains(wie->symbolen().at(1)->geometry()));
        QVERIFY(
            gekozen->geometry().contains(qobject_cast<const QWidget*>(wie->symbolen().at(1)->nameLabel())->geometry()));
        QVERIFY(!gekozen->geometry().intersects(wie->symbolen().at(0)->geometry()));
        QVERIFY(wie->isVisible());
        QVERIFY(Algemeen::Naam.isEmpty());
        QVERIFY(wie->cmdKlaar->isEnabled());
        klik(wie->cmdKlaar);
        QCOMPARE(Algemeen::Naam, QStringLiteral("Sem"));
        QVERIFY(wie->isClosed());
        QVERIFY(verloop->intro()->isClosed());
        QCOMPARE(klas->kind()->naam, QStringLiteral("Sem"));
        QVERIFY(dialogs.gevraagd.isEmpty());
    }

    // From a few children to a full screen: every symbol and name on the
    // screen, none over another.
    void elkSymboolOpZijnPlek_data()
    {
        QTest::addColumn<int>("kinderen");
        QTest::newRow("een") << 1;
        QTest::newRow("drie") << 3;
        QTest::newRow("een kleuterklas") << 26;
        QTest::newRow("vol") << frmWieBenJij::kMaxKinderen;
        QTest::newRow("te veel") << frmWieBenJij::kMaxKinderen + 5;
    }

    void elkSymboolOpZijnPlek()
    {
        QFETCH(int, kinderen);
        Klas k;
        for (int i = 0; i < kinderen; ++i)
            QVERIFY(k.voegToe(QStringLiteral("Kind met een lange naam %1").arg(i), QStringLiteral("appel")));
        FakeEnvironment omgeving;
        frmWieBenJij wie(omgeving.environment, geluid, k, klasMap->path(), content->root());
        wie.showScreen();
        const int verwacht = std::min(kinderen, frmWieBenJij::kMaxKinderen) + 1;
        QCOMPARE(wie.symbolen().size(), verwacht);
        // In twips, within the design field.
        QList<QRectF> plekken;
        for (ImageControl* s : wie.symbolen()) {
            const auto* naam = qobject_cast<const QWidget*>(s->nameLabel());
            QVERIFY(naam);
            plekken << wie.twipsOf(s) << wie.twipsOf(naam);
            QVERIFY(wie.twipsOf(s).width() >= 600);
        }
        plekken << wie.twipsOf(wie.cmdKlaar) << wie.twipsOf(wie.lblVraag);
        for (int i = 0; i < plekken.size(); ++i) {
            QVERIFY2(QRectF(0, 0, 12000, 8400).contains(plekken.at(i)), qPrintable(QString::number(i)));
            for (int j = i + 1; j < plekken.size(); ++j)
                QVERIFY2(!plekken.at(i).intersects(plekken.at(j)), qPrintable(QStringLiteral("%1 %2").arg(i).arg(j)));
        }
        wie.closeScreen();
    }

    // A child with a photo of its own is shown by it, in the class folder;
    // a photo gone missing leaves the empty tile, never a crash.
    void eigenFoto()
    {
        Klas k;
        QVERIFY(k.voegToe(QStringLiteral("Noor"), Symbolen::kFoto));
        QVERIFY(k.voegToe(QStringLiteral("Sem"), Symbolen::kFoto));
        const QString foto = Symbolen::fotoPad(klasMap->path(), k.kinderen.at(0).id);
        QVERIFY(QDir().mkpath(QFileInfo(foto).path()));
        QImage blauw(240, 240, QImage::Format_RGB32);
        blauw.fill(Qt::blue);
        QVERIFY(blauw.save(foto));
        FakeEnvironment omgeving;
        frmWieBenJij wie(omgeving.environment, geluid, k, klasMap->path(), content->root());
        wie.showScreen();
        const QImage getoond = wie.symbolen().at(0)->picture().toImage();
        QVERIFY(!getoond.isNull());
        QCOMPARE(QColor(getoond.pixel(getoond.width() / 2, getoond.height() / 2)), QColor(Qt::blue));
        QVERIFY(!wie.symbolen().at(1)->picture().isNull());
        wie.closeScreen();
        QFile::remove(foto);
    }

    void tweedeTikBevestigtEnHetAfscheidNoemtDeNaam()
    {
        maakKlas();
        opstarten();
        kiesKind(2);
        QCOMPARE(Algemeen::Naam, QStringLiteral("Lina"));
        QCOMPARE(klas->kind()->id, klas->klas().kinderen.at(2).id);
        verloop->quit();
        auto* einde = enigeOpen<frmEinde>();
        QVERIFY(einde);
        QCOMPARE(einde->lblNaam->caption(), QStringLiteral("Lina"));
    }

    // Without a mouse: Tab to a child's symbol, Space chooses, Space again confirms.
    void metHetToetsenbord()
    {
        maakKlas();
        opstarten();
        frmWieBenJij* wie = verloop->wieBenJij();
        wie->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(wie));
        QWidget* sem = wie->symbolen().at(1);
        for (int i = 0; i < 12 && QApplication::focusWidget() != sem; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : wie, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), sem);
        QTest::keyClick(sem, Qt::Key_Space);
        QCOMPARE(wie->gekozen(), 1);
        QVERIFY(Algemeen::Naam.isEmpty());
        QTest::keyClick(sem, Qt::Key_Space);
        QCOMPARE(Algemeen::Naam, QStringLiteral("Sem"));
    }

    // A question left to time out is kept as "tijd om", with no answer.
    void tijdOmBewaard()
    {
        maakKlas();
        opstarten();
        kiesKind(0);
        frmOefening* scherm = openOefening(1);
        QVERIFY(scherm);
        klik(scherm->cmdStarten);
        const int regel = scherm->reeks().RegelNr();
        for (int tel = 0; tel < Reeks::kSeconden; ++tel)
            scherm->tmrTijd_Timer();
        const Antwoorden::Lezing lezing = Antwoorden::lees(klasMap->path(), {klas->kind()->id});
        QCOMPARE(lezing.antwoorden.size(), 1);
        QCOMPARE(lezing.antwoorden.at(0).uitkomst, Antwoorden::Uitkomst::TijdOm);
        QCOMPARE(lezing.antwoorden.at(0).woord, woordVanRegel(regel));
        QVERIFY(lezing.antwoorden.at(0).gekozen.isEmpty());
    }

    void nietBijGeeftDeNaamvraag()
    {
        maakKlas();
        dialogs.invoer = {QStringLiteral("Bezoeker")};
        opstarten();
        klik(verloop->wieBenJij()->symbolen().constLast());
        QCOMPARE(dialogs.gevraagd.size(), 1);
        QCOMPARE(dialogs.gevraagd[0].titel, QStringLiteral("JE NAAM IS ..."));
        QCOMPARE(dialogs.gevraagd[0].tekst, Verloop::naamVraag());
        QCOMPARE(Algemeen::Naam, QStringLiteral("Bezoeker"));
        QVERIFY(!klas->kind());
        QVERIFY(verloop->intro()->isClosed());
    }

    void antwoordenBewaardEnOpMaat_data()
    {
        QTest::addColumn<int>("oefening");
        QTest::newRow("oefening 1") << 1;
        QTest::newRow("oefening 2") << 2;
    }

    void antwoordenBewaardEnOpMaat()
    {
        QFETCH(int, oefening);
        maakKlas();
        opstarten();
        kiesKind(0);
        const QString noor = klas->kind()->id;
        frmOefening* scherm = openOefening(oefening);
        QVERIFY(scherm);

        const QList<bool> eerste{false, true, false, false, true, false, false, true, false, false};
        dialogs.janee = {true};
        // Draws that differ from series to series, as the clock's would.
        for (int i = 0; i < 400; ++i)
            toeval.trekkingen.push_back(((i * 7919) % 1000) / 1000.0);
        const QList<int> regels = speelReeks(*scherm, eerste);
        QSet<QString> fout;
        for (int i = 0; i < regels.size(); ++i) {
            if (!eerste.at(i))
                fout.insert(woordVanRegel(regels.at(i)));
        }
        QCOMPARE(fout.size(), 7);

        // Every answer is in the class folder, as given, in Noor's files only.
        Antwoorden::Lezing lezing = Antwoorden::lees(klasMap->path(), {noor});
        QCOMPARE(lezing.overgeslagen, 0);
        QCOMPARE(lezing.antwoorden.size(), 10);
        for (int i = 0; i < 10; ++i) {
            const Antwoorden::Antwoord& a = lezing.antwoorden.at(i);
            QCOMPARE(a.woord, woordVanRegel(regels.at(i)));
            QCOMPARE(a.oefening, oefening);
            QCOMPARE(a.uitkomst, eerste.at(i) ? Antwoorden::Uitkomst::Goed : Antwoorden::Uitkomst::Fout);
            QVERIFY(!a.gekozen.isEmpty());
            if (oefening == 1)
                QCOMPARE(a.gekozen == a.woord, eerste.at(i));
            else
                QVERIFY(a.gekozen.endsWith(QLatin1String(".gif")));
            QVERIFY(a.seconden >= 0 && a.seconden < 60);
            QCOMPARE(a.lesNaam, klas->lesNaam());
        }
        QCOMPARE(Antwoorden::lees(klasMap->path(), {klas->klas().kinderen.at(1).id}).antwoorden.size(), 0);

        // "Ja": the next series asks at least five of the seven again.
        const QList<int> tweede = speelReeks(*scherm, QList<bool>(10, true));
        int terug = 0;
        QSet<int> gezien;
        for (int r : tweede) {
            QVERIFY2(!gezien.contains(r), "a line asked twice in a series");
            gezien.insert(r);
            terug += fout.contains(woordVanRegel(r));
        }
        QVERIFY2(terug >= 5, qPrintable(QString::number(terug)));
        QCOMPARE(Antwoorden::lees(klasMap->path(), {noor}).antwoorden.size(), 20);
    }

    // Three children play in turn, each a run of its own: every series of
    // both exercises is kept under the right child, and a child with nothing
    // wrong gets new words beside two or three it knows.
    void drieKinderen()
    {
        maakKlas();
        for (int i = 0; i < 400; ++i)
            toeval.trekkingen.push_back(((i * 6007) % 1000) / 1000.0);
        const QList<bool> zevenFout{false, false, true, false, false, true, false, true, false, false};
        const QList<bool> allesGoed(10, true);
        QList<int> naAllesGoed;
        QSet<QString> eerderGoed;
        for (int k = 0; k < 3; ++k) {
            QString melding;
            klas = KlasSpel::open(klasMap->path(), &melding);
            verloop = std::make_unique<Verloop>(dialogs, platform, toeval, speler, geluid);
            verloop->zetKlas(klas.get());
            opstarten();
            kiesKind(k);
            for (int oefening : {1, 2}) {
                frmOefening* scherm = openOefening(oefening);
                QVERIFY(scherm);
                dialogs.janee = {k == 1 && oefening == 1, false};
                const QList<int> regels = speelReeks(*scherm, k == 1 ? allesGoed : zevenFout);
                if (k == 1 && oefening == 1) {
                    for (int r : regels)
                        eerderGoed.insert(woordVanRegel(r));
                    naAllesGoed = speelReeks(*scherm, allesGoed);
                }
                QTest::mouseClick(scherm->imgSluiten, Qt::LeftButton);
            }
            verloop.reset();
            closeAllScreens();
        }
        QStringList ids;
        for (const Klas::Kind& kind : klas->klas().kinderen)
            ids << kind.id;
        const Antwoorden::Lezing lezing = Antwoorden::lees(klasMap->path(), ids);
        QCOMPARE(lezing.overgeslagen, 0);
        QMap<QString, int> perKind;
        QMap<QString, QSet<int>> oefeningen;
        for (const Antwoorden::Antwoord& a : lezing.antwoorden) {
            ++perKind[a.kind];
            oefeningen[a.kind].insert(a.oefening);
        }
        QCOMPARE(perKind.value(ids.at(0)), 20);
        QCOMPARE(perKind.value(ids.at(1)), 30);
        QCOMPARE(perKind.value(ids.at(2)), 20);
        for (const QString& id : std::as_const(ids))
            QCOMPARE(oefeningen.value(id), (QSet<int>{1, 2}));
        // The progress table counts the same.
        const QList<QByteArray> tabel = Voortgang::csv(klas->klas(), lezing.antwoorden).split('\n');
        QMap<QString, int> gevraagd;
        for (const QByteArray& r : tabel.mid(1))
            gevraagd[QString::fromUtf8(r.split(';').value(0))] += r.split(';').value(2).toInt();
        QCOMPARE(gevraagd.value(QStringLiteral("Noor")), 20);
        QCOMPARE(gevraagd.value(QStringLiteral("Sem")), 30);
        QCOMPARE(gevraagd.value(QStringLiteral("Lina")), 20);

        int bekend = 0;
        for (int r : std::as_const(naAllesGoed))
            bekend += eerderGoed.contains(woordVanRegel(r));
        QVERIFY2(bekend >= 2 && bekend <= 3, qPrintable(QString::number(bekend)));
    }

    void antwoordenWachtenOpDeSchijf_data()
    {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("oorzaak");
        QTest::addColumn<int>("nummer"); // the system's own words must not show
        QTest::newRow("klasmap weg") << int(Weigering::MapWeg) << "de map is er niet (meer)" << ENOENT;
        QTest::newRow("bestand in de weg")
            << int(Weigering::BestandInDeWeg) << "er staat een bestand waar een map moet zijn" << ENOTDIR;
        QTest::newRow("geen byte meer") << int(Weigering::Vol) << "het bestand is te groot voor deze schijf" << EFBIG;
    }

    // Answers the class folder refuses wait in memory and go with the next
    // one it takes; none is lost. Those still waiting when the child stops
    // an exercise are told once, in Dutch, and the game goes on.
    void antwoordenWachtenOpDeSchijf()
    {
        QFETCH(int, soort);
        QFETCH(QString, oorzaak);
        QFETCH(int, nummer);
        maakKlas();
        opstarten();
        kiesKind(0);
        const QString noor = klas->kind()->id;
        Weigering weigering(Weigering::Soort(soort), klasMap->path());
        const auto problemen = [this] {
            QStringList uit;
            for (const ScriptedDialogs::Vraag& v : std::as_const(dialogs.gevraagd)) {
                if (v.soort == QLatin1String("probleem"))
                    uit << v.tekst;
            }
            return uit;
        };

        // A series while the folder refuses, the next once it takes them again.
        frmOefening* scherm = openOefening(1);
        QVERIFY(scherm);
        dialogs.janee = {true, false};
        weigering.zet();
        QList<int> regels = speelReeks(*scherm, QList<bool>(10, true));
        QCOMPARE(klas->wachtend(), 10);
        weigering.hef();
        regels += speelReeks(*scherm, QList<bool>(10, false));
        QCOMPARE(klas->wachtend(), 0);
        QVERIFY(scherm->isClosed());
        QCOMPARE(problemen(), QStringList());
        Antwoorden::Lezing lezing = Antwoorden::lees(klasMap->path(), {noor});
        QCOMPARE(lezing.overgeslagen, 0);
        QStringList woorden, gegeven;
        for (int r : std::as_const(regels))
            woorden << woordVanRegel(r);
        for (const Antwoorden::Antwoord& a : std::as_const(lezing.antwoorden))
            gegeven << a.woord;
        QCOMPARE(gegeven, woorden);

        // Refused until the child stops: one message for the adult.
        weigering.zet();
        scherm = openOefening(2);
        QVERIFY(scherm);
        dialogs.janee = {false};
        speelReeks(*scherm, QList<bool>(10, true));
        QVERIFY(scherm->isClosed());
        const QStringList gezegd = problemen();
        QCOMPARE(gezegd.size(), 1);
        const QString& melding = gezegd.at(0);
        QVERIFY2(
            melding.startsWith(QStringLiteral("10 antwoorden van vandaag konden niet bewaard worden in de klasmap ")),
            qPrintable(melding));
        QVERIFY2(melding.contains(QStringLiteral(": ") + oorzaak + QStringLiteral(".")), qPrintable(melding));
        QVERIFY2(melding.contains(QStringLiteral("Vraag je juf of meester om hulp.")), qPrintable(melding));
        QVERIFY2(!melding.contains(QString::fromLocal8Bit(std::strerror(nummer)), Qt::CaseInsensitive),
                 qPrintable(melding));
        // The game goes on, and says it no more for the same answers.
        QVERIFY(verloop->menu()->isVisible());
        scherm = openOefening(1);
        QVERIFY(scherm);
        QTest::mouseClick(scherm->imgSluiten, Qt::LeftButton);
        QVERIFY(scherm->isClosed());
        QCOMPARE(problemen().size(), 1);

        // Written as the game closes, once the folder takes them again.
        weigering.hef();
        verloop.reset();
        klas.reset();
        lezing = Antwoorden::lees(klasMap->path(), {noor});
        QCOMPARE(lezing.overgeslagen, 0);
        QCOMPARE(lezing.antwoorden.size(), 30);
    }

    void zonderKindDeWandelingZoalsVoorheen_data()
    {
        QTest::addColumn<bool>("metKlas");
        QTest::newRow("zonder klas") << false;
        QTest::newRow("kind staat er niet bij") << true;
    }

    void zonderKindDeWandelingZoalsVoorheen()
    {
        QFETCH(bool, metKlas);
        if (metKlas)
            maakKlas();
        dialogs.invoer = {QStringLiteral("Tom")};
        opstarten();
        if (metKlas)
            klik(verloop->wieBenJij()->symbolen().constLast());
        else
            QVERIFY(!verloop->wieBenJij());
        QCOMPARE(dialogs.gevraagd.size(), 1);
        QCOMPARE(Algemeen::Naam, QStringLiteral("Tom"));

        const std::deque<double> trekkingen{0.31, 0.62, 0.05, 0.77, 0.48, 0.93, 0.12};
        frmOefening* scherm = openOefening(1);
        QVERIFY(scherm);
        toeval.trekkingen = trekkingen;
        dialogs.janee = {false};
        const QList<int> regels = speelReeks(*scherm, QList<bool>(10, false));
        // Nothing said but the name prompt and the end of the series.
        QCOMPARE(dialogs.gevraagd.size(), 2);
        QCOMPARE(dialogs.gevraagd.at(1).soort, QStringLiteral("janee"));

        // The same draws through the walk alone give the same lines.
        ScriptedRandom zelfde;
        zelfde.trekkingen = trekkingen;
        Vraagvolgorde wandeling;
        wandeling.begin(zelfde);
        QList<int> verwacht;
        for (int i = 0; i < 10; ++i)
            verwacht << wandeling.volgende(zelfde, i == 0);
        QCOMPARE(regels, verwacht);
        if (metKlas)
            QVERIFY(!QDir(klasMap->filePath(QStringLiteral("antwoorden"))).exists() ||
                    QDir(klasMap->filePath(QStringLiteral("antwoorden")))
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                        .isEmpty());
    }

    void opdrachtregel_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("soort");
        QTest::addColumn<QString>("klas");
        QTest::addColumn<QString>("inTekst");
        QTest::newRow("geen klas") << QStringList{} << int(Opdracht::Spelen) << ""
                                   << "";
        QTest::newRow("klas") << QStringList{"--klas", "klassen/../vlinders"} << int(Opdracht::Spelen)
                              << "/tmp/vlinders"
                              << "";
        QTest::newRow("klas met =") << QStringList{"--klas=/school/vlinders"} << int(Opdracht::Spelen)
                                    << "/school/vlinders"
                                    << "";
        // A shared folder out of reach now is told at the start, not refused here.
        QTest::newRow("map die er niet is") << QStringList{"--klas", "/nergens"} << int(Opdracht::Spelen) << "/nergens"
                                            << "";
        QTest::newRow("twee keer") << QStringList{"--klas", "a", "--klas", "b"} << int(Opdracht::Fout) << ""
                                   << "geef --klas maar één keer";
        QTest::newRow("leeg") << QStringList{"--klas="} << int(Opdracht::Fout) << ""
                              << "na --klas hoort een map";
        QTest::newRow("met inhoud") << QStringList{"--inhoud", "/tmp", "--klas", "k"} << int(Opdracht::Spelen)
                                    << "/tmp/k"
                                    << "";
    }

    void opdrachtregel()
    {
        QFETCH(QStringList, args);
        QFETCH(int, soort);
        QFETCH(QString, klas);
        QFETCH(QString, inTekst);
        QVERIFY(QDir::setCurrent(QStringLiteral("/tmp")));
        const Opdracht o = leesOpdrachtregel(args, QStringLiteral("/usr/share/kwekelo"));
        QCOMPARE(int(o.soort), soort);
        QCOMPARE(o.klas, klas);
        QVERIFY2(o.tekst.contains(inTekst), qPrintable(o.tekst));
    }

    // Two games, each with a home of its own (so a computer of its own), play
    // the same child at once into one class folder: no answer is lost.
    void tweeSpellenTegelijk()
    {
        maakKlas();
        QTemporaryDir thuis1, thuis2;
        // The games' temporary folders inside one of this test's, removed whatever becomes of them.
        QTemporaryDir kinderTmp;
        constexpr int kReeksen = 6;
        QList<QProcess*> spellen;
        for (const QString& thuis : {thuis1.path(), thuis2.path()}) {
            auto* p = new QProcess(this);
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), thuis);
            env.remove(QStringLiteral("XDG_CONFIG_HOME"));
            env.insert(QStringLiteral("TMPDIR"), kinderTmp.path());
            env.insert(QString::fromLatin1(kSpel), klasMap->path() + QStringLiteral("|0|%1").arg(kReeksen));
            p->setProcessEnvironment(env);
            p->start(QCoreApplication::applicationFilePath(), {});
            spellen << p;
        }
        for (QProcess* p : std::as_const(spellen)) {
            QVERIFY(p->waitForFinished(120000));
            QCOMPARE(p->exitCode(), 0);
            delete p;
        }
        const QString noor = klas->klas().kinderen.at(0).id;
        QCOMPARE(QDir(klasMap->filePath(QStringLiteral("antwoorden/") + noor)).entryList(QDir::Files).size(), 2);
        const Antwoorden::Lezing lezing = Antwoorden::lees(klasMap->path(), {noor});
        QCOMPARE(lezing.overgeslagen, 0);
        int gevraagd = 0;
        const QList<QByteArray> tabel = Voortgang::csv(klas->klas(), lezing.antwoorden).split('\n');
        for (const QByteArray& r : tabel.mid(1))
            gevraagd += r.split(';').value(2).toInt();
        qInfo("figure: two games at once, %d answers given, %d counted", 2 * kReeksen * 10, gevraagd);
        QCOMPARE(gevraagd, 2 * kReeksen * 10);
    }

    // A game killed (kill -9) in the middle of play loses at most the answer
    // it was writing.
    void killTijdensHetSpel()
    {
        maakKlas();
        QTemporaryDir thuis;
        // A killed game removes nothing itself: its temporary folders live inside one of this test's.
        QTemporaryDir kinderTmp;
        int gezegd = 0;
        for (int ronde = 0; ronde < 3; ++ronde) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("HOME"), thuis.path());
            env.remove(QStringLiteral("XDG_CONFIG_HOME"));
            env.insert(QStringLiteral("TMPDIR"), kinderTmp.path());
            env.insert(QString::fromLatin1(kSpel), klasMap->path() + QStringLiteral("|1|100000"));
            p.setProcessEnvironment(env);
            p.start(QCoreApplication::applicationFilePath(), {});
            QByteArray uit;
            QTRY_VERIFY_WITH_TIMEOUT((uit += p.readAllStandardOutput()).count('\n') >= 20 + 37 * ronde, 60000);
            p.kill();
            QVERIFY(p.waitForFinished(10000));
            uit += p.readAllStandardOutput();
            gezegd += int(uit.count("antwoord\n"));
        }
        const Antwoorden::Lezing lezing = Antwoorden::lees(klasMap->path(), {klas->klas().kinderen.at(1).id});
        qInfo("figure: 3 games killed while playing: %d answers said, %d kept, %d cut short", gezegd,
              int(lezing.antwoorden.size()), lezing.overgeslagen);
        QVERIFY(lezing.antwoorden.size() >= gezegd);
        QVERIFY(lezing.antwoorden.size() <= gezegd + 3);
        QVERIFY(lezing.overgeslagen <= 3);
    }

    void onbereikbareKlas()
    {
        QString melding;
        QVERIFY(!KlasSpel::open(klasMap->filePath(QStringLiteral("weg")), &melding));
        QVERIFY(melding.contains(QStringLiteral("zonder klas")));
        // A damaged answer line does not stop the class, nor is it told at
        // the start (kwekelo-controle names it).
        maakKlas();
        QDir().mkpath(klasMap->filePath(QStringLiteral("antwoorden/kind-1")));
        QFile kapot(klasMap->filePath(QStringLiteral("antwoorden/kind-1/2027-01-04-aaaa.tsv")));
        QVERIFY(kapot.open(QIODevice::WriteOnly));
        kapot.write("rommel\n");
        kapot.close();
        klas = KlasSpel::open(klasMap->path(), &melding);
        QVERIFY(klas);
        QVERIFY2(melding.isEmpty(), qPrintable(melding));
        klas->kies(QStringLiteral("kind-1"));
        QCOMPARE(klas->stand().speeldagen.size(), 0);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tst_klasspel t;
    if (qEnvironmentVariableIsSet(kSpel))
        return t.speelAlsSpel(qEnvironmentVariable(kSpel));
    return QTest::qExec(&t, argc, argv);
}
#include "tst_klasspel.moc"
