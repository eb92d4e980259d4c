// Our windows as a real window manager sees them: a private Xvfb with
// openbox, the menu, an exercise screen with its help window, the info
// screen and the farewell screen shown by a second copy of this program (on
// X11), and what the server then holds read back with xprop and xwininfo.
// A screen opened later beside them says the scales it was loaded and shown at.
// Skips only when Xvfb is not installed; openbox and x11-utils are then
// required.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "exercise/frmOefening.h"
#include "help/frmHelp.h"
#include "media/frmMuziek.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmMenu.h"
#include "support/Proefscherm.h"
#include "support/TestSupport.h"
#include "toolkit/Dialogs.h"

namespace {

constexpr char kVenster[] = "--toon-vensters";
constexpr char kDialoog[] = "--dialoog";

void zeg(const char* regel)
{
    std::printf("%s\n", regel);
    std::fflush(stdout);
}

// The X11 side: the screens and a help window over the exercise, each
// printed as "name id"; then "klaar". Then it does what a line on its input
// asks: "verhoog" raises the exercise and gives it the focus (what a click
// on it asks of the window manager), "f11" presses F11 on it, "proef" opens
// a screen that fills the monitor and, once it is on screen, prints "schaal"
// with the scale it was loaded at and the one it is shown at, "rond" ends
// the help window's pass ("Sluiten" appears, the roll starts again), "uitleg"
// opens a second help window and prints "tweede id". It answers each with
// the line.
int toonVensters(int argc, char** argv)
{
    QApplication app(argc, argv);
    initTestApplication();
    FixtureContent content;
    FakeEnvironment env;
    FakeMediaPlayer speler;
    frmMuziek muziek(speler);
    RecordingGeluid geluid;
    const std::pair<const char*, Screen*> schermen[] = {
        {"menu", new frmMenu(env.environment, muziek)},
        {"gebruik", new frmGebruik(env.environment)},
        {"einde", new frmEinde(env.environment)},
        {"oefening", maakOefening(1, env.environment, muziek, geluid)},
    };
    for (const auto& [naam, scherm] : schermen)
        scherm->showScreen();
    Screen* oefening = schermen[3].second;
    QTest::qWait(300);
    frmHelp* help = frmHelp::open(env.environment, oefening);
    if (!help)
        return 1;
    for (const auto& [naam, scherm] : schermen)
        std::printf("%s %llu\n", naam, static_cast<unsigned long long>(scherm->winId()));
    std::printf("uitleg %llu\n", static_cast<unsigned long long>(help->winId()));
    zeg("klaar");
    QSocketNotifier invoer(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&invoer, &QSocketNotifier::activated, oefening, [oefening, help, &env] {
        char regel[32] = {};
        const ssize_t n = ::read(STDIN_FILENO, regel, sizeof regel - 1);
        if (n <= 0) {
            QCoreApplication::quit();
            return;
        }
        const QByteArray opdracht = QByteArray(regel, static_cast<int>(n)).trimmed();
        if (opdracht == "verhoog") {
            oefening->raise();
            oefening->activateWindow();
        } else if (opdracht == "f11") {
            QTest::keyClick(oefening, Qt::Key_F11);
        } else if (opdracht == "proef") {
            auto* proef = new Proefscherm(env.environment, Screen::Kind::Maximised);
            proef->showScreen();
            if (QTest::qWaitForWindowExposed(proef))
                QTest::qWait(500); // openbox fits it to the work area under its title bar
            std::printf("schaal %.4f %.4f\n", proef->schaalBijLaden, proef->scale());
            proef->closeScreen();
        } else if (opdracht == "rond") {
            help->Verschuiving = -1000000;
            help->tmrVeld_Timer();
            QTest::qWait(500);
        } else if (opdracht == "uitleg") {
            if (frmHelp* tweede = frmHelp::open(env.environment, oefening)) {
                if (QTest::qWaitForWindowExposed(tweede))
                    QTest::qWait(500); // placed by openbox
                std::printf("tweede %llu\n", static_cast<unsigned long long>(tweede->winId()));
            }
        }
        zeg(opdracht.constData());
    });
    return app.exec();
}

// The X11 side of the modal dialogs: the platform's dialog that the
// argument names over a window, its id printed once it is on screen.
int toonDialoog(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget onder;
    onder.show();
    QTimer::singleShot(0, &onder, [] {
        for (QWidget* venster : QApplication::topLevelWidgets()) {
            if (qobject_cast<QDialog*>(venster) && venster->isVisible())
                std::printf("%llu\n", static_cast<unsigned long long>(venster->winId()));
        }
        std::fflush(stdout);
    });
    const QByteArray welke = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    if (welke == "naamvraag")
        defaultDialogs().inputBox(&onder, QStringLiteral("Naam?"), QStringLiteral("JE NAAM IS ..."));
    else if (welke == "eindvraag")
        defaultDialogs().askYesNo(&onder, QStringLiteral("Nog eens?"), QStringLiteral("KWEKELO"));
    else
        defaultDialogs().reportProblem(&onder, QStringLiteral("Het lukt niet."), QStringLiteral("KWEKELO"));
    return 0;
}

QString programma(const char* naam)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(naam));
}

} // namespace

class TestVensterbeheer : public QObject {
    Q_OBJECT

    // The children's temporary folder, inside this one's: the windows'
    // process is ended by a signal, before its own folders are removed.
    QTemporaryDir kinderTmp_;
    QProcess xvfb_, openbox_, vensters_;
    QString scherm_;
    QString openboxSaid_;
    QHash<QString, quint64> ids_;

    QProcessEnvironment omgeving() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), scherm_);
        env.remove(QStringLiteral("XAUTHORITY"));
        env.insert(QStringLiteral("TMPDIR"), kinderTmp_.path());
        return env;
    }

    QString uitvoer(const char* naam, const QStringList& args) const
    {
        QProcess p;
        p.setProcessEnvironment(omgeving());
        p.start(programma(naam), args);
        p.waitForFinished(10000);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    QString xprop(const QStringList& args) const { return uitvoer("xprop", args); }

    QString venster(quint64 id, const char* eigenschap) const
    {
        return xprop({QStringLiteral("-id"), QString::number(id), QString::fromLatin1(eigenschap)});
    }

    // The numbers of a property: "NAME(TYPE) = 1, 2, ...".
    QList<quint32> getallen(const QString& regel) const
    {
        QList<quint32> uit;
        const QString waarden = regel.section(QLatin1Char('='), 1);
        for (const QString& deel : waarden.split(QLatin1Char(','), Qt::SkipEmptyParts))
            uit << deel.trimmed().toUInt(nullptr, 0);
        return uit;
    }

    // Where the server has a window's client area.
    QRect binnenkant(quint64 id) const
    {
        const QString info = uitvoer("xwininfo", {QStringLiteral("-id"), QString::number(id)});
        auto waarde = [&info](const char* label) {
            const QRegularExpression re(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"));
            return re.match(info).captured(1).toInt();
        };
        return QRect(waarde("Absolute upper-left X"), waarde("Absolute upper-left Y"), waarde("Width"),
                     waarde("Height"));
    }

    // The window manager's frame round a window: left, right, top, bottom.
    QList<quint32> rand(quint64 id) const { return getallen(venster(id, "_NET_FRAME_EXTENTS")); }

    // The outer rectangle of a window: its client area with the window
    // manager's frame around it.
    QRect buitenkant(quint64 id) const
    {
        const QRect binnen = binnenkant(id);
        const QList<quint32> r = rand(id);
        if (r.size() != 4)
            return binnen;
        return binnen.adjusted(-int(r[0]), -int(r[2]), int(r[1]), int(r[3]));
    }

    QRect werkgebied() const
    {
        const QList<quint32> g = getallen(xprop({QStringLiteral("-root"), QStringLiteral("_NET_WORKAREA")}));
        return g.size() >= 4 ? QRect(int(g[0]), int(g[1]), int(g[2]), int(g[3])) : QRect();
    }

    void opdracht(const char* regel)
    {
        vensters_.write(QByteArray(regel) + '\n');
        QTRY_VERIFY_WITH_TIMEOUT(vensters_.canReadLine(), 20000);
        QCOMPARE(vensters_.readLine().trimmed(), QByteArray(regel));
    }

    // What the player can do with a window through the window manager: no
    // minimise or maximise (box, key or menu), no resize.
    static void zonderKnoppen(const QString& toegestaan)
    {
        QVERIFY2(!toegestaan.isEmpty(), "the window manager lists no actions");
        QVERIFY2(!toegestaan.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")), qPrintable(toegestaan));
        QVERIFY2(!toegestaan.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE")), qPrintable(toegestaan));
        QVERIFY2(!toegestaan.contains(QLatin1String("_NET_WM_ACTION_RESIZE")), qPrintable(toegestaan));
    }

    // openbox has taken the display once the root window names it. On a
    // busy machine it has been seen to end at once, without a word on
    // stderr; it is then started again, and what it said is kept.
    bool startOpenbox()
    {
        for (int poging = 0; poging < 3; ++poging) {
            openbox_.setProcessEnvironment(omgeving());
            openbox_.setProcessChannelMode(QProcess::MergedChannels);
            openbox_.start(programma("openbox"), {});
            if (!openbox_.waitForStarted())
                continue;
            QDeadlineTimer tijd(20000);
            while (!tijd.hasExpired() && openbox_.state() == QProcess::Running) {
                if (xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                        .contains(QLatin1String("window id")))
                    return true;
                QTest::qWait(50);
            }
            openboxSaid_ += QStringLiteral("[%1, exit %2] ")
                                .arg(openbox_.state() == QProcess::Running ? "still running" : "ended")
                                .arg(openbox_.exitCode()) +
                            QString::fromLocal8Bit(openbox_.readAll());
            if (openbox_.state() == QProcess::Running)
                return false;
        }
        return false;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (programma("Xvfb").isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY2(!programma("openbox").isEmpty(), "openbox is not installed");
        QVERIFY2(!programma("xprop").isEmpty() && !programma("xwininfo").isEmpty(),
                 "xprop and xwininfo (x11-utils) are not installed");

        // The server picks a free display itself and says which.
        xvfb_.start(programma("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(xvfb_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(xvfb_.canReadLine(), 20000);
        scherm_ = QLatin1Char(':') + QString::fromLatin1(xvfb_.readLine()).trimmed();

        QVERIFY2(startOpenbox(), qPrintable(QStringLiteral("openbox did not take %1: %2").arg(scherm_, openboxSaid_)));

        QProcessEnvironment env = omgeving();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // Under the sanitizers: libxkbcommon's strndup reads past a string's end by design, which the
        // strict string checks take for an overflow before our code runs.
        if (env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":strict_string_checks=0"));
        vensters_.setProcessEnvironment(env);
        vensters_.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kVenster)});
        QVERIFY(vensters_.waitForStarted());
        for (;;) {
            QTRY_VERIFY_WITH_TIMEOUT(vensters_.canReadLine(), 30000);
            const QStringList regel = QString::fromLatin1(vensters_.readLine()).trimmed().split(QLatin1Char(' '));
            if (regel.first() == QLatin1String("klaar"))
                break;
            QCOMPARE(regel.size(), 2);
            ids_.insert(regel[0], regel[1].toULongLong());
        }
        QCOMPARE(ids_.size(), 5);
        // openbox has managed them all once it lists what they allow.
        for (const quint64 id : std::as_const(ids_))
            QTRY_VERIFY_WITH_TIMEOUT(venster(id, "_NET_WM_ALLOWED_ACTIONS").contains(QLatin1String("CLOSE")), 20000);
    }

    void cleanupTestCase()
    {
        for (QProcess* p : {&vensters_, &openbox_, &xvfb_}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(5000))
                    p->kill();
                p->waitForFinished(2000);
            }
        }
    }

    void titelbalkZonderKnoppen_data()
    {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("gemaximaliseerd");
        QTest::newRow("menu") << QStringLiteral("menu") << true;
        QTest::newRow("oefening") << QStringLiteral("oefening") << true;
        QTest::newRow("gebruik") << QStringLiteral("gebruik") << true;
        QTest::newRow("einde") << QStringLiteral("einde") << true;
        QTest::newRow("uitleg") << QStringLiteral("uitleg") << false;
    }
    void titelbalkZonderKnoppen()
    {
        // Asked through both hints: a title bar, no window menu, no
        // minimise, maximise or close box, and nothing to minimise or close
        // it with; and openbox, which reads neither hint for its boxes,
        // offers no minimise or maximise either.
        QFETCH(QString, naam);
        QFETCH(bool, gemaximaliseerd);
        const quint64 id = ids_.value(naam);
        const QList<quint32> hints = getallen(venster(id, "_MOTIF_WM_HINTS"));
        QCOMPARE(hints.size(), 5);
        QCOMPARE(hints[0] & 3u, 3u);             // functions and decorations given
        QCOMPARE(hints[1] & 1u, 0u);             // not "all functions"
        QCOMPARE(hints[1] & (1u << 3), 0u);      // no minimise
        QCOMPARE(hints[1] & (1u << 5), 0u);      // no close
        QCOMPARE(hints[2] & 0x71u, 0u);          // not all; no menu, minimise or maximise box
        QCOMPARE(hints[2] & (1u << 3), 1u << 3); // a title
        const QString toegestaan = venster(id, "_NET_WM_ALLOWED_ACTIONS");
        zonderKnoppen(toegestaan);
        if (QTest::currentTestFailed())
            return;
        if (gemaximaliseerd) {
            // Where a maximised window's client sits: the whole work area
            // under the title bar (the frame's thin border lies outside it).
            QTRY_COMPARE_WITH_TIMEOUT(rand(id).size(), 4, 10000);
            QTRY_COMPARE_WITH_TIMEOUT(binnenkant(id), werkgebied().adjusted(0, int(rand(id).at(2)), 0, 0), 10000);
            QVERIFY2(!toegestaan.contains(QLatin1String("_NET_WM_ACTION_MOVE")), qPrintable(toegestaan));
        } else {
            // Moved by its title bar, fixed in size.
            QVERIFY2(toegestaan.contains(QLatin1String("_NET_WM_ACTION_MOVE")), qPrintable(toegestaan));
            QCOMPARE(hints[1] & ((1u << 1) | (1u << 4)), 0u);
        }
    }

    void uitlegBlijftBovenOefening()
    {
        // The help window is transient for its exercise, so a click on the
        // exercise (raising it) leaves the help window above it.
        const quint64 oefeningId = ids_.value(QStringLiteral("oefening"));
        const quint64 helpId = ids_.value(QStringLiteral("uitleg"));
        const QString oefening = QStringLiteral("0x%1").arg(oefeningId, 0, 16);
        const QString help = QStringLiteral("0x%1").arg(helpId, 0, 16);
        QVERIFY2(venster(helpId, "WM_TRANSIENT_FOR").contains(oefening),
                 qPrintable(venster(helpId, "WM_TRANSIENT_FOR")));
        opdracht("verhoog");
        QTRY_VERIFY_WITH_TIMEOUT(
            xprop({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}).contains(oefening), 10000);
        QTest::qWait(300);
        const QString stapel = xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
        QVERIFY2(stapel.indexOf(oefening) >= 0 && stapel.indexOf(help) > stapel.indexOf(oefening), qPrintable(stapel));
    }

    // The help window stays where it opened when its pass ends and "Sluiten"
    // appears, and a second one of the exercise opens at the same place.
    void uitlegBlijftOpZijnPlek()
    {
        const quint64 helpId = ids_.value(QStringLiteral("uitleg"));
        const QRect eerst = buitenkant(helpId);
        QVERIFY(eerst.isValid());
        opdracht("rond");
        QCOMPARE(buitenkant(helpId), eerst);
        opdracht("rond");
        QCOMPARE(buitenkant(helpId), eerst);
        vensters_.write("uitleg\n");
        QTRY_VERIFY_WITH_TIMEOUT(vensters_.canReadLine(), 20000);
        const QList<QByteArray> tweede = vensters_.readLine().trimmed().split(' ');
        QCOMPARE(tweede.size(), 2);
        QCOMPARE(tweede[0], QByteArray("tweede"));
        QTRY_VERIFY_WITH_TIMEOUT(vensters_.canReadLine(), 20000);
        QCOMPARE(vensters_.readLine().trimmed(), QByteArray("uitleg"));
        QTRY_COMPARE_WITH_TIMEOUT(buitenkant(tweede[1].toULongLong()), eerst, 5000);
    }

    void dialoogZonderKnoppen_data()
    {
        QTest::addColumn<QString>("dialoog");
        QTest::newRow("naamvraag") << QStringLiteral("naamvraag");
        QTest::newRow("eindvraag") << QStringLiteral("eindvraag");
        QTest::newRow("probleem") << QStringLiteral("probleem");
    }
    void dialoogZonderKnoppen()
    {
        // Minimised, a modal dialog would leave the screen under it blocked.
        QFETCH(QString, dialoog);
        QProcess vraag;
        vraag.setProcessEnvironment(vensters_.processEnvironment());
        vraag.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kDialoog), dialoog});
        QVERIFY(vraag.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(vraag.canReadLine(), 30000);
        const quint64 id = vraag.readLine().trimmed().toULongLong();
        QVERIFY(id != 0);
        QTRY_VERIFY_WITH_TIMEOUT(venster(id, "_NET_WM_ALLOWED_ACTIONS").contains(QLatin1String("CLOSE")), 20000);
        const QString toegestaan = venster(id, "_NET_WM_ALLOWED_ACTIONS");
        vraag.kill();
        vraag.waitForFinished(5000);
        QVERIFY2(!toegestaan.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE")), qPrintable(toegestaan));
        QVERIFY2(!toegestaan.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE")), qPrintable(toegestaan));
    }

    // A screen that fills the monitor beside the game's screens is loaded
    // at the scale it is shown at, not first at a new window's size.
    void geladenOpDeSchaalVanHetScherm()
    {
        vensters_.write("proef\n");
        QTRY_VERIFY_WITH_TIMEOUT(vensters_.canReadLine(), 20000);
        const QStringList schaal = QString::fromLatin1(vensters_.readLine()).trimmed().split(QLatin1Char(' '));
        QCOMPARE(schaal.size(), 3);
        QCOMPARE(schaal[0], QStringLiteral("schaal"));
        QVERIFY(schaal[2].toDouble() > 1.0);
        QCOMPARE(schaal[1], schaal[2]);
        QTRY_VERIFY_WITH_TIMEOUT(vensters_.canReadLine(), 20000);
        QCOMPARE(vensters_.readLine().trimmed(), QByteArray("proef"));
    }

    void volledigSchermEnTerug()
    {
        // F11 fills the whole screen without a title bar; F11 again brings
        // back the window as it was: the work area, no boxes. Both while
        // openbox is busy, as on a loaded machine.
        const quint64 id = ids_.value(QStringLiteral("oefening"));
        const QRect eerst = buitenkant(id);
        f11TerwijlOpenboxWacht();
        QTRY_VERIFY_WITH_TIMEOUT(venster(id, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_FULLSCREEN")),
                                 10000);
        QTRY_COMPARE_WITH_TIMEOUT(buitenkant(id), QRect(0, 0, 1024, 768), 10000);
        f11TerwijlOpenboxWacht();
        QTRY_VERIFY_WITH_TIMEOUT(!venster(id, "_NET_WM_STATE").contains(QLatin1String("FULLSCREEN")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(buitenkant(id), eerst, 10000);
        zonderKnoppen(venster(id, "_NET_WM_ALLOWED_ACTIONS"));
    }

private:
    // F11 handled by the program before openbox has seen any of it: openbox
    // then handles the window's withdrawal, in which it clears the window's
    // states, after the program has asked for the window's new state.
    void f11TerwijlOpenboxWacht()
    {
        // Pid 0 would stop the whole process group, this test with it.
        const auto openbox = static_cast<pid_t>(openbox_.processId());
        QVERIFY(openbox > 0);
        ::kill(openbox, SIGSTOP);
        opdracht("f11");
        ::kill(openbox, SIGCONT);
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kVenster) == 0)
        return toonVensters(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], kDialoog) == 0)
        return toonDialoog(argc, argv);
    QApplication app(argc, argv);
    TestVensterbeheer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vensterbeheer.moc"
