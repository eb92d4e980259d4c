// The game as a native Wayland client under GNOME's compositor and under
// weston: each runs nested on a private Xvfb, and a second copy of this program plays the flow
// there with QT_QPA_PLATFORM=wayland: the name prompt with the keyboard, the menu,
// exercise 1 and back three times (the menu keeps its collages), the help window, F11 there and back
// twice, a second start bringing it forward, the farewell. Skips when Xvfb or Qt's Wayland plugin is not
// installed, a compositor's row when it (or mutter's dbus-run-session) is not.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstdio>

#include "exercise/frmOefening.h"
#include "help/frmHelp.h"
#include "inhoud/Paden.h"
#include "shell/Verloop.h"
#include "shell/frmEinde.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "state/Algemeen.h"
#include "support/Proefscherm.h"
#include "support/TestSupport.h"
#include "toolkit/Dialogs.h"

namespace {

constexpr char kSpeel[] = "--speel";

void zeg(const QString& regel)
{
    std::printf("%s\n", qPrintable(regel));
    std::fflush(stdout);
}

template <typename T> T* open()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* s = qobject_cast<T*>(w);
        if (s && !s->isClosed() && s->isVisible())
            return s;
    }
    return nullptr;
}

#define STAP(voorwaarde, naam)                                                                                         \
    do {                                                                                                               \
        if (!QTest::qWaitFor([&] { return (voorwaarde); }, 10000)) {                                                   \
            zeg(QStringLiteral("mislukt: ") + QStringLiteral(naam));                                                   \
            return 1;                                                                                                  \
        }                                                                                                              \
    } while (false)

// The Wayland side: the flow through the real screens, each step printed.
int speel(int argc, char** argv)
{
    QApplication app(argc, argv);
    initTestApplication();
    FixtureContent content;
    // Collages with more pixels than the menu shows, so it keeps them at its size.
    QImage groot(2400, 2400, QImage::Format_RGB32);
    groot.fill(Qt::darkGreen);
    for (const char* naam : {"groenten5.gif", "groenten2.gif"})
        groot.save(Paden::inhoudsPad({QStringLiteral("\\Beeld"), QStringLiteral("\\") + QLatin1String(naam)}), "PNG");
    {
        // The name prompt over a screen just shown has the keyboard.
        FakeEnvironment env;
        Proefscherm onder(env.environment, Screen::Kind::Maximised);
        onder.showScreen();
        bool focus = false;
        QTimer kijk;
        QDeadlineTimer tijd(5000);
        QObject::connect(&kijk, &QTimer::timeout, &kijk, [&] {
            auto* dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialoog)
                return;
            focus = QGuiApplication::focusWindow() && QGuiApplication::focusWindow() == dialoog->windowHandle();
            // A compositor that gives the focus away later takes it from the dialog within this time.
            if (tijd.hasExpired() || (focus && tijd.remainingTime() < 3500))
                dialoog->reject();
        });
        kijk.start(50);
        defaultDialogs().inputBox(&onder, QStringLiteral("Naam?"), QStringLiteral("JE NAAM IS ..."));
        if (!focus) {
            zeg(QStringLiteral("mislukt: naam zonder focus"));
            return 1;
        }
        onder.closeScreen();
        zeg(QStringLiteral("naam"));
    }
    ScriptedDialogs dialogs;
    dialogs.invoer = {QStringLiteral("Tom")};
    FakePlatform platform;
    ScriptedRandom toeval;
    FakeMediaPlayer speler;
    RecordingGeluid geluid;
    Verloop verloop(dialogs, platform, toeval, speler, geluid);
    verloop.start();
    verloop.intro()->Timer1_Timer();
    frmMenu* menu = verloop.menu();
    STAP(menu && QTest::qWaitForWindowExposed(menu), "menu");
    zeg(QStringLiteral("menu"));
    for (int keer = 1; keer <= 3; ++keer) {
        menu->cmdOefening(1)->click();
        frmOefening* oefening = nullptr;
        STAP((oefening = open<frmOefening>()) && oefening->windowHandle() && oefening->windowHandle()->isExposed(),
             "oefening");
        QTest::qWait(300);
        oefening->imgSluiten->clicked();
        STAP(menu->isVisible() && menu->windowHandle()->isExposed() && !open<frmOefening>(), "terug");
        QTest::qWait(300);
        STAP(!menu->img01->grab().isNull() && !menu->img01->picture().isNull() && !menu->img02->picture().isNull(),
             "collages");
        zeg(QStringLiteral("terug %1").arg(keer));
    }
    menu->cmdOefening(1)->click();
    frmOefening* oefening = nullptr;
    STAP((oefening = open<frmOefening>()) && oefening->windowHandle()->isExposed(), "oefening");
    oefening->imgHelp->clicked();
    frmHelp* help = nullptr;
    STAP((help = open<frmHelp>()) && help->windowHandle()->isExposed(), "uitleg");
    zeg(QStringLiteral("uitleg"));
    help->cmdEinde_Click();
    for (int keer = 1; keer <= 2; ++keer) {
        QTest::keyClick(oefening, Qt::Key_F11);
        STAP(oefening->windowState().testFlag(Qt::WindowFullScreen), "volledig scherm");
        QTest::qWait(300);
        QTest::keyClick(oefening, Qt::Key_F11);
        STAP(!oefening->windowState().testFlag(Qt::WindowFullScreen) && oefening->isVisible(), "terug van F11");
        QTest::qWait(300);
        zeg(QStringLiteral("f11 %1").arg(keer));
    }
    oefening->imgSluiten->clicked();
    STAP(menu->isVisible() && !open<frmOefening>(), "terug");
    // A second start brings the game forward: mapped anew, a minimised menu as well.
    menu->setWindowState(Qt::WindowMinimized);
    QTest::qWait(300);
    verloop.naarVoren();
    STAP(menu->isVisible() && menu->windowHandle()->isExposed() && QGuiApplication::focusWindow() &&
             !menu->img01->picture().isNull(),
         "naar voren");
    zeg(QStringLiteral("naar voren"));
    menu->imgSluiten_Click();
    STAP(open<frmEinde>() && open<frmEinde>()->windowHandle()->isExposed(), "afscheid");
    zeg(QStringLiteral("afscheid"));
    return 0;
}

QString programma(const char* naam)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(naam));
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

    QProcess xvfb_, compositor_;
    QTemporaryDir runtime_;
    QString scherm_;

    QProcessEnvironment compositorOmgeving() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), scherm_);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        return env;
    }

    // mutter, nested on the Xvfb, with a session bus of its own.
    void startMutter(const QString& socket)
    {
        // The session bus listens in our runtime folder, not in /tmp, where a
        // bus ended by a signal would leave its folder behind.
        QFile bus(runtime_.filePath(QStringLiteral("bus.conf")));
        QVERIFY(bus.open(QIODevice::WriteOnly));
        bus.write(QStringLiteral("<busconfig><type>session</type><listen>unix:dir=%1</listen><auth>EXTERNAL</auth>"
                                 "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n")
                      .arg(runtime_.path())
                      .toUtf8());
        bus.close();
        compositor_.start(programma("dbus-run-session"),
                          {QStringLiteral("--config-file=") + bus.fileName(), QStringLiteral("--"), programma("mutter"),
                           QStringLiteral("--nested"), QStringLiteral("--wayland"), QStringLiteral("--no-x11"),
                           QStringLiteral("--wayland-display=") + socket});
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (programma("Xvfb").isEmpty())
            QSKIP("Xvfb is not installed");
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath);
        if (!QFile::exists(plugins + QStringLiteral("/platforms/libqwayland-generic.so")))
            QSKIP("Qt's Wayland plugin (qt6-wayland) is not installed");
        QVERIFY(runtime_.isValid());
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        xvfb_.start(programma("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(xvfb_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(xvfb_.canReadLine(), 20000);
        scherm_ = QLatin1Char(':') + QString::fromLatin1(xvfb_.readLine()).trimmed();
    }

    void cleanup()
    {
        if (compositor_.state() != QProcess::NotRunning) {
            compositor_.terminate();
            if (!compositor_.waitForFinished(5000))
                compositor_.kill();
        }
    }

    void cleanupTestCase()
    {
        cleanup();
        if (xvfb_.state() != QProcess::NotRunning) {
            xvfb_.terminate();
            if (!xvfb_.waitForFinished(5000))
                xvfb_.kill();
        }
    }

    void hetVerloop_data()
    {
        QTest::addColumn<QStringList>("nodig");
        // GNOME's compositor; weston, which ends a program that commits a size
        // other than the one it configured.
        QTest::newRow("mutter") << QStringList{QStringLiteral("mutter"), QStringLiteral("dbus-run-session")};
        QTest::newRow("weston") << QStringList{QStringLiteral("weston")};
    }

    void hetVerloop()
    {
        QFETCH(QStringList, nodig);
        for (const QString& naam : std::as_const(nodig)) {
            if (programma(qPrintable(naam)).isEmpty())
                QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(naam)));
        }
        const QString socket = QStringLiteral("kwekelo-") + QLatin1String(QTest::currentDataTag());
        compositor_.setProcessEnvironment(compositorOmgeving());
        compositor_.setProcessChannelMode(QProcess::MergedChannels);
        if (nodig.first() == QLatin1String("mutter"))
            startMutter(socket);
        else
            compositor_.start(programma("weston"), {QStringLiteral("--backend=x11-backend.so"),
                                                    QStringLiteral("--no-config"), QStringLiteral("--socket=") + socket,
                                                    QStringLiteral("--width=1280"), QStringLiteral("--height=800")});
        QVERIFY(compositor_.waitForStarted());
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(runtime_.filePath(socket)),
                                  qPrintable(QString::fromLocal8Bit(compositor_.readAll())), 20000);

        QProcess spel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.remove(QStringLiteral("DISPLAY"));
        // Under the leak checker: libwayland-client and the Wayland plugin's
        // graphics driver keep allocations of their own at exit, some from a
        // library already unloaded, which no suppression can name.
        if (env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        spel.setProcessEnvironment(env);
        spel.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kSpeel)});
        QVERIFY(spel.waitForStarted());
        QVERIFY(spel.waitForFinished(120000));
        const QString uit = QString::fromLocal8Bit(spel.readAllStandardOutput());
        const QString fout = QString::fromLocal8Bit(spel.readAllStandardError());
        QVERIFY2(spel.exitStatus() == QProcess::NormalExit && spel.exitCode() == 0, qPrintable(uit + fout));
        QCOMPARE(uit.split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{"naam", "menu", "terug 1", "terug 2", "terug 3", "uitleg", "f11 1", "f11 2", "naar voren",
                              "afscheid"}));
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kSpeel) == 0)
        return speel(argc, argv);
    QApplication app(argc, argv);
    TestWayland test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wayland.moc"
