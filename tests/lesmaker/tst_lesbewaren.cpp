// Nothing a teacher makes is lost: the work after a crash comes back with its
// pictures, a copy or a shared file carries every part of a lesson, a second
// lesson maker cannot overwrite the first one's work, a process killed at any
// step of a save leaves the old lesson or the new one, and a disk that refuses
// is said so, with the lesson on disk and the work in the window intact.
#include <QApplication>
#include <QDirIterator>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

#include "controle/InhoudControle.h"
#include "inhoud/Inlezen.h"
#include "inhoud/Paden.h"
#include "inhoud/VeiligSchrijven.h"
#include "lesmaker/LesDelen.h"
#include "lesmaker/LesDocument.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/LesmakerOpdracht.h"
#include "lesmaker/PlaatjePassen.h"
#include "lesmaker/Vragenmaker.h"
#include "lesmaker/frmLesmaker.h"
#include "support/TestSupport.h"

namespace {

QByteArray plaatje(const QColor& kleur)
{
    QImage beeld(PlaatjePassen::kVak, QImage::Format_ARGB32);
    beeld.fill(kleur);
    return PlaatjePassen::png(beeld);
}

Les lesMet(const QString& naam, const QStringList& woorden)
{
    Les les;
    les.naam = naam;
    for (const QString& w : woorden)
        les.woorden.append({w, PlaatjePassen::bestandsNaam(w, {}, QStringLiteral(".png"))});
    return les;
}

// The lesson with a picture of its own for each word, saved in map.
bool bewaar(const QString& map, const Les& les)
{
    LesMap::Opslag opslag;
    for (const Les::Woord& w : les.woorden)
        opslag.nieuw.append({w.plaatje, plaatje(QColor(qHash(w.woord) | 0xff000000))});
    QString fout;
    const bool ok = LesMap::slaOp(map, les, &fout, nullptr, opslag);
    if (!ok)
        qWarning() << fout;
    return ok;
}

// Every file under map, relative, with its bytes; the lesson's id, which a
// new lesson draws at random, left out of its description.
QMap<QString, QByteArray> inhoud(const QString& map)
{
    QMap<QString, QByteArray> uit;
    QDirIterator alles(map, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (alles.hasNext()) {
        const QString pad = alles.next();
        QFile f(pad);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QByteArray bytes = f.readAll();
        if (QFileInfo(pad).fileName() == Les::bestandsNaam()) {
            QJsonObject les = QJsonDocument::fromJson(bytes).object();
            les.remove(QStringLiteral("id"));
            bytes = QJsonDocument(les).toJson();
        }
        uit.insert(QDir(map).relativeFilePath(pad), bytes);
    }
    return uit;
}

bool kopieerMap(const QString& van, const QString& naar)
{
    QDir().mkpath(naar);
    const QMap<QString, QByteArray> bestanden = inhoud(van);
    for (auto it = bestanden.cbegin(); it != bestanden.cend(); ++it) {
        const QString doel = naar + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(doel).absolutePath());
        QFile f(doel);
        if (!f.open(QIODevice::WriteOnly) || f.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

QString verschil(const QMap<QString, QByteArray>& a, const QMap<QString, QByteArray>& b)
{
    QStringList uit;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        if (!b.contains(it.key()))
            uit << QStringLiteral("alleen links: ") + it.key();
        else if (b.value(it.key()) != it.value())
            uit << QStringLiteral("anders: ") + it.key();
    }
    for (auto it = b.cbegin(); it != b.cend(); ++it) {
        if (!a.contains(it.key()))
            uit << QStringLiteral("alleen rechts: ") + it.key();
    }
    return uit.join(QStringLiteral(", "));
}

InhoudControle::Verslag controleer(const QString& map)
{
    const QString vorige = Paden::inhoudsMap();
    Paden::zetInhoudsMap(map);
    InhoudControle::Verslag verslag = InhoudControle::controleer();
    Paden::zetInhoudsMap(vorige);
    return verslag;
}

// The child process: a save or a lesson made from a folder, which reports each
// step on its standard output and waits for a line on its standard input
// before it goes on, so the test can kill it at exactly that step.
int kind(const QStringList& args)
{
    LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
    int stap = 0;
    VeiligSchrijven::zetWaarnemer([&](VeiligSchrijven::Stap, const QString&) {
        std::printf("stap %d\n", ++stap);
        std::fflush(stdout);
        char regel[8];
        if (!std::fgets(regel, sizeof regel, stdin))
            std::_Exit(3);
    });
    if (args.value(0).startsWith(QLatin1String("opslaan"))) {
        LesMap::zetZonderWisselen(args.value(0) == QLatin1String("opslaan-fat"));
        QFile json(args.value(2));
        Les les;
        QString fout;
        if (!json.open(QIODevice::ReadOnly) || !Les::uitJson(json.readAll(), &les, &fout))
            return 4;
        // As the window saves: a new picture, the unused ones left out.
        LesMap::Opslag opslag;
        opslag.ruimOp = true;
        opslag.nieuw.append({QStringLiteral("druif.png"), plaatje(Qt::darkMagenta)});
        return LesMap::slaOp(args.value(1), les, &fout, nullptr, opslag) ? 0 : 1;
    }
    LesmakerOpdracht opdracht;
    opdracht.soort = LesmakerOpdracht::Maak;
    opdracht.lesMap = args.value(1);
    opdracht.plaatjesMap = args.value(2);
    QString tekst;
    QTextStream uit(&tekst);
    return maakUitMap(opdracht, uit, uit);
}

// A child process driven step by step, killed (SIGKILL) at step breek; 0: never.
struct Kind {
    Kind(int b, const QString& l, const QStringList& args) : breek(b), les(l)
    {
        QObject::connect(&proces, &QProcess::readyReadStandardOutput, [this] {
            while (!gedood && proces.canReadLine()) {
                proces.readLine();
                if (++stap == breek) {
                    proces.kill();
                    gedood = true;
                } else {
                    proces.write("\n");
                }
            }
        });
        proces.start(QCoreApplication::applicationFilePath(), args);
    }
    const int breek;
    const QString les;
    QProcess proces;
    int stap = 0;
    bool gedood = false;
};

} // namespace

class TestLesBewaren : public QObject {
    Q_OBJECT

    QTemporaryDir thuis_;
    QString fotos_;

    QStringList fotos(std::initializer_list<const char*> woorden) const { return fotoPaden(fotos_, woorden); }
    QString lesMap(const QString& naam) const { return LesMap::lessenMap() + QLatin1Char('/') + naam; }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", thuis_.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", thuis_.filePath(QStringLiteral("config")).toUtf8());
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
        fotos_ = thuis_.filePath(QStringLiteral("fotos"));
        QVERIFY(maakFotos(fotos_, {"appel", "peer", "banaan", "kers", "pruim", "druif"}));
    }
    void cleanup()
    {
        LesMap::zetZonderNaast(false);
        VeiligSchrijven::zetOnderbreking({});
        VeiligSchrijven::zetWaarnemer({});
    }

    // After a crash the unsaved work comes back whole: it was kept a few
    // seconds after the change, it is offered when the lesson maker starts,
    // and its pictures are still there when the teacher takes it back.
    void naEenCrash()
    {
        const QString map = lesMap(QStringLiteral("Herfst"));
        QVERIFY(bewaar(map, lesMet(QStringLiteral("Herfst"), {"appel", "peer", "banaan", "kers"})));
        auto* eerst = new LesDocument;
        QVERIFY(eerst->open(map));
        QCOMPARE(eerst->voegPlaatjesToe(fotos({"pruim", "druif"})).woorden, 2);
        eerst->bewerking().verander(QStringLiteral("Lijkt op"), [](Les& l) {
            l.zetLijktOp(QStringLiteral("pruim"), QStringLiteral("druif"), true);
        });
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(eerst->herstelPad()), 3 * LesDocument::kHerstelMs);
        // A later change is kept too.
        QTest::qWait(LesDocument::kHerstelMs / 4);
        eerst->bewerking().verander(QStringLiteral("Naam"), [](Les& l) { l.naam = QStringLiteral("Late herfst"); });
        const Les onbewaard = eerst->les();
        QTRY_VERIFY_WITH_TIMEOUT(Inlezen::lees(eerst->herstelPad(), Inlezen::kMaxTekst).bytes.contains("Late herfst"),
                                 3 * LesDocument::kHerstelMs);
        delete eerst; // as a crash: nothing asked, nothing removed

        // Offered at the start, without the teacher having to think of that lesson.
        {
            frmLesmaker venster;
            QStringList aangeboden;
            venster.kiesHerstel = [&](const QStringList& lessen) {
                aangeboden = lessen;
                return 0;
            };
            bool gevraagd = false;
            venster.document().vragen.herstel = [&](const QString& tekst) {
                gevraagd = tekst.contains(QStringLiteral("niet was opgeslagen"));
                return true;
            };
            QVERIFY(venster.open(LesMap::groentenMap()));
            venster.biedHerstelAan();
            QCOMPARE(aangeboden.size(), 1);
            QVERIFY2(aangeboden.first().startsWith(QStringLiteral("Herfst (")), qPrintable(aangeboden.first()));
            QVERIFY(gevraagd);
            QCOMPARE(venster.map(), map);
            QCOMPARE(venster.les(), onbewaard);
            for (const Les::Woord& w : venster.les().woorden)
                QVERIFY2(QFileInfo::exists(venster.document().plaatjePad(w.plaatje)), qPrintable(w.plaatje));
            QVERIFY(venster.opslaan());
        }
        QCOMPARE(LesMap::laad(map).les, onbewaard);
        const InhoudControle::Verslag verslag = controleer(map);
        QVERIFY2(verslag.status() == InhoudControle::InOrde, qPrintable(verslag.regels().join(QLatin1Char('\n'))));
        QVERIFY(LesDocument::herstelbareLessen().isEmpty());

        // Refused, the unsaved pictures stay until the next save, which leaves
        // out what nothing uses.
        auto* tweede = new LesDocument;
        QVERIFY(tweede->open(map));
        QCOMPARE(tweede->voegPlaatjesToe(fotos({"appel"})).woorden, 1);
        const QString extra = tweede->plaatjePad(tweede->les().woorden.last().plaatje);
        QVERIFY(tweede->bewaarHerstel());
        delete tweede;
        LesDocument derde;
        derde.vragen.herstel = [](const QString&) { return false; };
        QVERIFY(derde.open(map));
        QCOMPARE(derde.les(), onbewaard);
        QVERIFY(QFileInfo::exists(extra));
        derde.bewerking().verander(QStringLiteral("Naam"), [](Les& l) { l.naam = QStringLiteral("Winter"); });
        QVERIFY(derde.opslaan());
        QVERIFY(!QFileInfo::exists(extra));
        for (const Les::Woord& w : derde.les().woorden)
            QVERIFY(QFileInfo::exists(derde.plaatjePad(w.plaatje)));
    }

    // A new lesson of a name already taken carries its number in its name
    // and its folder alike.
    void nieuweLesMetNummer()
    {
        QVERIFY(QDir().mkpath(lesMap(QStringLiteral("Herfst"))));
        QVERIFY(QDir().mkpath(lesMap(QStringLiteral("Herfst (2)"))));
        LesDocument document;
        QVERIFY(document.maakNieuw(QStringLiteral("Herfst")));
        QCOMPARE(document.map(), lesMap(QStringLiteral("Herfst (3)")));
        QCOMPARE(document.les().naam, QStringLiteral("Herfst (3)"));
        QCOMPARE(LesMap::laad(document.map()).les.naam, QStringLiteral("Herfst (3)"));
        LesDocument ander;
        QVERIFY(ander.maakNieuw(QStringLiteral("Winter")));
        QCOMPARE(ander.map(), lesMap(QStringLiteral("Winter")));
        QCOMPARE(ander.les().naam, QStringLiteral("Winter"));
    }

    // A lesson on a stick, linked into the lessons: saved on the stick, the link kept.
    void gelinkteLes()
    {
        QTemporaryDir stick;
        const QString echt = stick.filePath(QStringLiteral("Fruit"));
        const Les oud = lesMet(QStringLiteral("Fruit"), {"appel", "peer", "banaan", "kers"});
        QVERIFY(bewaar(echt, oud));
        const QString link = lesMap(QStringLiteral("Fruit op de stick"));
        QVERIFY(QDir().mkpath(LesMap::lessenMap()));
        QVERIFY(QFile::link(echt, link));
        LesDocument document;
        QVERIFY(document.open(link));
        document.bewerking().verander(QStringLiteral("Naam"), [](Les& l) { l.naam = QStringLiteral("Fruit 2"); });
        QVERIFY(document.opslaan());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(LesMap::laad(echt).les.naam, QStringLiteral("Fruit 2"));
        QCOMPARE(LesMap::laad(echt).les.woorden, oud.woorden);
        QCOMPARE(QDir(stick.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"Fruit"});
    }

    // A lesson folder inside one where nothing may be made (a class drive):
    // saved in place all the same, the pictures nothing uses left out; a new
    // lesson there is refused with a reason.
    void opslaanInPlaats()
    {
        const QString map = lesMap(QStringLiteral("Klasschijf"));
        const Les oud = lesMet(QStringLiteral("Klasschijf"), {"appel", "peer", "banaan", "kers", "pruim"});
        QVERIFY(bewaar(map, oud));
        LesMap::zetZonderNaast(true);
        Les nieuw = oud;
        nieuw.naam = QStringLiteral("Klas 3");
        nieuw.verwijder(1); // peer
        LesMap::Opslag opslag;
        opslag.ruimOp = true;
        QString fout;
        const bool gelukt = LesMap::slaOp(map, nieuw, &fout, nullptr, opslag);
        const bool nieuweLes = LesMap::slaOp(lesMap(QStringLiteral("Nieuw op de klasschijf")), nieuw, &fout);
        LesMap::zetZonderNaast(false);
        QVERIFY(gelukt);
        QCOMPARE(LesMap::laad(map).les, nieuw);
        QVERIFY(!QFileInfo::exists(map + QStringLiteral("/Beeld/peer.png")));
        QVERIFY(QFileInfo::exists(map + QStringLiteral("/Beeld/kers.png")));
        const InhoudControle::Verslag verslag = controleer(map);
        QVERIFY2(verslag.status() == InhoudControle::InOrde, qPrintable(verslag.regels().join(QLatin1Char('\n'))));
        QVERIFY(!nieuweLes);
        QVERIFY2(
            fout.contains(QStringLiteral("kan geen nieuwe map gemaakt worden: in deze map mag niet geschreven worden")),
            qPrintable(fout));
    }

    // A save leaves out the pictures nothing uses, a drawing (PNG) or a
    // photo (JPEG), but not one an undo can bring back.
    void ongedaanNaOpslaan_data()
    {
        QTest::addColumn<QString>("soort"); // of the new picture
        QTest::newRow("tekening") << "png";
        QTest::newRow("foto") << "jpg";
    }
    void ongedaanNaOpslaan()
    {
        QFETCH(QString, soort);
        const QString map = lesMap(QStringLiteral("Terug ") + soort);
        QVERIFY(bewaar(map, lesMet(QStringLiteral("Terug"), {"appel", "peer", "banaan", "kers"})));
        LesDocument document;
        QVERIFY(document.open(map));
        const QString oud = document.plaatjePad(document.les().woorden.at(1).plaatje);
        QString ander = fotos({"druif"}).first();
        if (soort == QLatin1String("jpg")) {
            QImage foto(120, 90, QImage::Format_RGB32);
            foto.fill(QColor(120, 40, 160));
            ander = thuis_.filePath(QStringLiteral("druif.jpg"));
            QVERIFY(foto.save(ander, "JPEG"));
        }
        QCOMPARE(document.anderPlaatje(1, ander), QString());
        const QString nieuw = document.plaatjePad(document.les().woorden.at(1).plaatje);
        QVERIFY(nieuw != oud);
        QCOMPARE(QFileInfo(nieuw).suffix(), soort);
        QVERIFY(document.opslaan());
        QVERIFY(QFileInfo::exists(oud));
        document.bewerking().stapel()->undo();
        QCOMPARE(document.plaatjePad(document.les().woorden.at(1).plaatje), oud);
        QVERIFY(document.opslaan());
        QVERIFY(QFileInfo::exists(nieuw)); // a redo brings it back
        // Opened anew, nothing to undo: the picture no longer used goes at the save.
        LesDocument weer;
        document.bewerking().begin(document.les());
        QVERIFY(document.open(LesMap::groentenMap()));
        QVERIFY(weer.open(map));
        weer.bewerking().verander(QStringLiteral("Naam"), [](Les& l) { l.naam = QStringLiteral("Weer"); });
        QVERIFY(weer.opslaan());
        QVERIFY(!QFileInfo::exists(nieuw));
        QVERIFY(QFileInfo::exists(oud));
    }

    // Saved as a copy or shared as a file, a lesson keeps every part: a
    // picture as large as the quiz reads, the recorded voices, the
    // look-alikes and the teacher's own question lines.
    void allesGaatMee_data()
    {
        QTest::addColumn<bool>("delen");
        QTest::newRow("opslaan als") << false;
        QTest::newRow("les delen") << true;
    }
    void allesGaatMee()
    {
        QFETCH(bool, delen);
        const QString naam = delen ? QStringLiteral("Gedeeld") : QStringLiteral("Kopie van");
        const QString map = lesMap(naam);
        Les les = lesMet(naam, {"appel", "peer", "banaan", "kers", "pruim"});
        les.zetLijktOp(QStringLiteral("peer"), QStringLiteral("appel"), true);
        QVERIFY(bewaar(map, les));
        les.eigenRegels[1].insert(3, Vragenmaker::maak(les).regels(1).at(2));
        QVERIFY(bewaar(map, les));
        // A photo of 20 MB: more than a sound may be, less than a picture may.
        QByteArray groot = plaatje(Qt::darkGreen);
        QByteArray ruis(20 * Inlezen::kMB, Qt::Uninitialized);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(ruis.data()), ruis.size() / 4);
        groot += ruis;
        QVERIFY(groot.size() > Inlezen::kMaxGeluid && groot.size() < Inlezen::kMaxPlaatje);
        QVERIFY(LesMap::schrijfPlaatje(map, les.woorden.at(3).plaatje, groot, nullptr));
        const QString stemmen = map + QStringLiteral("/Geluid/Woorden/");
        QVERIFY(QDir().mkpath(stemmen));
        QVERIFY(QFile::copy(QStringLiteral(KWEKELO_STAGE_DIR "/Geluid/Woorden/wortel.wav"),
                            stemmen + QStringLiteral("peer.wav")));

        QString doel;
        if (delen) {
            const QString bestand = thuis_.filePath(QStringLiteral("stick/Gedeeld.kwekeles"));
            QString fout;
            QVERIFY2(LesDelen::exporteer(map, bestand, &fout), qPrintable(fout));
            const LesDelen::Geopend geopend = LesDelen::importeer(bestand, thuis_.filePath(QStringLiteral("ander")));
            QVERIFY2(geopend.ok(), qPrintable(geopend.fout));
            doel = geopend.map;
        } else {
            doel = thuis_.filePath(QStringLiteral("stick/Kopie"));
            LesDocument document;
            QString fout;
            document.vragen.fout = [&](const QString& tekst) { fout = tekst; };
            document.vragen.kiesOpslaanAls = [&](const QString&) { return doel; };
            QVERIFY(document.open(map));
            document.opslaanAls();
            QVERIFY2(fout.isEmpty(), qPrintable(fout));
            QCOMPARE(document.map(), doel);
        }
        QCOMPARE(LesMap::laad(doel).les, les);
        const QMap<QString, QByteArray> van = inhoud(map);
        const QMap<QString, QByteArray> naar = inhoud(doel);
        for (const QString& deel : {QStringLiteral("Geluid/Woorden/peer.wav"), QStringLiteral("Beeld/kers.png"),
                                    QStringLiteral("Data/kwekelo1.txt"), QStringLiteral("Data/kwekelo2.txt")}) {
            QVERIFY2(naar.contains(deel), qPrintable(deel));
            QVERIFY2(naar.value(deel) == van.value(deel), qPrintable(deel));
        }
        const InhoudControle::Verslag verslag = controleer(doel);
        QVERIFY2(verslag.status() == InhoudControle::InOrde, qPrintable(verslag.regels().join(QLatin1Char('\n'))));
    }

    // A second lesson maker on the same lesson is told it is open already:
    // it could otherwise save over the first one's work without a word.
    void tweeVensters()
    {
        const QString map = lesMap(QStringLiteral("Samen"));
        QVERIFY(bewaar(map, lesMet(QStringLiteral("Samen"), {"appel", "peer", "banaan", "kers"})));
        auto* eerste = new LesDocument;
        QVERIFY(eerste->open(map));
        eerste->bewerking().verander(QStringLiteral("Naam"), [](Les& l) { l.naam = QStringLiteral("Eerste"); });

        LesDocument tweede;
        QString fout;
        tweede.vragen.fout = [&](const QString& tekst) { fout = tekst; };
        QSignalSpy vooraan(eerste, &LesDocument::gevraagd);
        QVERIFY(!tweede.open(map));
        QVERIFY2(fout.contains(QStringLiteral(" open in een ander venster van de lesmaker")), qPrintable(fout));
        // ... and that window is called to the front.
        QVERIFY(vooraan.wait(2000) || vooraan.size() == 1);
        QVERIFY2(fout.contains(QStringLiteral("staat nu vooraan")), qPrintable(fout));
        // Also from another lesson maker, as a double click on the lesson starts one.
        QProcess proces;
        proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        proces.start(QStringLiteral(KWEKELO_LESMAKER), {map});
        QVERIFY(proces.waitForStarted());
        QVERIFY(vooraan.wait(20000));
        QCOMPARE(vooraan.size(), 2);
        proces.kill(); // it shows its message and waits for an OK
        proces.waitForFinished();
        QVERIFY(tweede.map().isEmpty());
        QVERIFY(eerste->opslaan());
        QCOMPARE(LesMap::laad(map).les.naam, QStringLiteral("Eerste"));
        // Nor saved over it as a copy.
        const QString ander = lesMap(QStringLiteral("Ander"));
        QVERIFY(bewaar(ander, lesMet(QStringLiteral("Ander"), {"appel", "peer", "banaan", "kers"})));
        QVERIFY(tweede.open(ander));
        tweede.vragen.kiesOpslaanAls = [&](const QString&) { return map; };
        fout.clear();
        tweede.opslaanAls();
        QVERIFY2(fout.contains(QStringLiteral(" open in een ander venster van de lesmaker")), qPrintable(fout));
        QCOMPARE(tweede.map(), ander);
        QCOMPARE(LesMap::laad(map).les.naam, QStringLiteral("Eerste"));

        // Once the first is closed (or crashed), the lesson opens again.
        delete eerste;
        QVERIFY(tweede.open(map));
        QCOMPARE(tweede.les().naam, QStringLiteral("Eerste"));

        // Saved meanwhile where no lock is seen (another computer on a shared
        // folder): the save asks before it replaces that.
        tweede.bewerking().verander(QStringLiteral("Naam"), [](Les& l) { l.naam = QStringLiteral("Tweede"); });
        Les elders = LesMap::laad(map).les;
        elders.naam = QStringLiteral("Elders");
        QVERIFY(bewaar(map, elders));
        QString vraag;
        bool antwoord = false;
        tweede.vragen.overschrijven = [&](const QString& tekst) {
            vraag = tekst;
            return antwoord;
        };
        QVERIFY(!tweede.opslaan());
        QVERIFY2(vraag.contains(QStringLiteral("veranderd sinds u hem opende")), qPrintable(vraag));
        QCOMPARE(LesMap::laad(map).les.naam, QStringLiteral("Elders"));
        QVERIFY(!tweede.bewerking().opgeslagen());
        antwoord = true;
        QVERIFY(tweede.opslaan());
        QCOMPARE(LesMap::laad(map).les.naam, QStringLiteral("Tweede"));
        vraag.clear();
        tweede.bewerking().verander(QStringLiteral("Naam"), [](Les& l) { l.naam = QStringLiteral("Derde"); });
        QVERIFY(tweede.opslaan());
        QVERIFY(vraag.isEmpty()); // its own saves are no change from elsewhere
    }

    // A real process killed (SIGKILL) at every step of a save, or of a lesson
    // made from a folder: the lesson on disk is the old one or the new one,
    // file for file, and running the same again finishes the job. On a disk
    // that cannot exchange two folders, once the lesson is opened again.
    void gedood_data()
    {
        QTest::addColumn<QString>("soort");
        QTest::newRow("opslaan") << QStringLiteral("opslaan");
        QTest::newRow("opslaan op een FAT-stick") << QStringLiteral("opslaan-fat");
        QTest::newRow("--maak") << QStringLiteral("maak");
    }
    void gedood()
    {
        QFETCH(QString, soort);
        const bool maak = soort == QLatin1String("maak");
        QTemporaryDir werk;
        const QString begin = werk.filePath(QStringLiteral("begin"));
        const Les oud = lesMet(QStringLiteral("Fruit"), {"appel", "peer", "banaan", "kers", "pruim"});
        Les nieuw = oud;
        nieuw.hernoem(0, QStringLiteral("groene appel"));
        nieuw.woorden.append({QStringLiteral("druif"), QStringLiteral("druif.png")});
        nieuw.zetLijktOp(QStringLiteral("kers"), QStringLiteral("pruim"), true);
        nieuw.woorden.removeAt(1); // peer: its picture goes
        nieuw.zaad = 99;
        const QString json = werk.filePath(QStringLiteral("nieuw.json"));
        {
            QFile f(json);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(nieuw.naarJson());
        }
        QMap<QString, QByteArray> voor;
        if (!maak) {
            QVERIFY(bewaar(begin, oud));
            voor = inhoud(begin);
        }

        // Round 0 runs to the end: the new lesson, and how many steps it took.
        // Then a round for each step, several children at a time.
        QMap<QString, QByteArray> na;
        int stappen = 0;
        bool opnieuwLeeg = false, opnieuwKlaar = false;
        constexpr int kTegelijk = 6;
        for (int eerste = 0; eerste <= stappen; eerste = std::max(1, eerste + kTegelijk)) {
            const int laatste = eerste == 0 ? 0 : std::min(stappen, eerste + kTegelijk - 1);
            std::vector<std::unique_ptr<Kind>> kinderen;
            for (int breek = eerste; breek <= laatste; ++breek) {
                const QString les = werk.filePath(QStringLiteral("ronde%1/Fruit").arg(breek));
                QVERIFY(maak ? QDir().mkpath(QFileInfo(les).absolutePath()) : kopieerMap(begin, les));
                kinderen.push_back(
                    std::make_unique<Kind>(breek, les, QStringList{"--kind", soort, les, maak ? fotos_ : json}));
            }
            for (const auto& kind : kinderen)
                QVERIFY(kind->proces.waitForFinished(30000) || kind->proces.state() == QProcess::NotRunning);
            for (const auto& kind : kinderen) {
                const QString wie = QStringLiteral("gedood bij stap %1: ").arg(kind->breek);
                LesMap::laad(kind->les); // what a crash left, put right
                const QMap<QString, QByteArray> nu = inhoud(kind->les);
                if (kind->breek == 0) {
                    QCOMPARE(kind->proces.exitStatus(), QProcess::NormalExit);
                    QVERIFY2(kind->proces.exitCode() <= 1, qPrintable(kind->proces.readAllStandardError()));
                    na = nu;
                    stappen = kind->stap;
                    QVERIFY(stappen > 20);
                    QCOMPARE(LesMap::laad(kind->les).les.woorden.size(), maak ? 6 : nieuw.woorden.size());
                    QVERIFY(na != voor);
                    continue;
                }
                QVERIFY(kind->gedood);
                // Entirely the old lesson or entirely the new one.
                QVERIFY2(nu == voor || nu == na,
                         qPrintable(wie + verschil(nu, voor) + QStringLiteral(" | ") + verschil(nu, na)));
                // Run again, it simply finishes: once over nothing, once over the
                // lesson made, once over what a kill in the middle left beside it.
                const bool leeg = nu == voor;
                if (maak && ((leeg && !opnieuwLeeg) || (!leeg && !opnieuwKlaar) || kind->breek == stappen / 2)) {
                    (leeg ? opnieuwLeeg : opnieuwKlaar) = true;
                    QProcess opnieuw;
                    opnieuw.start(QStringLiteral(KWEKELO_LESMAKER), {QStringLiteral("--maak"), kind->les, fotos_});
                    QVERIFY(opnieuw.waitForFinished(30000));
                    QVERIFY2(opnieuw.exitCode() <= 1, qPrintable(wie + opnieuw.readAllStandardError()));
                    QVERIFY2(inhoud(kind->les) == na, qPrintable(wie + verschil(inhoud(kind->les), na)));
                }
            }
        }
        QVERIFY(!maak || (opnieuwLeeg && opnieuwKlaar));
    }

    // A lesson folder's name as long as the disk allows (255 bytes) still
    // leaves room for the hidden folders a save makes beside it.
    void langeNaam_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("wisselen"); // false: a disk that cannot exchange folders
        for (const bool wisselen : {true, false}) {
            const char* schijf = wisselen ? "" : ", FAT-stick";
            QTest::addRow("233 bytes%s", schijf) << QString(233, QLatin1Char('p')) << wisselen;
            QTest::addRow("255 bytes%s", schijf) << QString(255, QLatin1Char('p')) << wisselen;
            // Two bytes a letter: 127 letters and one more byte are 255 bytes.
            QTest::addRow("255 bytes, é%s", schijf) << QString(127, QChar(0xE9)) + QLatin1Char('p') << wisselen;
        }
    }
    void langeNaam()
    {
        QFETCH(QString, naam);
        QFETCH(bool, wisselen);
        QCOMPARE(QFile::encodeName(naam).size(), naam.size() == 233 ? 233 : 255);
        LesMap::zetZonderWisselen(!wisselen);
        QTemporaryDir werk;
        const QString map = werk.filePath(naam);
        const Les oud = lesMet(QStringLiteral("Fruit"), {"appel", "peer", "banaan", "kers", "pruim"});
        const bool nieuwBewaard = bewaar(map, oud);
        Les nieuw = oud;
        nieuw.hernoem(0, QStringLiteral("groene appel"));
        const bool overBewaard = nieuwBewaard && bewaar(map, nieuw);
        LesMap::zetZonderWisselen(false);
        QVERIFY(nieuwBewaard);
        QVERIFY(overBewaard);
        QCOMPARE(LesMap::laad(map).les, nieuw);
        QCOMPARE(QDir(werk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{naam});
    }

    // Without a home folder (HOME and XDG unset, as under some service
    // managers) Qt answers "/" or nothing: no lesson folder is made in "/" or
    // in the current folder, and the teacher reads why in Dutch.
    void zonderThuismap_data()
    {
        QTest::addColumn<QByteArray>("home"); // "-": unset
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<bool>("geweigerd");
        QTest::newRow("niets gezet") << QByteArray("-") << QByteArray("-") << true;
        QTest::newRow("HOME leeg") << QByteArray("") << QByteArray("-") << true;
        QTest::newRow("HOME is /") << QByteArray("/") << QByteArray("-") << true;
        QTest::newRow("XDG relatief") << QByteArray("-") << QByteArray("data") << true;
        QTest::newRow("alleen XDG") << QByteArray("-") << QByteArray("/srv/kwekelo") << false;
        QTest::newRow("alleen HOME") << QByteArray("/home/juf") << QByteArray("-") << false;
    }
    void zonderThuismap()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, xdg);
        QFETCH(bool, geweigerd);
        const QByteArray oudHome = qgetenv("HOME"), oudXdg = qgetenv("XDG_DATA_HOME");
        const auto zet = [](const char* naam, const QByteArray& waarde) {
            if (waarde == "-")
                qunsetenv(naam);
            else
                qputenv(naam, waarde);
        };
        zet("HOME", home);
        zet("XDG_DATA_HOME", xdg);
        QString fout;
        const QString lessen = LesMap::lessenMap(&fout);
        qputenv("HOME", oudHome);
        qputenv("XDG_DATA_HOME", oudXdg);
        if (geweigerd) {
            QCOMPARE(lessen, QString());
            QVERIFY2(fout.contains(QStringLiteral("geen eigen map")), qPrintable(fout));
        } else {
            QVERIFY(fout.isEmpty());
            QCOMPARE(lessen,
                     QString::fromUtf8(xdg == "-" ? home + "/.local/share" : xdg) + QStringLiteral("/kwekelo/lessen"));
        }
    }

    // Without a home folder a lesson still opens and is worked on; no
    // recovery copy is kept, and none lands in "/" or the current folder.
    void herstelZonderThuismap()
    {
        QTemporaryDir werk;
        const QString map = werk.filePath(QStringLiteral("Fruit"));
        QVERIFY(bewaar(map, lesMet(QStringLiteral("Fruit"), {"appel", "peer", "banaan", "kers", "pruim"})));
        const QString hier = werk.filePath(QStringLiteral("hier"));
        QVERIFY(QDir().mkpath(hier));
        const QStringList inRoot = QDir::root().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        const QByteArray oudHome = qgetenv("HOME"), oudXdg = qgetenv("XDG_DATA_HOME");
        const QString cwd = QDir::currentPath();
        qunsetenv("HOME");
        qunsetenv("XDG_DATA_HOME");
        QDir::setCurrent(hier);
        bool geopend = false, bewaard = true;
        QString pad = QStringLiteral("-");
        {
            LesDocument document;
            geopend = document.open(map);
            if (geopend) {
                document.bewerking().verander(QStringLiteral("Naam"),
                                              [](Les& l) { l.naam = QStringLiteral("Winter"); });
                pad = document.herstelPad();
                bewaard = document.bewaarHerstel();
            }
        }
        QDir::setCurrent(cwd);
        qputenv("HOME", oudHome);
        qputenv("XDG_DATA_HOME", oudXdg);
        QVERIFY(geopend);
        QCOMPARE(pad, QString());
        QVERIFY(!bewaard);
        QCOMPARE(QDir(hier).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
        QCOMPARE(QDir::root().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), inRoot);
    }

    // The lesson maker run with an empty environment takes no shared lesson
    // in and makes nothing where it stands.
    void zonderThuismapOpdracht()
    {
        QTemporaryDir werk;
        const bool alInRoot = QFileInfo::exists(QStringLiteral("/.local/share/kwekelo"));
        QProcess p;
        QProcessEnvironment leeg;
        leeg.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(leeg);
        p.setWorkingDirectory(werk.path());
        p.start(QStringLiteral(KWEKELO_LESMAKER), {QStringLiteral("--importeer"), QStringLiteral("Fruit.kwekeles")});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY2(QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("geen eigen map")),
                 qPrintable(p.readAllStandardOutput()));
        QCOMPARE(QDir(werk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
        QCOMPARE(QFileInfo::exists(QStringLiteral("/.local/share/kwekelo")), alInRoot);
    }

    // What saves of earlier versions left beside a lesson, under names that
    // held the lesson's own name, is still put right.
    void restenVanVroeger()
    {
        QTemporaryDir werk;
        const QString map = werk.filePath(QStringLiteral("Fruit"));
        const Les oud = lesMet(QStringLiteral("Fruit"), {"appel", "peer", "banaan", "kers", "pruim"});
        QVERIFY(bewaar(map, oud));
        // Killed between the two renames on a FAT stick: only the old version is there.
        const QString vorige = werk.filePath(QStringLiteral(".kwekelo-vorige-Fruit"));
        QVERIFY(QDir().rename(map, vorige));
        QCOMPARE(LesMap::laad(map).les, oud);
        QVERIFY(!QFileInfo::exists(vorige));

        // Killed halfway through making a version, and killed after both
        // renames: both left long enough ago for no save to be busy with them.
        const QString versie = werk.filePath(QStringLiteral(".kwekelo-versie-Fruit-a1B2c3"));
        QVERIFY(kopieerMap(map, versie));
        QVERIFY(kopieerMap(map, vorige));
        const timespec lang[2] = {{::time(nullptr) - 600, 0}, {::time(nullptr) - 600, 0}};
        for (const QString& rest : {versie, vorige})
            QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(rest).constData(), lang, 0) == 0);
        Les nieuw = oud;
        nieuw.hernoem(0, QStringLiteral("groene appel"));
        QVERIFY(bewaar(map, nieuw));
        QCOMPARE(LesMap::laad(map).les, nieuw);
        QCOMPARE(QDir(werk.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("Fruit")});
    }

    // A disk that refuses: the recovery copy that cannot be written is said in
    // the status bar; a save that cannot be finished says so in Dutch, leaves
    // the lesson on disk as it was and the work in the window.
    void schijfWeigert()
    {
        const QString map = lesMap(QStringLiteral("Vol"));
        const Les oud = lesMet(QStringLiteral("Vol"), {"appel", "peer", "banaan", "kers"});
        QVERIFY(bewaar(map, oud));
        {
            frmLesmaker venster;
            QVERIFY(venster.open(map));
            // Where the recovery file goes, a folder stands in the way.
            QVERIFY(QDir().mkpath(venster.document().herstelPad()));
            QSignalSpy mislukt(&venster.document(), &LesDocument::herstelMislukt);
            venster.voegPlaatjesToe(fotos({"pruim"}));
            QTRY_COMPARE_WITH_TIMEOUT(mislukt.size(), 1, 3 * LesDocument::kHerstelMs);
            QVERIFY2(venster.statusBar()->currentMessage().contains(QStringLiteral("reservekopie")),
                     qPrintable(venster.statusBar()->currentMessage()));
            QVERIFY(QDir().rmdir(venster.document().herstelPad()));
            venster.bewerking().markeerOpgeslagen();
        }

        const QMap<QString, QByteArray> voor = inhoud(map);
        LesDocument document;
        QString fout;
        document.vragen.fout = [&](const QString& tekst) { fout = tekst; };
        QVERIFY(document.open(map));
        QCOMPARE(document.voegPlaatjesToe(fotos({"druif"})).woorden, 1);
        const Les bewerkt = document.les();
        // The steps of the same save, counted on a copy.
        int stappen = 0;
        {
            QTemporaryDir kopie;
            QVERIFY(kopieerMap(map, kopie.filePath(QStringLiteral("Vol"))));
            LesDocument proef;
            QVERIFY(proef.open(kopie.filePath(QStringLiteral("Vol"))));
            QCOMPARE(proef.voegPlaatjesToe(fotos({"druif"})).woorden, 1);
            VeiligSchrijven::zetOnderbreking([&](VeiligSchrijven::Stap, const QString&) { return ++stappen, true; });
            QVERIFY(proef.opslaan());
            VeiligSchrijven::zetOnderbreking({});
        }
        QVERIFY(stappen > 10);
        // Every step refused in turn, as a full disk would at any of them.
        for (int breek = 1; breek <= stappen; breek += 3) {
            int stap = 0;
            VeiligSchrijven::zetOnderbreking([&](VeiligSchrijven::Stap, const QString&) { return ++stap != breek; });
            fout.clear();
            QVERIFY(!document.opslaan());
            QVERIFY2(fout.startsWith(QStringLiteral("De les is niet opgeslagen.")), qPrintable(fout));
            QVERIFY(fout.contains(QStringLiteral("uw werk staat nog in dit venster")));
            QCOMPARE(document.les(), bewerkt);
            QVERIFY(!document.bewerking().opgeslagen());
            QMap<QString, QByteArray> nu = inhoud(map);
            nu.remove(QStringLiteral("Beeld/druif.png")); // written when it was dropped in
            QVERIFY2(nu == voor, qPrintable(QStringLiteral("stap %1: ").arg(breek) + verschil(voor, nu)));
        }
        VeiligSchrijven::zetOnderbreking({});
        QVERIFY(document.opslaan());
        QCOMPARE(LesMap::laad(map).les, bewerkt);
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--kind") == 0) {
        QGuiApplication app(argc, argv);
        return kind(QCoreApplication::arguments().mid(2));
    }
    QApplication app(argc, argv);
    TestLesBewaren test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_lesbewaren.moc"
