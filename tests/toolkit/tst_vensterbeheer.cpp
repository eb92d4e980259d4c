// Our windows as a real window manager sees them: a private Xvfb with
// openbox, an exercise screen and its help window shown by a second copy of
// this program (on X11), and what the server then holds read back with xprop.
// Skips only when Xvfb is not installed; openbox and xprop are then required.
#include <QApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextStream>
#include <QtTest>

#include <cstdio>
#include <memory>

#include "exercise/frmKwekelo1.h"
#include "help/frmHelp.h"
#include "media/frmMuziek.h"
#include "support/TestSupport.h"

namespace {

constexpr char kVenster[] = "--toon-vensters";

// The X11 side: an exercise screen and a help window over it, then it waits
// to be ended. Prints the two window ids.
int toonVensters(int argc, char** argv)
{
    QApplication app(argc, argv);
    initTestApplication();
    FixtureContent content;
    FakeEnvironment env;
    FakeMediaPlayer speler;
    frmMuziek muziek(speler);
    RecordingGeluid geluid;
    auto* oefening = static_cast<frmKwekelo1*>(maakOefening(1, env.environment, muziek, geluid));
    oefening->showScreen();
    QTest::qWait(300);
    frmHelp* help = frmHelp::open(env.environment, oefening);
    if (!help)
        return 1;
    std::printf("%llu %llu\n", static_cast<unsigned long long>(oefening->winId()),
                static_cast<unsigned long long>(help->winId()));
    std::fflush(stdout);
    // Then what a click on the exercise asks of the window manager: raise it
    // and give it the focus.
    QTimer::singleShot(1500, oefening, [oefening] {
        oefening->raise();
        oefening->activateWindow();
        std::printf("verhoogd\n");
        std::fflush(stdout);
    });
    return app.exec();
}

QString programma(const char* naam)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(naam));
}

} // namespace

class TestVensterbeheer : public QObject {
    Q_OBJECT

    QProcess xvfb_, openbox_, vensters_;
    QString scherm_;
    quint64 oefening_ = 0, help_ = 0;

    QProcessEnvironment omgeving() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), scherm_);
        env.remove(QStringLiteral("XAUTHORITY"));
        return env;
    }

    QString xprop(const QStringList& args) const
    {
        QProcess p;
        p.setProcessEnvironment(omgeving());
        p.start(programma("xprop"), args);
        p.waitForFinished(10000);
        return QString::fromLocal8Bit(p.readAllStandardOutput());
    }

    QString venster(quint64 id, const char* eigenschap) const
    {
        return xprop({QStringLiteral("-id"), QString::number(id), QString::fromLatin1(eigenschap)});
    }

    // The five numbers of the Motif hints: flags, functions, decorations, ...
    QList<quint32> motif(quint64 id) const
    {
        const QString regel = venster(id, "_MOTIF_WM_HINTS");
        QList<quint32> getallen;
        const QString waarden = regel.section(QLatin1Char('='), 1);
        for (const QString& deel : waarden.split(QLatin1Char(','), Qt::SkipEmptyParts))
            getallen << deel.trimmed().toUInt(nullptr, 0);
        return getallen;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (programma("Xvfb").isEmpty())
            QSKIP("Xvfb is not installed");
        QVERIFY2(!programma("openbox").isEmpty(), "openbox is not installed");
        QVERIFY2(!programma("xprop").isEmpty(), "xprop (x11-utils) is not installed");

        // The server picks a free display itself and says which.
        xvfb_.start(programma("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                     QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QVERIFY(xvfb_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(xvfb_.canReadLine(), 20000);
        scherm_ = QLatin1Char(':') + QString::fromLatin1(xvfb_.readLine()).trimmed();

        openbox_.setProcessEnvironment(omgeving());
        openbox_.start(programma("openbox"), {});
        QVERIFY(openbox_.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                                     .contains(QLatin1String("window id")),
                                 20000);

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
        QTRY_VERIFY_WITH_TIMEOUT(vensters_.canReadLine(), 30000);
        const QStringList ids = QString::fromLatin1(vensters_.readLine()).split(QLatin1Char(' '));
        QCOMPARE(ids.size(), 2);
        oefening_ = ids[0].trimmed().toULongLong();
        help_ = ids[1].trimmed().toULongLong();
        // openbox has managed both once it lists what they allow.
        QTRY_VERIFY_WITH_TIMEOUT(venster(help_, "_NET_WM_ALLOWED_ACTIONS").contains(QLatin1String("MOVE")), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(venster(oefening_, "_NET_WM_STATE").contains(QLatin1String("MAXIMIZED_VERT")), 20000);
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
        QTest::addColumn<bool>("isHelp");
        QTest::newRow("oefening, gemaximaliseerd") << false;
        QTest::newRow("uitleg") << true;
    }
    void titelbalkZonderKnoppen()
    {
        // Asked through both hints: a title bar to move the window by, no
        // window menu, no minimise, maximise or close box, and nothing to
        // minimise or close it with. (openbox reads the hints for the title
        // bar and for moving and resizing only, and keeps its boxes.)
        QFETCH(bool, isHelp);
        const quint64 id = isHelp ? help_ : oefening_;
        const QList<quint32> hints = motif(id);
        QCOMPARE(hints.size(), 5);
        QCOMPARE(hints[0] & 3u, 3u);             // functions and decorations given
        QCOMPARE(hints[1] & 1u, 0u);             // not "all functions"
        QCOMPARE(hints[1] & (1u << 2), 1u << 2); // move
        QCOMPARE(hints[1] & (1u << 3), 0u);      // no minimise
        QCOMPARE(hints[1] & (1u << 5), 0u);      // no close
        QCOMPARE(hints[2] & 0x71u, 0u);          // not all; no menu, minimise or maximise box
        QCOMPARE(hints[2] & (1u << 3), 1u << 3); // a title
        const QString toegestaan = venster(id, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(toegestaan.contains(QLatin1String("_NET_WM_ACTION_MOVE")), qPrintable(toegestaan));
        if (isHelp) {
            // Fixed in size: nothing to resize or maximise it with.
            QCOMPARE(hints[1] & ((1u << 1) | (1u << 4)), 0u);
            QVERIFY2(!toegestaan.contains(QLatin1String("MAXIMIZE")), qPrintable(toegestaan));
            QVERIFY2(!toegestaan.contains(QLatin1String("_NET_WM_ACTION_RESIZE")), qPrintable(toegestaan));
        } else {
            QVERIFY(venster(id, "_NET_WM_STATE").contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ")));
        }
    }

    void uitlegBlijftBovenOefening()
    {
        // The help window is transient for its exercise, so a click on the
        // exercise (raising it) leaves the help window above it.
        QVERIFY2(venster(help_, "WM_TRANSIENT_FOR").contains(QStringLiteral("0x%1").arg(oefening_, 0, 16)),
                 qPrintable(venster(help_, "WM_TRANSIENT_FOR")));
        QTRY_VERIFY_WITH_TIMEOUT(vensters_.canReadLine(), 20000);
        QCOMPARE(vensters_.readLine().trimmed(), QByteArray("verhoogd"));
        QTRY_VERIFY_WITH_TIMEOUT(venster(oefening_, "_NET_WM_STATE").contains(QLatin1String("FOCUSED")) ||
                                     xprop({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")})
                                         .contains(QStringLiteral("0x%1").arg(oefening_, 0, 16)),
                                 10000);
        QTest::qWait(300);
        const QString stapel = xprop({QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
        const qsizetype oefening = stapel.indexOf(QStringLiteral("0x%1").arg(oefening_, 0, 16));
        const qsizetype help = stapel.indexOf(QStringLiteral("0x%1").arg(help_, 0, 16));
        QVERIFY2(oefening >= 0 && help > oefening, qPrintable(stapel));
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], kVenster) == 0)
        return toonVensters(argc, argv);
    QApplication app(argc, argv);
    TestVensterbeheer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vensterbeheer.moc"
