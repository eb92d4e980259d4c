#include "shell/EenSpel.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <future>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

// Later starts ask the running game through the real local socket. They run
// on threads of their own, as a second process would, while the first game
// answers on the test's event loop.
class tst_EenSpel : public QObject {
    Q_OBJECT

    static EenSpel::Uitkomst later(const QString& naam, const QString& map)
    {
        auto uitkomst = std::async(std::launch::async, [=] {
            EenSpel tweede(naam);
            return tweede.begin(map);
        });
        while (uitkomst.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents();
        return uitkomst.get();
    }

private Q_SLOTS:
    void laterStartsAreAnsweredByTheRunningGame()
    {
        QTemporaryDir lessen, andereLessen;
        QVERIFY(lessen.isValid() && andereLessen.isValid());
        QTemporaryDir looptijd;
        QVERIFY(looptijd.isValid());
        const QString naam = looptijd.filePath(QStringLiteral("kwekelo"));

        // A socket left by a game that crashed: bound, never removed.
        const QByteArray pad = QFile::encodeName(naam);
        const int achtergelaten = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adres{};
        adres.sun_family = AF_UNIX;
        std::strncpy(adres.sun_path, pad.constData(), sizeof(adres.sun_path) - 1);
        QCOMPARE(::bind(achtergelaten, reinterpret_cast<sockaddr*>(&adres), sizeof(adres)), 0);
        ::close(achtergelaten);
        QVERIFY(QFile::exists(QString::fromLocal8Bit(pad)));

        EenSpel eerste(naam);
        QCOMPARE(eerste.begin(lessen.path()), EenSpel::Uitkomst::Eerste);
        QSignalSpy naarVoren(&eerste, &EenSpel::naarVoren);

        // The same folder, also when written another way.
        QCOMPARE(later(naam, lessen.path() + QStringLiteral("/.")), EenSpel::Uitkomst::Overgedragen);
        QTRY_COMPARE(naarVoren.size(), 1);

        QCOMPARE(later(naam, andereLessen.path()), EenSpel::Uitkomst::AndereInhoud);
        QTest::qWait(50);
        QCOMPARE(naarVoren.size(), 1);
    }

    void theSocketIsTheUsersAndGoesWithTheGame()
    {
        QTemporaryDir lessen, looptijd;
        QVERIFY(lessen.isValid() && looptijd.isValid());
        const QString naam = looptijd.filePath(QStringLiteral("kwekelo"));
        {
            EenSpel spel(naam);
            QCOMPARE(spel.begin(lessen.path()), EenSpel::Uitkomst::Eerste);
            const QFile::Permissions anderen = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
            QVERIFY(QFile::exists(naam));
            QCOMPARE(QFile::permissions(naam) & anderen, QFile::Permissions());
        }
        QVERIFY(!QFile::exists(naam));
    }

    void aGameThatDoesNotAnswerIsStillRunning()
    {
        QTemporaryDir lessen, looptijd;
        QVERIFY(lessen.isValid() && looptijd.isValid());
        const QByteArray pad = QFile::encodeName(looptijd.filePath(QStringLiteral("kwekelo")));
        // Listens, but never takes the call: a game hanging at its start.
        const int bezig = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adres{};
        adres.sun_family = AF_UNIX;
        std::strncpy(adres.sun_path, pad.constData(), sizeof(adres.sun_path) - 1);
        QCOMPARE(::bind(bezig, reinterpret_cast<sockaddr*>(&adres), sizeof(adres)), 0);
        QCOMPARE(::listen(bezig, 4), 0);

        EenSpel later(QString::fromLocal8Bit(pad));
        QCOMPARE(later.begin(lessen.path()), EenSpel::Uitkomst::AndereInhoud);
        ::close(bezig);
    }
};

QTEST_GUILESS_MAIN(tst_EenSpel)
#include "tst_eenspel.moc"
