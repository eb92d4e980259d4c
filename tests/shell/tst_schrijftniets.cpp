// The program writes nothing: a whole run, with the real sound and music
// players, leaves the content folder, the home folder (with its XDG folders)
// and the working directory exactly as they were. All three are made
// read-only; root may write anyway, so every file's size and time is compared.
#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "audio/AudioOutput.h"
#include "audio/MediaPlayer.h"
#include "exercise/frmOefening.h"
#include "help/frmHelp.h"
#include "media/Geluid.h"
#include "shell/Verloop.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "support/Invoer.h"
#include "support/TestSupport.h"

namespace {

QTemporaryDir* gHuis = nullptr; // HOME, XDG_* and the working directory below it

QStringList lijst(const QString& map)
{
    QStringList regels;
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        regels << QStringLiteral("%1 %2 %3 %4")
                      .arg(info.filePath())
                      .arg(info.isDir() ? -1 : info.size())
                      .arg(info.lastModified().toMSecsSinceEpoch())
                      .arg(int(info.permissions()), 0, 16);
    }
    regels.sort();
    return regels;
}

void zetAlleenLezen(const QString& map, bool alleenLezen)
{
    QDirIterator it(map, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QStringList paden{map};
    while (it.hasNext())
        paden << it.next();
    const QFile::Permissions schrijven = QFile::WriteOwner | QFile::WriteUser;
    for (const QString& pad : std::as_const(paden)) {
        QFile f(pad);
        f.setPermissions(alleenLezen ? f.permissions() & ~schrijven : f.permissions() | schrijven);
    }
}

template <typename T> T* enigeOpen()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* s = qobject_cast<T*>(w);
        if (s && !s->isClosed())
            return s;
    }
    return nullptr;
}

// Ten questions, each answered by the first answer.
void speelReeks(frmOefening* s)
{
    klik(s->cmdStarten);
    for (int vraag = 1; vraag <= 10; ++vraag) {
        QVERIFY(s->reeks().MagAntwoorden());
        klik(s->imgAntwoord[0]);
        if (vraag < 10)
            klik(s->cmdVolgende);
    }
}

} // namespace

class TestSchrijftNiets : public QObject {
    Q_OBJECT

public:
    QStringList huisVooraf;

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    void heleRunSchrijftNiets()
    {
        FixtureContent content;
        const QStringList inhoudVooraf = lijst(content.root());
        zetAlleenLezen(content.root(), true);
        zetAlleenLezen(gHuis->path(), true);

        ScriptedDialogs dialogs;
        FakePlatform platform;
        dialogs.invoer = {QStringLiteral("Tom")};
        dialogs.janee = {false, true, false};
        {
            Verloop verloop(dialogs, platform, defaultRandom(), defaultMediaPlayer(), standaardGeluidSpeler());
            verloop.start();
            verloop.intro()->Timer1_Timer();
            frmMenu* menu = verloop.menu();

            klik(menu->cmdOefening(1));
            auto* een = enigeOpen<frmOefening>();
            QVERIFY(een);
            klik(een->imgHelp);
            QCOMPARE(verloop.openHelpVensters().size(), 1);
            for (int i = 0; i < 50; ++i)
                verloop.openHelpVensters().first()->tmrVeld_Timer();
            speelReeks(een); // No at the end: back to the menu
            QVERIFY(een->isClosed() || !een->isVisible());

            klik(menu->cmdOefening(2));
            auto* twee = enigeOpen<frmOefening>();
            QVERIFY(twee);
            speelReeks(twee); // Yes: a new series
            speelReeks(twee); // No
            QVERIFY(menu->isVisible());

            klik(menu->imgInfo);
            auto* info = enigeOpen<frmGebruik>();
            QVERIFY(info);
            klik(info->cmdSluit);

            klik(menu->imgSluiten);
            auto* einde = enigeOpen<frmEinde>();
            QVERIFY(einde);
            einde->Timer1_Timer();
            QCOMPARE(platform.beeindigd, QList<int>{0});
            QCOMPARE(dialogs.gevraagd.size(), 4); // the name and three series ends
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        AudioOutput::instance().close();

        zetAlleenLezen(content.root(), false);
        zetAlleenLezen(gHuis->path(), false);
        const QStringList inhoudNa = lijst(content.root());
        const QStringList huisNa = lijst(gHuis->path());
        QCOMPARE(inhoudNa, inhoudVooraf);
        QCOMPARE(huisNa, huisVooraf);
    }
};

int main(int argc, char** argv)
{
    // The home folder is set before anything of Qt starts, so whatever Qt,
    // fontconfig, SDL or FluidSynth would write lands where it is seen.
    QTemporaryDir huis;
    gHuis = &huis;
    for (const char* map : {"config", "cache", "data", "state", "werk"})
        QDir(huis.path()).mkpath(QString::fromLatin1(map));
    qputenv("HOME", huis.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (huis.path() + QStringLiteral("/config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (huis.path() + QStringLiteral("/cache")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", (huis.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_STATE_HOME", (huis.path() + QStringLiteral("/state")).toLocal8Bit());
    QDir::setCurrent(huis.path() + QStringLiteral("/werk"));
    const QStringList vooraf = lijst(huis.path());

    int uitkomst = 0;
    {
        QApplication app(argc, argv);
        TestSchrijftNiets test;
        test.huisVooraf = vooraf;
        uitkomst = QTest::qExec(&test, argc, argv);
    }
    // Also nothing written while the program shut down.
    zetAlleenLezen(huis.path(), false);
    if (lijst(huis.path()) != vooraf) {
        fprintf(stderr, "FAIL: bij het afsluiten is er geschreven in %s\n", qPrintable(huis.path()));
        return 1;
    }
    return uitkomst;
}

#include "tst_schrijftniets.moc"
