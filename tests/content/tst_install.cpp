// Installs the build into a temporary prefix and checks what a desktop and a
// teacher see of it: the files in place, the content sound, the desktop entry
// and the AppStream description valid. It starts nothing but the checkers.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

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

class TestInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void bestanden_data();
    void bestanden();
    void inhoudInOrde();
    void validators_data();
    void validators();

private:
    QTemporaryDir prefix_;
    QString pad(const QString& relatief) const { return prefix_.filePath(relatief); }
};

void TestInstall::initTestCase()
{
    QVERIFY(prefix_.isValid());
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    QVERIFY2(!cmake.isEmpty(), "cmake not on PATH");
    const Uitkomst install = draai(cmake, {QStringLiteral("--install"), QStringLiteral(KWEKELO_STAGE_DIR),
                                           QStringLiteral("--prefix"), prefix_.path()});
    QVERIFY2(install.status == 0, qPrintable(install.uitvoer));
}

void TestInstall::bestanden_data()
{
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<bool>("uitvoerbaar");
    QTest::newRow("programma") << "bin/kwekelo" << true;
    QTest::newRow("controle") << "bin/kwekelo-controle" << true;
    QTest::newRow("vragen 1") << "share/kwekelo/Data/kwekelo1.txt" << false;
    QTest::newRow("landschap") << "share/kwekelo/Beeld/landschap12.jpg" << false;
    QTest::newRow("geluid") << "share/kwekelo/Geluid/goed.wav" << false;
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
    const Uitkomst controle = draai(pad(QStringLiteral("bin/kwekelo-controle")), {pad(QStringLiteral("share/kwekelo"))});
    QVERIFY2(controle.status == 0, qPrintable(controle.uitvoer));
    QCOMPARE(controle.uitvoer, QStringLiteral("Alles in orde: 0 problemen.\n"));
}

void TestInstall::validators_data()
{
    QTest::addColumn<QString>("validator");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("bestand");
    QTest::newRow("desktop-file-validate") << "desktop-file-validate" << QStringList()
                                           << "share/applications/org.example.kwekelo.desktop";
    QTest::newRow("appstreamcli") << "appstreamcli" << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")}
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
    QVERIFY2(!uitkomst.uitvoer.contains(QStringLiteral("warning")) && !uitkomst.uitvoer.contains(QStringLiteral("hint")),
             qPrintable(uitkomst.uitvoer));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
