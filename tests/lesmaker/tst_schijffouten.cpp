// Every kind of save against a disk that fails: a write that finds the disk
// full, a flush the disk does not take, a rename that fails. The old file
// stays as it was and the teacher is told. When nothing fails, the system
// calls themselves show the bytes flushed before the rename and the folder
// after it, and the interruption hook hears of a step only once it is done.
//
// The system calls are this program's own: write, fsync and rename defined
// here are found before the C library's, by the lesson maker's code linked in
// and by Qt alike; write and rename pass on what they do not refuse.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "inhoud/Klaargezet.h"
#include "inhoud/VeiligSchrijven.h"
#include "klas/Klas.h"
#include "lesmaker/LesDelen.h"
#include "lesmaker/LesMap.h"
#include "lesmaker/PlaatjePassen.h"
#include "lesmaker/StemPaneel.h"
#include "lesmaker/Stemklank.h"
#include "lesmaker/frmKlas.h"
#include "lesmaker/frmLesmaker.h"
#include "support/TestSupport.h"

namespace {

enum class Faal { Geen, Schrijven, Flush, Hernoemen, MapMaken };

// What the disk was asked while it was watched, and which call it refuses.
// The new copy of the file saved is known by its inode: Qt may make it
// without a name and give it one only just before the rename.
struct Schijf {
    bool kijkt = false;
    Faal faal = Faal::Geen;
    int nummer = 0; // the errno of the refusal, or the usual one of each call
    int fd = -1;    // the new copy, once the save said it made one
    dev_t dev = 0;
    ino_t ino = 0;
    std::vector<std::string> gedaan; // "fsync nieuw SIZE", "fsync map PATH", "rename nieuw TO", as they succeed
};

Schijf& schijf()
{
    static Schijf s;
    return s;
}

bool isNieuw(const struct stat& info)
{
    return schijf().fd >= 0 && info.st_dev == schijf().dev && info.st_ino == schijf().ino;
}

bool isNieuw(int fd)
{
    struct stat info {};
    return schijf().fd >= 0 && ::fstat(fd, &info) == 0 && isNieuw(info);
}

template <class F> F echt(const char* naam)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, naam));
}

} // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t lengte)
{
    static const auto door = echt<ssize_t (*)(int, const void*, size_t)>("write");
    if (schijf().kijkt && schijf().faal == Faal::Schrijven && isNieuw(fd)) {
        errno = schijf().nummer ? schijf().nummer : ENOSPC;
        return -1;
    }
    return door(fd, bytes, lengte);
}

// Never passed on: what matters is what the save asks and when, and a real
// flush of every file would make the test wait for the disk.
extern "C" int fsync(int fd)
{
    struct stat info {};
    if (!schijf().kijkt || ::fstat(fd, &info) != 0)
        return 0;
    if (schijf().faal == Faal::Flush && isNieuw(info)) {
        errno = schijf().nummer ? schijf().nummer : EIO;
        return -1;
    }
    if (isNieuw(info)) {
        schijf().gedaan.push_back("fsync nieuw " + std::to_string(info.st_size));
    } else if (S_ISDIR(info.st_mode)) {
        char pad[4096];
        const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), pad, sizeof pad);
        schijf().gedaan.push_back("fsync map " + std::string(pad, size_t(std::max<ssize_t>(n, 0))));
    }
    return 0;
}

extern "C" int rename(const char* van, const char* naar) noexcept
{
    static const auto door = echt<int (*)(const char*, const char*)>("rename");
    struct stat info {};
    if (!schijf().kijkt || ::stat(van, &info) != 0 || !isNieuw(info))
        return door(van, naar);
    if (schijf().faal == Faal::Hernoemen) {
        errno = schijf().nummer ? schijf().nummer : EIO;
        return -1;
    }
    const int uit = door(van, naar);
    if (uit == 0)
        schijf().gedaan.push_back(std::string("rename nieuw ") + naar);
    return uit;
}

// A folder of the program's own (".kwekelo-…", beside a lesson or the
// lessons) the disk will not make.
extern "C" int mkdir(const char* pad, mode_t modus)
{
    static const auto door = echt<int (*)(const char*, mode_t)>("mkdir");
    const char* naam = std::strrchr(pad, '/');
    if (schijf().kijkt && schijf().faal == Faal::MapMaken && naam && std::strncmp(naam, "/.kwekelo-", 10) == 0) {
        errno = schijf().nummer;
        return -1;
    }
    return door(pad, modus);
}

namespace {

// The file the save has just made for pad: open, in pad's folder, and either
// without a name yet or with a name of the safe writer's.
bool zoekNieuw(const QString& pad)
{
    const QString map = QFileInfo(QFileInfo(pad).absolutePath()).canonicalFilePath();
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System | QDir::Files, QDir::Name)) {
        const int n = fd.toInt();
        struct stat info {};
        if (::fstat(n, &info) != 0 || !S_ISREG(info.st_mode))
            continue;
        const QString naar = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + fd);
        const QString naam = naar.section(QLatin1Char('/'), -1);
        if (naar.section(QLatin1Char('/'), 0, -2) == map &&
            (info.st_nlink == 0 || VeiligSchrijven::isHalfBestand(naam)) && n > schijf().fd) {
            schijf().fd = n;
            schijf().dev = info.st_dev;
            schijf().ino = info.st_ino;
        }
    }
    return schijf().fd >= 0;
}

qint64 grootteNieuw()
{
    struct stat info {};
    return ::fstat(schijf().fd, &info) == 0 ? qint64(info.st_size) : -1;
}

enum class Soort { Les, Vragen, Plaatje, Kopie, Stem, Gedeeld, Klaargezet, Klas };

QByteArray lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray plaatje(const QColor& kleur)
{
    QImage beeld(PlaatjePassen::kVak, QImage::Format_RGB32);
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

// A whole lesson in map: its pictures, then its files.
bool bewaar(const QString& map, const Les& les, const QColor& kleur, QString* fout)
{
    for (const Les::Woord& w : les.woorden) {
        if (!LesMap::schrijfPlaatje(map, w.plaatje, plaatje(kleur), fout))
            return false;
    }
    return LesMap::slaOp(map, les, fout);
}

// Answers the message boxes a window shows and keeps what they said.
class Berichten : public QObject {
public:
    Berichten() { startTimer(10); }
    QStringList gezien;

protected:
    void timerEvent(QTimerEvent*) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            gezien << box->text();
            box->accept();
        }
    }
};

} // namespace

Q_DECLARE_METATYPE(Faal)
Q_DECLARE_METATYPE(Soort)

class TestSchijfFouten : public QObject {
    Q_OBJECT

    QTemporaryDir thuis_;

    // One save of this kind in map, over an old file; the file it replaces.
    struct Opslag {
        QString doel;
        std::function<bool(QString* fout)> doe;
    };
    Opslag opslag(Soort soort, const QString& map)
    {
        const Les oud = lesMet(QStringLiteral("Fruit"), {QStringLiteral("appel"), QStringLiteral("peer"),
                                                         QStringLiteral("kers"), QStringLiteral("pruim")});
        Les nieuw = oud;
        nieuw.hernoem(1, QStringLiteral("stoofpeer"));
        nieuw.woorden.append({QStringLiteral("druif"), QStringLiteral("druif.png")});
        QString fout;
        const QString les = map + QStringLiteral("/Fruit");
        if (!bewaar(les, oud, Qt::red, &fout))
            qWarning() << fout;
        switch (soort) {
        case Soort::Les:
        case Soort::Vragen:
            return {les + (soort == Soort::Les ? QStringLiteral("/les.json") : QStringLiteral("/Data/kwekelo2.txt")),
                    [=](QString* f) {
                        return LesMap::schrijfPlaatje(les, QStringLiteral("druif.png"), plaatje(Qt::blue), f) &&
                               LesMap::slaOp(les, nieuw, f);
                    }};
        case Soort::Plaatje:
            return {les + QStringLiteral("/Beeld/appel.png"), [=](QString* f) {
                        return LesMap::schrijfPlaatje(les, QStringLiteral("appel.png"), plaatje(Qt::green), f);
                    }};
        case Soort::Kopie: {
            const QString bron = map + QStringLiteral("/Bron");
            if (!bewaar(bron, oud, Qt::yellow, &fout))
                qWarning() << fout;
            return {les + QStringLiteral("/Beeld/kers.png"),
                    [=](QString* f) { return LesMap::kopieer(bron, oud, les, f); }};
        }
        case Soort::Stem: {
            const QString stem = les + QStringLiteral("/Geluid/Woorden/appel.wav");
            const QString gekozen = map + QStringLiteral("/opname.wav");
            Stemklank::Klank toon(std::size_t(Stemklank::kRate / 2));
            for (std::size_t i = 0; i < toon.size(); ++i)
                toon[i] = 0.3f * float(std::sin(double(i) * 0.09));
            QFile f(gekozen);
            if (!f.open(QIODevice::WriteOnly) || f.write(Stemklank::naarWav(toon)) < 0)
                qWarning() << "geen opname";
            f.close();
            QDir().mkpath(QFileInfo(stem).path());
            QFile o(stem);
            if (!o.open(QIODevice::WriteOnly) || o.write(Stemklank::naarWav(Stemklank::Klank(800, 0.1f))) < 0)
                qWarning() << "geen oude stem";
            return {stem, [=](QString* fout) {
                        StemPaneel paneel;
                        paneel.toon(QStringLiteral("appel"), stem, {});
                        paneel.kiesGeluid = [gekozen] { return gekozen; };
                        QTest::mouseClick(paneel.cmdGeluidKiezen, Qt::LeftButton);
                        *fout = paneel.lblStem->text();
                        return fout->startsWith(QStringLiteral("Het geluid is de stem van dit woord"));
                    }};
        }
        case Soort::Gedeeld: {
            const QString bestand = map + QStringLiteral("/stick/Fruit.kwekeles");
            QDir().mkpath(QFileInfo(bestand).path());
            QFile f(bestand);
            if (!f.open(QIODevice::WriteOnly) || f.write("een vorige les") < 0)
                qWarning() << "geen vorige les";
            return {bestand, [=](QString* f) { return LesDelen::exporteer(les, bestand, f); }};
        }
        case Soort::Klaargezet: {
            QDir().mkpath(QFileInfo(Klaargezet::confPad()).path());
            QFile f(Klaargezet::confPad());
            if (!f.open(QIODevice::WriteOnly) || f.write("# van de juf\nles=" + QFile::encodeName(les) + "\n") < 0)
                qWarning() << "geen conf";
            return {Klaargezet::confPad(), [=](QString* fout) {
                        frmLesmaker venster;
                        if (!venster.open(les))
                            return false;
                        Berichten berichten;
                        venster.actGewoneGroenten->trigger();
                        *fout = berichten.gezien.join(QLatin1Char('\n'));
                        return fout->startsWith(QStringLiteral("Kwekelo speelt weer"));
                    }};
        }
        case Soort::Klas: {
            // A child added in the class window, which writes the class at once.
            const QString klasMap = map + QStringLiteral("/klas");
            ::Klas klas;
            klas.voegToe(QStringLiteral("Noor"), QStringLiteral("appel"));
            if (!klas.schrijf(klasMap, &fout))
                qWarning() << fout;
            return {klasMap + QStringLiteral("/klas.json"), [=](QString* fout) {
                        frmKlas venster;
                        if (!venster.open(klasMap))
                            return false;
                        venster.voegToe(QStringLiteral("Sem"));
                        *fout = venster.lblMelding->text();
                        return ::Klas::lees(klasMap).klas.kinderen.size() == 2;
                    }};
        }
        }
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        qputenv("XDG_DATA_HOME", thuis_.filePath(QStringLiteral("data")).toUtf8());
        qputenv("XDG_CONFIG_HOME", thuis_.filePath(QStringLiteral("config")).toUtf8());
        initTestApplication();
        LesMap::zetGroentenMap(QStringLiteral(KWEKELO_STAGE_DIR));
    }
    void cleanup()
    {
        schijf() = {};
        VeiligSchrijven::zetOnderbreking({});
    }

    void opslaan_data()
    {
        QTest::addColumn<Soort>("soort");
        QTest::addColumn<Faal>("faal");
        const std::pair<const char*, Soort> soorten[] = {{"les", Soort::Les},
                                                         {"vragen", Soort::Vragen},
                                                         {"plaatje", Soort::Plaatje},
                                                         {"kopie", Soort::Kopie},
                                                         {"stem", Soort::Stem},
                                                         {"gedeelde les", Soort::Gedeeld},
                                                         {"klaargezet", Soort::Klaargezet},
                                                         {"klas", Soort::Klas}};
        const std::pair<const char*, Faal> fouten[] = {{"gelukt", Faal::Geen},
                                                       {"schijf vol", Faal::Schrijven},
                                                       {"flush mislukt", Faal::Flush},
                                                       {"hernoemen mislukt", Faal::Hernoemen}};
        for (const auto& [soortNaam, soort] : soorten) {
            for (const auto& [foutNaam, faal] : fouten)
                QTest::addRow("%s, %s", soortNaam, foutNaam) << soort << faal;
        }
    }

    void opslaan()
    {
        QFETCH(Soort, soort);
        QFETCH(Faal, faal);
        QTemporaryDir map;
        const Opslag o = opslag(soort, map.path());
        const QByteArray oud = lees(o.doel);
        QVERIFY(!oud.isEmpty());
        const QString map_ = QFileInfo(o.doel).absolutePath();

        // The steps the hook hears of, each checked against the disk then. A
        // lesson's file is written in the new version made beside the lesson
        // (".kwekelo-les-<kenmerk>-XXXXXX/les.json"), which then takes its place.
        QStringList stappen;
        qint64 geschreven = -1;
        QString geschrevenPad; // where the new copy was made and renamed
        QString geschrevenMap; // its folder, as the system names it
        const QString lesMap = map.path() + QStringLiteral("/Fruit");
        const QString inLes = o.doel.startsWith(lesMap + QLatin1Char('/')) ? o.doel.mid(lesMap.size()) : QString();
        const auto isDoel = [&](const QString& pad) {
            const QString p = QFileInfo(pad).absoluteFilePath();
            if (p == QFileInfo(o.doel).absoluteFilePath())
                return true;
            return !inLes.isEmpty() && p.endsWith(inLes) &&
                   QFileInfo(p.chopped(inLes.size())).fileName().startsWith(QStringLiteral(".kwekelo-les-"));
        };
        VeiligSchrijven::zetOnderbreking([&](VeiligSchrijven::Stap stap, const QString& pad) {
            if (!isDoel(pad))
                return true;
            geschrevenPad = QFileInfo(pad).absoluteFilePath();
            geschrevenMap = QFileInfo(QFileInfo(pad).absolutePath()).canonicalFilePath();
            switch (stap) {
            case VeiligSchrijven::Stap::Aangemaakt:
                stappen << (zoekNieuw(pad) && grootteNieuw() == 0 ? QStringLiteral("aangemaakt")
                                                                  : QStringLiteral("aangemaakt (niet te zien)"));
                break;
            case VeiligSchrijven::Stap::Geschreven:
                geschreven = grootteNieuw();
                stappen << QStringLiteral("geschreven");
                break;
            case VeiligSchrijven::Stap::Geflusht:
                stappen << (schijf().gedaan.empty() || schijf().gedaan.back().rfind("fsync nieuw ", 0) != 0
                                ? QStringLiteral("geflusht (zonder fsync)")
                                : QStringLiteral("geflusht"));
                break;
            case VeiligSchrijven::Stap::Overgezet:
            case VeiligSchrijven::Stap::Klaar:
            case VeiligSchrijven::Stap::Gewisseld:
                break;
            }
            return true;
        });

        schijf().faal = faal;
        schijf().kijkt = true;
        QString fout;
        const bool gelukt = o.doe(&fout);
        schijf().kijkt = false;
        const std::vector<std::string> gedaan = schijf().gedaan;

        const QStringList halfOver = QDir(map_).entryList(QDir::Files | QDir::Hidden);
        for (const QString& naam : halfOver)
            QVERIFY2(!VeiligSchrijven::isHalfBestand(naam), qPrintable(naam));

        if (faal != Faal::Geen) {
            QVERIFY2(!gelukt, qPrintable(fout));
            QVERIFY2(fout.contains(QStringLiteral("kon niet opgeslagen worden")), qPrintable(fout));
            QVERIFY2(fout.contains(QDir::toNativeSeparators(o.doel)), qPrintable(fout));
            // The cause in Dutch, never the system's words for it.
            const int nummer = faal == Faal::Schrijven ? ENOSPC : EIO;
            QVERIFY2(!fout.contains(QString::fromLocal8Bit(std::strerror(nummer)), Qt::CaseInsensitive),
                     qPrintable(fout));
            QCOMPARE(lees(o.doel), oud);
            const QStringList verwacht = faal == Faal::Schrijven ? QStringList{QStringLiteral("aangemaakt")}
                                         : faal == Faal::Flush
                                             ? QStringList{QStringLiteral("aangemaakt"), QStringLiteral("geschreven")}
                                             : QStringList{QStringLiteral("aangemaakt"), QStringLiteral("geschreven"),
                                                           QStringLiteral("geflusht")};
            QCOMPARE(stappen, verwacht);
            return;
        }

        QVERIFY2(gelukt, qPrintable(fout));
        const QByteArray bytes = lees(o.doel);
        QVERIFY(bytes != oud);
        QCOMPARE(stappen,
                 (QStringList{QStringLiteral("aangemaakt"), QStringLiteral("geschreven"), QStringLiteral("geflusht")}));
        // On the disk: the new copy written and flushed whole, renamed over
        // the file, then the folder flushed so that the rename holds too.
        QCOMPARE(geschreven, qint64(bytes.size()));
        const auto log = [&] {
            QStringList regels;
            for (const std::string& regel : gedaan)
                regels << QString::fromStdString(regel);
            return regels;
        }();
        const qsizetype flush = log.indexOf(QStringLiteral("fsync nieuw %1").arg(bytes.size()));
        const qsizetype hernoemd = log.indexOf(QStringLiteral("rename nieuw ") + geschrevenPad);
        const qsizetype mapFlush =
            log.indexOf(QStringLiteral("fsync map ") + geschrevenMap, std::max<qsizetype>(hernoemd, 0));
        QVERIFY2(flush >= 0 && flush < hernoemd && hernoemd < mapFlush, qPrintable(log.join(QLatin1Char('\n'))));
    }

    // Why the disk refused, in Dutch: never the system's own English words,
    // which go to the terminal only.
    void redenInWoorden_data()
    {
        QTest::addColumn<Faal>("faal");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("reden");
        QTest::newRow("vol") << Faal::Schrijven << ENOSPC << QStringLiteral("de schijf is vol");
        QTest::newRow("quotum op") << Faal::Schrijven << EDQUOT << QStringLiteral("de schijf is vol");
        QTest::newRow("te groot") << Faal::Schrijven << EFBIG
                                  << QStringLiteral("het bestand is te groot voor deze schijf");
        QTest::newRow("iets anders") << Faal::Schrijven << EINVAL << QStringLiteral("de schijf weigerde het");
        QTest::newRow("stick weg bij het schrijven")
            << Faal::Schrijven << EIO << QStringLiteral("is de USB-stick er nog?");
        QTest::newRow("stick weg bij het flushen") << Faal::Flush << EIO << QStringLiteral("is de USB-stick er nog?");
        QTest::newRow("vol bij het flushen") << Faal::Flush << ENOSPC << QStringLiteral("de schijf is vol");
        QTest::newRow("alleen lezen") << Faal::Hernoemen << EROFS << QStringLiteral("alleen lezen");
        QTest::newRow("niet mogen") << Faal::Hernoemen << EACCES
                                    << QStringLiteral("in deze map mag niet geschreven worden");
        QTest::newRow("map weg") << Faal::Hernoemen << ENOENT << QStringLiteral("de map is er niet (meer)");
    }

    void redenInWoorden()
    {
        QFETCH(Faal, faal);
        QFETCH(int, nummer);
        QFETCH(QString, reden);
        QTemporaryDir map;
        const QString pad = map.filePath(QStringLiteral("les.json"));
        VeiligSchrijven::zetOnderbreking([](VeiligSchrijven::Stap stap, const QString& doel) {
            if (stap == VeiligSchrijven::Stap::Aangemaakt)
                zoekNieuw(doel);
            return true;
        });
        schijf().faal = faal;
        schijf().nummer = nummer;
        schijf().kijkt = true;
        QString fout;
        const bool gelukt = VeiligSchrijven::schrijf(pad, QByteArray(100, 'x'), &fout);
        schijf().kijkt = false;
        QVERIFY(!gelukt);
        QVERIFY2(fout.contains(reden), qPrintable(fout));
        QVERIFY2(!fout.contains(QString::fromLocal8Bit(std::strerror(nummer)), Qt::CaseInsensitive), qPrintable(fout));
        QVERIFY(!QFileInfo::exists(pad));
    }

    // A name longer than the folder can hold, said so, not as a folder gone.
    void naamTeLang()
    {
        QTemporaryDir map;
        const QString pad = map.filePath(QString(300, QLatin1Char('v')) + QStringLiteral(".csv"));
        QString fout;
        QVERIFY(!VeiligSchrijven::schrijf(pad, "kind;woord\n", &fout));
        QVERIFY2(fout.contains(QStringLiteral("kon niet opgeslagen worden: de naam is te lang")), qPrintable(fout));
        QCOMPARE(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A name up to the most a folder holds (255 bytes) is written, even when
    // the new file's name would not fit beside it.
    void naamAanDeRand_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::newRow("234 bytes") << QString(230, QLatin1Char('v')) + QStringLiteral(".csv");
        QTest::newRow("250 bytes") << QString(246, QLatin1Char('v')) + QStringLiteral(".csv");
        QTest::newRow("255 bytes") << QString(251, QLatin1Char('v')) + QStringLiteral(".csv");
        // Two bytes a letter: 125 letters are 250 bytes.
        QTest::newRow("250 bytes, é") << QString(123, QChar(0xE9)) + QStringLiteral(".csv");
    }

    void naamAanDeRand()
    {
        QFETCH(QString, naam);
        QTemporaryDir map;
        const QString pad = map.filePath(naam);
        QString fout;
        QVERIFY2(VeiligSchrijven::schrijf(pad, "kind;woord\n", &fout), qPrintable(fout));
        QFile terug(pad);
        QVERIFY(terug.open(QIODevice::ReadOnly));
        QCOMPARE(terug.readAll(), QByteArray("kind;woord\n"));
        QCOMPARE(QDir(map.path()).entryList(QDir::Files | QDir::Hidden), QStringList{naam});
    }

    // A work folder beside the lesson, or beside the lessons for a shared one
    // taken in, that the disk will not make: its cause, and nothing changed.
    void werkmapGeweigerd_data()
    {
        QTest::addColumn<bool>("importeren");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("reden");
        for (const bool importeren : {false, true}) {
            const char* wat = importeren ? "les openen, " : "les bewaren, ";
            QTest::addRow("%svol", wat) << importeren << ENOSPC << QStringLiteral("de schijf is vol");
            QTest::addRow("%salleen lezen", wat)
                << importeren << EROFS << QStringLiteral("op deze schijf mag niet geschreven worden (alleen lezen)");
            QTest::addRow("%sgeen toestemming", wat)
                << importeren << EACCES << QStringLiteral("in deze map mag niet geschreven worden");
        }
    }

    void werkmapGeweigerd()
    {
        QFETCH(bool, importeren);
        QFETCH(int, nummer);
        QFETCH(QString, reden);
        QTemporaryDir map;
        const QString les = map.filePath(QStringLiteral("Fruit"));
        const QString gedeeld = map.filePath(QStringLiteral("Fruit.kwekeles"));
        const QString lessen = map.filePath(QStringLiteral("lessen"));
        if (importeren) {
            QString fout;
            QVERIFY2(bewaar(les, lesMet(QStringLiteral("Fruit"), {"appel", "peer", "kers", "pruim"}), Qt::red, &fout),
                     qPrintable(fout));
            QVERIFY2(LesDelen::exporteer(les, gedeeld, &fout), qPrintable(fout));
            QVERIFY(QDir().mkpath(lessen));
        }
        schijf().faal = Faal::MapMaken;
        schijf().nummer = nummer;
        schijf().kijkt = true;
        QString fout;
        bool gelukt = false;
        if (importeren) {
            const LesDelen::Geopend geopend = LesDelen::importeer(gedeeld, lessen);
            gelukt = geopend.ok();
            fout = geopend.fout;
        } else {
            gelukt = LesMap::slaOp(les, lesMet(QStringLiteral("Fruit"), {"appel", "peer", "kers", "pruim"}), &fout);
        }
        schijf().kijkt = false;
        schijf().faal = Faal::Geen;
        QVERIFY(!gelukt);
        const QString waar = importeren ? lessen : map.path();
        QCOMPARE(fout, QStringLiteral("in de map %1 kan geen nieuwe map gemaakt worden: %2").arg(waar, reden));
        QVERIFY2(!fout.contains(QString::fromLocal8Bit(std::strerror(nummer)), Qt::CaseInsensitive), qPrintable(fout));
        QCOMPARE(QDir(waar).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }

    // A folder that cannot be made: a file stands where it should be.
    void mapInDeWeg()
    {
        QTemporaryDir map;
        QFile inDeWeg(map.filePath(QStringLiteral("Fruit")));
        QVERIFY(inDeWeg.open(QIODevice::WriteOnly));
        inDeWeg.close();
        QString fout;
        QVERIFY(!VeiligSchrijven::schrijf(map.filePath(QStringLiteral("Fruit/Beeld/appel.png")), "png", &fout));
        QVERIFY2(fout.contains(QStringLiteral("de map kan niet gemaakt worden")), qPrintable(fout));
        QVERIFY2(fout.contains(QStringLiteral("er staat een bestand waar een map moet zijn")), qPrintable(fout));
        QVERIFY2(!fout.contains(QStringLiteral("directory"), Qt::CaseInsensitive), qPrintable(fout));
    }
};

QTEST_MAIN(TestSchijfFouten)
#include "tst_schijffouten.moc"
