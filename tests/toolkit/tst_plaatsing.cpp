// Where the screens open with two monitors: the splash where the pointer is,
// every later screen on the monitor of the game's window on view.
#include <QApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "help/frmHelp.h"
#include "shell/Verloop.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "support/Proefscherm.h"
#include "support/TestSupport.h"
#include "toolkit/WindowPlacement.h"

#include <memory>

namespace {

template <typename T> T* open()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* s = qobject_cast<T*>(w);
        if (s && !s->isClosed())
            return s;
    }
    return nullptr;
}

// The monitor that holds the middle of a window; -1 for none.
int monitorOf(const QWidget* window)
{
    const QList<QScreen*> monitors = QGuiApplication::screens();
    for (int i = 0; i < monitors.size(); ++i) {
        if (monitors[i]->geometry().contains(window->geometry().center()))
            return i;
    }
    return -1;
}

// What a player does by dragging a window to another monitor.
void moveTo(QWidget* window, int monitor)
{
    QScreen* target = QGuiApplication::screens().at(monitor);
    window->windowHandle()->setScreen(target);
    window->setGeometry(target->availableGeometry());
}

// A window of the game as a row sets it: its kind, its monitor and how it stands.
struct Venster {
    enum Staat { OpZicht, Actief, Verborgen, Gesloten };
    WindowKind soort;
    int monitor;
    Staat staat;
};

} // namespace

Q_DECLARE_METATYPE(Venster)

class tst_Plaatsing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        initTestApplication();
        QCOMPARE(QGuiApplication::screens().size(), 2);
    }

    void cleanup() { closeAllScreens(); }

    void screensOpenWhereTheGameIs_data()
    {
        QTest::addColumn<int>("pointer");  // the monitor with the pointer at the start
        QTest::addColumn<int>("menu");     // the monitor the menu is moved to
        QTest::addColumn<QString>("stap"); // what the player opens then
        QTest::addColumn<int>("verwacht"); // the monitor the new screen opens on

        QTest::newRow("splash under the pointer") << 1 << -1 << "splash" << 1;
        QTest::newRow("menu beside the splash") << 1 << -1 << "menu" << 1;
        QTest::newRow("exercise 1 beside the menu") << 1 << 0 << "oefening1" << 0;
        QTest::newRow("exercise 2 beside the menu") << 0 << 1 << "oefening2" << 1;
        QTest::newRow("help beside its exercise") << 0 << 1 << "help" << 1;
        QTest::newRow("info beside the menu") << 0 << 1 << "info" << 1;
        QTest::newRow("farewell beside the menu") << 0 << 1 << "einde" << 1;
        QTest::newRow("menu back beside the exercise") << 0 << 0 << "terug" << 1;
    }

    void screensOpenWhereTheGameIs()
    {
        QFETCH(int, pointer);
        QFETCH(int, menu);
        QFETCH(QString, stap);
        QFETCH(int, verwacht);

        FixtureContent content;
        FakeEnvironment env;
        env.dialogs.invoer.push_back(QStringLiteral("Pim"));
        env.platform.pointerPos = QGuiApplication::screens().at(pointer)->geometry().center();
        FakeMediaPlayer speler;
        RecordingGeluid geluid;
        Verloop verloop(env.dialogs, env.platform, env.random, speler, geluid);

        verloop.start();
        QWidget* nieuw = verloop.intro();
        if (stap != QLatin1String("splash")) {
            verloop.startUp();
            nieuw = verloop.menu();
            if (menu >= 0)
                moveTo(verloop.menu(), menu);
        }
        if (stap == QLatin1String("oefening1")) {
            verloop.openExercise(1);
            nieuw = open<frmKwekelo1>();
        } else if (stap == QLatin1String("oefening2")) {
            verloop.openExercise(2);
            nieuw = open<frmKwekelo2>();
        } else if (stap == QLatin1String("help")) {
            verloop.openExercise(2);
            verloop.openHelp(*open<frmKwekelo2>());
            nieuw = open<frmHelp>();
        } else if (stap == QLatin1String("info")) {
            verloop.openInfo();
            nieuw = open<frmGebruik>();
        } else if (stap == QLatin1String("einde")) {
            verloop.quit();
            nieuw = open<frmEinde>();
        } else if (stap == QLatin1String("terug")) {
            verloop.openExercise(1);
            auto* oefening = open<frmKwekelo1>();
            moveTo(oefening, verwacht);
            verloop.leaveExercise(*oefening);
            nieuw = verloop.menu();
        }
        QVERIFY(nieuw && nieuw->isVisible());
        QCOMPARE(monitorOf(nieuw), verwacht);
        QVERIFY(QGuiApplication::screens().at(verwacht)->geometry().contains(nieuw->frameGeometry()));
    }

    void geladenOpDeSchaalVanZijnScherm_data()
    {
        QTest::addColumn<int>("menu"); // the monitor the menu is on; -1: no menu yet
        QTest::newRow("no game on view") << -1;
        QTest::newRow("beside the menu, small monitor") << 0;
        QTest::newRow("beside the menu, large monitor") << 1;
    }

    // A screen that fills its monitor is loaded at the scale it is shown at,
    // not at that of a new window's size: its fonts are made once.
    void geladenOpDeSchaalVanZijnScherm()
    {
        QFETCH(int, menu);
        FixtureContent content;
        FakeEnvironment env;
        env.dialogs.invoer.push_back(QStringLiteral("Pim"));
        FakeMediaPlayer speler;
        RecordingGeluid geluid;
        Verloop verloop(env.dialogs, env.platform, env.random, speler, geluid);
        if (menu >= 0) {
            verloop.start();
            verloop.startUp();
            moveTo(verloop.menu(), menu);
        }
        auto* proef = new Proefscherm(env.environment, Screen::Kind::Maximised);
        proef->setAttribute(Qt::WA_DeleteOnClose);
        QVERIFY(proef->showScreen());
        QVERIFY(QTest::qWaitForWindowExposed(proef));
        QVERIFY(proef->scale() > 1.0);
        QCOMPARE(proef->schaalBijLaden, proef->scale());
        proef->close();
    }

    void thuisMonitor_data()
    {
        using V = Venster;
        QTest::addColumn<int>("wijzer"); // the monitor with the pointer
        QTest::addColumn<QList<Venster>>("vensters");
        QTest::addColumn<int>("verwacht"); // the monitor a new window opens on

        QTest::newRow("geen venster: onder de wijzer") << 1 << QList<Venster>{} << 1;
        QTest::newRow("een gevuld venster op zicht")
            << 0 << QList<Venster>{{WindowKind::Maximised, 1, V::OpZicht}} << 1;
        QTest::newRow("een vast venster als er geen gevuld is")
            << 0 << QList<Venster>{{WindowKind::Fixed, 1, V::OpZicht}} << 1;
        QTest::newRow("een gevuld venster voor een vast")
            << 0 << QList<Venster>{{WindowKind::Fixed, 0, V::OpZicht}, {WindowKind::Maximised, 1, V::OpZicht}} << 1;
        QTest::newRow("het actieve venster eerst")
            << 0 << QList<Venster>{{WindowKind::Maximised, 0, V::OpZicht}, {WindowKind::Tool, 1, V::Actief}} << 1;
        QTest::newRow("een verborgen venster telt niet")
            << 0 << QList<Venster>{{WindowKind::Maximised, 1, V::Verborgen}} << 0;
        QTest::newRow("een gesloten venster telt niet")
            << 0 << QList<Venster>{{WindowKind::Maximised, 1, V::Gesloten}} << 0;
    }

    // The monitor a new window opens on, asked of its placement among plain
    // windows: the game's windows on view decide, and a closed one, still on
    // view until it is gone, no longer does.
    void thuisMonitor()
    {
        QFETCH(int, wijzer);
        QFETCH(QList<Venster>, vensters);
        QFETCH(int, verwacht);
        const QList<QScreen*> monitors = QGuiApplication::screens();
        FakePlatform platform;
        platform.pointerPos = monitors.at(wijzer)->geometry().center();

        struct Geplaatst {
            QWidget venster;
            WindowPlacement plaats;
            Geplaatst(WindowKind soort, IPlatform& platform) : plaats(venster, soort, platform) {}
        };
        std::vector<std::unique_ptr<Geplaatst>> spel;
        for (const Venster& v : vensters) {
            auto& g = *spel.emplace_back(std::make_unique<Geplaatst>(v.soort, platform));
            g.venster.setWindowFlags(Qt::Window);
            g.venster.winId();
            g.venster.windowHandle()->setScreen(monitors.at(v.monitor));
            g.venster.setGeometry(
                QRect(monitors.at(v.monitor)->geometry().topLeft() + QPoint(50, 50), QSize(300, 200)));
            if (v.staat == Venster::Verborgen)
                continue;
            g.venster.show();
            QVERIFY(QTest::qWaitForWindowExposed(&g.venster));
            if (v.staat == Venster::Actief) {
                g.venster.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&g.venster));
            }
            if (v.staat == Venster::Gesloten)
                g.plaats.closed();
        }
        QWidget nieuw;
        const WindowPlacement plaats(nieuw, WindowKind::Maximised, platform);
        QCOMPARE(plaats.homeScreen(), monitors.at(verwacht));
    }
};

int main(int argc, char** argv)
{
    // Two monitors side by side, of different sizes; windows without frames.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("schermen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"windowFrameMargins": false, "screens": [
        {"name": "scherm1", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "dpr": 1},
        {"name": "scherm2", "x": 1024, "y": 0, "width": 1280, "height": 800, "logicalDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    tst_Plaatsing test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_plaatsing.moc"
