// Installs the build into a temporary prefix and moves the installed tree
// elsewhere, as a bundle or a package made for another prefix would be; then
// checks what a desktop and a teacher see of it: the files in place, the
// program and the checker finding their content from wherever they lie, the
// content sound, the desktop entry and the AppStream description valid.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <utility>

#include "inhoud/Stemmen.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The files opened in some folders, seen through the kernel's file events:
// the program writes nothing and shows its screens offscreen, so this is how
// a test sees from outside where it reads its content.
class Geopend {
public:
    explicit Geopend(const QStringList& mappen) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& map : mappen) {
            if (fd_ >= 0 && wd_ >= 0)
                wd_ = inotify_add_watch(fd_, QFile::encodeName(map).constData(), IN_OPEN);
        }
    }
    ~Geopend()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Geopend(const Geopend&) = delete;
    Geopend& operator=(const Geopend&) = delete;

    bool geldig() const { return fd_ >= 0 && wd_ >= 0; }

    // Waits until every name was opened, at most ms milliseconds; returns the
    // names that were not.
    QStringList wacht(QStringList namen, int ms)
    {
        QElapsedTimer klok;
        klok.start();
        while (!namen.isEmpty() && klok.elapsed() < ms) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0)
                lees();
            for (const QString& naam : std::as_const(gezien_))
                namen.removeAll(naam);
        }
        return namen;
    }

    // The names opened so far.
    QStringList gezien()
    {
        lees();
        return gezien_;
    }

private:
    void lees()
    {
        alignas(inotify_event) char buf[8192];
        ssize_t n;
        while ((n = ::read(fd_, buf, sizeof buf)) > 0) {
            for (ssize_t i = 0; i < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buf + i);
                if (e->len > 0)
                    gezien_ << QFile::decodeName(e->name);
                i += ssize_t(sizeof(inotify_event)) + e->len;
            }
        }
    }

    int fd_ = -1;
    int wd_ = 0;
    QStringList gezien_;
};

struct Uitkomst {
    int status = -1;
    QString uitvoer; // stdout and stderr together
};

Uitkomst draai(const QString& programma, const QStringList& args)
{
    QProcess proces;
    proces.setProcessChannelMode(QProcess::MergedChannels);
    proces.start(programma, args);
    if (!proces.waitForFinished(300000) || proces.exitStatus() != QProcess::NormalExit)
        return {-1, QString::fromUtf8(proces.readAll())};
    return {proces.exitCode(), QString::fromUtf8(proces.readAll())};
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void bestanden_data();
    void bestanden();
    void inhoudInOrde();
    void validators_data();
    void validators();
    void lesBestandsSoort();
    void programmaVindtZijnInhoud();
    void andereInhoud();
    void controleZonderMap();
    void eigenGegevensApart();
    void verwijderenLaatDeRest(); // last: it removes the tree the others read

private:
    QTemporaryDir tmp_;
    QString pad(const QString& relatief) const { return tmp_.filePath(QStringLiteral("verplaatst/") + relatief); }
    // Starts the installed program from / and waits until it has read the
    // menu's pictures and the first tune under inhoud; returns what is missing.
    // nietHier receives what it opened meanwhile under nietMap.
    QStringList startTotMenu(const QStringList& args, const QString& inhoud, QStringList* nietHier = nullptr,
                             const QString& nietMap = {});
};

void TestInstall::initTestCase()
{
    QVERIFY(tmp_.isValid());
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    QVERIFY2(!cmake.isEmpty(), "cmake not on PATH");
    const Uitkomst install = draai(cmake, {QStringLiteral("--install"), QStringLiteral(KWEKELO_STAGE_DIR),
                                           QStringLiteral("--prefix"), tmp_.filePath(QStringLiteral("eerst"))});
    QVERIFY2(install.status == 0, qPrintable(install.uitvoer));
    // Nothing may remember where the tree was installed.
    QVERIFY(QDir(tmp_.path()).rename(QStringLiteral("eerst"), QStringLiteral("verplaatst")));
}

void TestInstall::bestanden_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<bool>("uitvoerbaar");
    QTest::newRow("programma") << "bin/kwekelo" << true;
    QTest::newRow("controle") << "bin/kwekelo-controle" << true;
    QTest::newRow("lesmaker") << "bin/kwekelo-lesmaker" << true;
    QTest::newRow("desktop lesmaker") << "share/applications/org.example.kwekelo.lesmaker.desktop" << false;
    QTest::newRow("icoon lesmaker") << "share/icons/hicolor/48x48/apps/kwekelo-lesmaker.png" << false;
    QTest::newRow("lesbestand") << "share/mime/packages/org.example.kwekelo.lesmaker.xml" << false;
    QTest::newRow("vragen 1") << "share/kwekelo-inhoud/Data/kwekelo1.txt" << false;
    QTest::newRow("landschap") << "share/kwekelo-inhoud/Beeld/landschap12.jpg" << false;
    QTest::newRow("symbool") << "share/kwekelo-inhoud/Beeld/Symbolen/kikker.png" << false;
    QTest::newRow("symbolen") << "share/kwekelo-inhoud/Data/symbolen.tabel" << false;
    QTest::newRow("geluid") << "share/kwekelo-inhoud/Geluid/goed.wav" << false;
    QTest::newRow("desktop") << "share/applications/org.example.kwekelo.desktop" << false;
    QTest::newRow("metainfo") << "share/metainfo/org.example.kwekelo.metainfo.xml" << false;
    QTest::newRow("icoon 48") << "share/icons/hicolor/48x48/apps/kwekelo.png" << false;
    QTest::newRow("icoon 256") << "share/icons/hicolor/256x256/apps/kwekelo.png" << false;
}

void TestInstall::bestanden()
{
    QFETCH(QString, bestand);
    QFETCH(bool, uitvoerbaar);
    const QFileInfo info(pad(bestand));
    QVERIFY2(info.isFile() && info.size() > 0, qPrintable(bestand));
    QCOMPARE(info.isExecutable(), uitvoerbaar);
}

void TestInstall::inhoudInOrde()
{
    const Uitkomst controle =
        draai(pad(QStringLiteral("bin/kwekelo-controle")), {pad(QStringLiteral("share/kwekelo-inhoud"))});
    QVERIFY2(controle.status == 0, qPrintable(controle.uitvoer));
    QCOMPARE(controle.uitvoer, QStringLiteral("Alles in orde: 0 problemen.\n"));
}

void TestInstall::validators_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("bestand");
    QTest::newRow("desktop-file-validate")
        << "desktop-file-validate" << QStringList() << "share/applications/org.example.kwekelo.desktop";
    QTest::newRow("desktop-file-validate lesmaker")
        << "desktop-file-validate" << QStringList() << "share/applications/org.example.kwekelo.lesmaker.desktop";
    QTest::newRow("appstreamcli") << "appstreamcli"
                                  << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")}
                                  << "share/metainfo/org.example.kwekelo.metainfo.xml";
}

void TestInstall::validators()
{
    QFETCH(QString, validator);
    QFETCH(QStringList, args);
    QFETCH(QString, bestand);
    const QString programma = QStandardPaths::findExecutable(validator);
    if (programma.isEmpty())
        QSKIP(qPrintable(validator + QStringLiteral(" is not installed")));
    const Uitkomst uitkomst = draai(programma, args << pad(bestand));
    QVERIFY2(uitkomst.status == 0, qPrintable(uitkomst.uitvoer));
    // desktop-file-validate passes with hints and warnings; we want none.
    QVERIFY2(!uitkomst.uitvoer.contains(QStringLiteral("warning")) &&
                 !uitkomst.uitvoer.contains(QStringLiteral("hint")),
             qPrintable(uitkomst.uitvoer));
}

// A shared lesson is a file type of its own, by its name, with the lesson
// maker's icon, and the lesson maker's desktop entry opens it.
void TestInstall::lesBestandsSoort()
{
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (programma.isEmpty())
        QSKIP("update-mime-database is not installed");
    QTemporaryDir mime;
    QDir().mkpath(mime.filePath(QStringLiteral("packages")));
    QVERIFY(QFile::copy(pad(QStringLiteral("share/mime/packages/org.example.kwekelo.lesmaker.xml")),
                        mime.filePath(QStringLiteral("packages/kwekelo.xml"))));
    const Uitkomst uitkomst = draai(programma, {mime.path()});
    QVERIFY2(uitkomst.status == 0, qPrintable(uitkomst.uitvoer));
    QFile globs(mime.filePath(QStringLiteral("globs2")));
    QVERIFY(globs.open(QIODevice::ReadOnly));
    QVERIFY(globs.readAll().contains("application/x-kwekelo-les:*.kwekeles"));
    QFile iconen(mime.filePath(QStringLiteral("icons")));
    QVERIFY(iconen.open(QIODevice::ReadOnly));
    QVERIFY(iconen.readAll().contains("application/x-kwekelo-les:kwekelo-lesmaker"));
    QFile desktop(pad(QStringLiteral("share/applications/org.example.kwekelo.lesmaker.desktop")));
    QVERIFY(desktop.open(QIODevice::ReadOnly));
    const QByteArray entry = desktop.readAll();
    QVERIFY(entry.contains("MimeType=application/x-kwekelo-les;") && entry.contains("Exec=kwekelo-lesmaker %f"));
}

QStringList TestInstall::startTotMenu(const QStringList& args, const QString& inhoud, QStringList* nietHier,
                                      const QString& nietMap)
{
    const auto mappen = [](const QString& map) {
        return QStringList{map + QStringLiteral("/Beeld"), map + QStringLiteral("/Data"),
                           map + QStringLiteral("/Geluid")};
    };
    Geopend geopend(mappen(inhoud));
    Geopend elders(nietMap.isEmpty() ? QStringList() : mappen(nietMap));
    if (!geopend.geldig() || (!nietMap.isEmpty() && !elders.geldig()))
        return {QStringLiteral("(inotify werkt hier niet)")};
    // A runtime folder of its own: a game someone else runs here does not answer.
    QTemporaryDir looptijd;
    QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
    omgeving.insert(QStringLiteral("XDG_RUNTIME_DIR"), looptijd.path());
    QProcess programma;
    programma.setProcessEnvironment(omgeving);
    programma.setWorkingDirectory(QDir::rootPath());
    programma.setProcessChannelMode(QProcess::ForwardedChannels);
    programma.start(pad(QStringLiteral("bin/kwekelo")), args);
    if (!programma.waitForStarted(30000))
        return {QStringLiteral("(start mislukt)")};
    // The splash decodes the menu's two pictures; three seconds later the
    // first tune starts and, right after it, the menu opens and asks the name.
    QStringList ontbreekt = geopend.wacht(
        {QStringLiteral("groenten5.gif"), QStringLiteral("groenten2.gif"), QStringLiteral("cooleys.mid")}, 60000);
    if (programma.waitForFinished(1500))
        ontbreekt << QStringLiteral("(programma gestopt met %1)").arg(programma.exitCode());
    if (nietHier)
        *nietHier = elders.gezien();
    programma.kill();
    programma.waitForFinished(30000);
    return ontbreekt;
}

// The moved program, started from /, reaches its menu with the pictures of
// the moved tree.
void TestInstall::programmaVindtZijnInhoud()
{
    const QStringList ontbreekt = startTotMenu({}, pad(QStringLiteral("share/kwekelo-inhoud")));
    QVERIFY2(ontbreekt.isEmpty(), qPrintable(ontbreekt.join(QLatin1Char(' '))));
}

// --inhoud plays from a teacher's copy and reads nothing of the installed one.
void TestInstall::andereInhoud()
{
    const QString kopie = tmp_.filePath(QStringLiteral("kopie"));
    const Uitkomst cp =
        draai(QStringLiteral("cp"), {QStringLiteral("-R"), pad(QStringLiteral("share/kwekelo-inhoud")), kopie});
    QVERIFY2(cp.status == 0, qPrintable(cp.uitvoer));
    QStringList geinstalleerdGelezen;
    const QStringList ontbreekt = startTotMenu({QStringLiteral("--inhoud"), kopie}, kopie, &geinstalleerdGelezen,
                                               pad(QStringLiteral("share/kwekelo-inhoud")));
    QVERIFY2(ontbreekt.isEmpty(), qPrintable(ontbreekt.join(QLatin1Char(' '))));
    QVERIFY2(geinstalleerdGelezen.isEmpty(), qPrintable(geinstalleerdGelezen.join(QLatin1Char(' '))));
}

// The moved checker, without a folder, checks the content beside it.
void TestInstall::controleZonderMap()
{
    Geopend geopend({pad(QStringLiteral("share/kwekelo-inhoud/Data"))});
    QVERIFY(geopend.geldig());
    QProcess controle;
    controle.setWorkingDirectory(QDir::rootPath());
    controle.setProcessChannelMode(QProcess::MergedChannels);
    controle.start(pad(QStringLiteral("bin/kwekelo-controle")), QStringList());
    QVERIFY(controle.waitForFinished(300000));
    const QString uitvoer = QString::fromUtf8(controle.readAll());
    QCOMPARE(controle.exitCode(), 0);
    QCOMPARE(uitvoer, QStringLiteral("Alles in orde: 0 problemen.\n"));
    QVERIFY(geopend.gezien().contains(QStringLiteral("kwekelo1.txt")));
}

// Installed to the prefix whose share is the data home (cmake --install
// --prefix ~/.local), nothing lands in the folder of the teacher's own
// lessons, voices and recovery copies, and the content is found apart from
// it: uninstalling takes none of them, and the content stays read-only.
void TestInstall::eigenGegevensApart()
{
    const QByteArray was = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(pad(QStringLiteral("share"))));
    const QString stemmen = Stemmen::gebruikersMap();
    const QString gegevens = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    qputenv("XDG_DATA_HOME", was);
    const QString eigen = QFileInfo(stemmen).path();
    // The lessons and recovery copies sit beside the voices.
    QCOMPARE(eigen, QDir(gegevens).filePath(QStringLiteral("kwekelo")));
    QCOMPARE(QDir(eigen).absolutePath(), QDir(pad(QStringLiteral("share/kwekelo"))).absolutePath());
    QVERIFY2(!QFileInfo::exists(eigen),
             qPrintable(QDir(eigen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ')));

    Geopend geopend({pad(QStringLiteral("share/kwekelo-inhoud/Data"))});
    QVERIFY(geopend.geldig());
    const Uitkomst controle = draai(pad(QStringLiteral("bin/kwekelo-controle")), QStringList());
    QCOMPARE(controle.status, 0);
    QVERIFY(geopend.gezien().contains(QStringLiteral("kwekelo1.txt")));
}

// scripts/uninstall takes away what the install put in the prefix and nothing
// else: a teacher's lesson and voice in the data home's kwekelo folder and
// someone else's program in bin stay, and nothing of the install does.
void TestInstall::verwijderenLaatDeRest()
{
    const QStringList blijven = {pad(QStringLiteral("share/kwekelo/lessen/Fruit/Data/kwekelo1.txt")),
                                 pad(QStringLiteral("share/kwekelo/stemmen/wortel.wav")),
                                 pad(QStringLiteral("bin/iets-anders"))};
    for (const QString& bestand : blijven) {
        QVERIFY(QDir().mkpath(QFileInfo(bestand).path()));
        QFile f(bestand);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("eigen") == 5);
    }
    const QString prefix = tmp_.filePath(QStringLiteral("verplaatst"));
    const Uitkomst weg = draai(QStringLiteral("sh"), {QStringLiteral(KWEKELO_SOURCE_DIR "/scripts/uninstall"), prefix,
                                                      QStringLiteral(KWEKELO_STAGE_DIR)});
    QVERIFY2(weg.status == 0, qPrintable(weg.uitvoer));
    QStringList over;
    QDirIterator bestanden(prefix, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (bestanden.hasNext())
        over << bestanden.next();
    over.sort();
    QStringList verwacht = blijven;
    verwacht.sort();
    QCOMPARE(over, verwacht);
    QVERIFY(!QFileInfo::exists(pad(QStringLiteral("share/kwekelo-inhoud"))));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
