// A monkey plays the whole program: thousands of random clicks on whatever
// can be clicked, ticks of whatever timer runs, close requests of the window
// system and random answers in every dialog, with checks after each event.
// The run is reproducible from its seed: KWEKELO_AAP_SEED (and
// KWEKELO_AAP_STAPPEN for the number of events).
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <random>

#include "exercise/frmOefening.h"
#include "help/frmHelp.h"
#include "media/frmMuziek.h"
#include "shell/Verloop.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "support/TestSupport.h"
#include "toolkit/Controls.h"

namespace {

quint32 zaadUitOmgeving()
{
    bool ok = false;
    const quint32 zaad = qEnvironmentVariable("KWEKELO_AAP_SEED").toUInt(&ok);
    return ok ? zaad : 20240611u;
}

int stappenUitOmgeving()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("KWEKELO_AAP_STAPPEN", &ok);
    return ok && n > 0 ? n : 5000;
}

bool isKlikbaar(const QWidget* w)
{
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const ImageControl*>(w) ||
           qobject_cast<const Label*>(w);
}

} // namespace

class TestAap : public QObject {
    Q_OBJECT

    std::mt19937 aap_{0};
    ScriptedDialogs dialogs;
    FakePlatform platform;
    FakeMediaPlayer speler;
    RecordingGeluid geluid;
    std::unique_ptr<ZaadToeval> toeval;
    std::unique_ptr<FixtureContent> content;
    std::unique_ptr<Verloop> verloop;
    QPointer<frmMenu> hetMenu;
    QPointer<frmMuziek> deMuziek;
    int inDialoog = 0;
    int dialogen = 0;
    int stap = 0;
    QString laatste; // the last event, for the failure message
    QStringList geschiedenis;

    int kies(int n) { return int(aap_() % quint32(n)); }

    // The open screens in a fixed order (the set of top-level widgets has none).
    QList<Screen*> schermen() const
    {
        QList<Screen*> lijst;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* s = qobject_cast<Screen*>(w);
            if (s && !s->isClosed() && !qobject_cast<frmHelp*>(s))
                lijst << s;
        }
        std::sort(lijst.begin(), lijst.end(), [](Screen* a, Screen* b) {
            return qstrcmp(a->metaObject()->className(), b->metaObject()->className()) < 0;
        });
        if (verloop) {
            for (frmHelp* help : verloop->openHelpVensters())
                lijst << help;
        }
        return lijst;
    }

    template <typename T> QList<T*> levend() const
    {
        QList<T*> lijst;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* s = qobject_cast<T*>(w);
            if (s && !s->isClosed())
                lijst << s;
        }
        return lijst;
    }

    // A question of an open exercise waits for its answer.
    bool hekOpen() const
    {
        const QList<frmOefening*> oefeningen = levend<frmOefening>();
        return std::any_of(oefeningen.cbegin(), oefeningen.cend(),
                           [](const frmOefening* s) { return s->reeks().MagAntwoorden(); });
    }

    void nieuwVerloop()
    {
        if (verloop) {
            verloop.reset();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* s = qobject_cast<Screen*>(w))
                    s->closeScreen();
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        platform.beeindigd.clear();
        hetMenu.clear();
        deMuziek.clear();
        verloop = std::make_unique<Verloop>(dialogs, platform, *toeval, speler, geluid);
        verloop->start();
    }

    // A click where a player would click: the control on top at that point.
    bool klikIets()
    {
        QList<QWidget*> doelen;
        for (Screen* s : schermen()) {
            if (!s->isVisible())
                continue;
            for (QWidget* w : s->findChildren<QWidget*>()) {
                if (isKlikbaar(w) && w->isVisible() && w->isEnabled())
                    doelen << w;
            }
        }
        if (doelen.isEmpty())
            return false;
        // Half the clicks go where a child playing would click, so series
        // get to their end; the other half anywhere.
        if (kies(2) == 0) {
            QList<QWidget*> spelend;
            for (QWidget* w : std::as_const(doelen)) {
                const QString naam = w->objectName();
                for (const char* begin : {"cmdStarten", "cmdVolgende", "lblAntwoord", "imgAntwoord", "cmdOefening"}) {
                    if (naam.startsWith(QLatin1String(begin)))
                        spelend << w;
                }
            }
            if (!spelend.isEmpty())
                doelen = spelend;
        }
        QWidget* doel = doelen.at(kies(int(doelen.size())));
        // The ways out are taken less often, so runs get deep into a series.
        const bool wegUitMenu =
            doel->objectName() == QLatin1String("imgSluiten") && qobject_cast<frmMenu*>(doel->window());
        const bool wegUitOefening = doel->objectName() == QLatin1String("imgSluiten") && !wegUitMenu;
        if ((wegUitMenu && kies(10) != 0) || (wegUitOefening && kies(4) != 0))
            doel = doelen.at(kies(int(doelen.size())));
        QWidget* venster = doel->window();
        const QPoint plek = doel->mapTo(venster, doel->rect().center());
        QWidget* boven = venster->childAt(plek);
        if (!boven)
            boven = venster;
        laatste = QStringLiteral("klik %1 (bedoeld: %2) op %3")
                      .arg(boven->objectName(), doel->objectName(), venster->objectName());
        QTest::mouseClick(boven, Qt::LeftButton, Qt::NoModifier, boven->mapFrom(venster, plek));
        return true;
    }

    // A tick of a running timer of any screen, shown or hidden.
    bool tikIets()
    {
        QList<QTimer*> timers;
        for (Screen* s : schermen()) {
            for (QTimer* t : s->findChildren<QTimer*>()) {
                if (t->isActive())
                    timers << t;
            }
        }
        if (timers.isEmpty())
            return false;
        QTimer* t = timers.at(kies(int(timers.size())));
        laatste = QStringLiteral("tik %1 van %2").arg(t->objectName(), t->parent()->objectName());
        QTimerEvent tik(t->timerId());
        QCoreApplication::sendEvent(t, &tik);
        return true;
    }

    bool closeRequested()
    {
        QList<Screen*> zichtbaar;
        for (Screen* s : schermen()) {
            if (s->isVisible())
                zichtbaar << s;
        }
        if (zichtbaar.isEmpty())
            return false;
        Screen* s = zichtbaar.at(kies(int(zichtbaar.size())));
        if (qobject_cast<frmMenu*>(s) && kies(10) != 0)
            return false;
        laatste = QStringLiteral("sluitverzoek %1").arg(s->objectName());
        s->close();
        return true;
    }

    void volgendeGebeurtenis()
    {
        const int r = kies(100);
        bool gedaan = false;
        if (r < 60)
            gedaan = klikIets();
        else if (r < 92)
            gedaan = tikIets();
        else if (r < 96)
            gedaan = closeRequested();
        if (!gedaan) {
            platform.pointerPos = QPoint(kies(1024), kies(768));
            laatste = QStringLiteral("muis naar %1,%2").arg(platform.pointerPos.x()).arg(platform.pointerPos.y());
        }
        // What the event loop would deliver next, without the wall clock:
        // queued calls and the deletion of closed screens.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Timers go on while a dialog is open; the player can only answer it.
    void tijdensDialoog()
    {
        dialogs.invoer = {kies(3) == 0 ? QString() : QStringLiteral("Aap%1").arg(kies(100))};
        dialogs.janee = {kies(2) == 0};
        ++dialogen;
        if (inDialoog > 0)
            return;
        ++inDialoog;
        const QString ervoor = laatste;
        for (int i = kies(4); i > 0; --i)
            tikIets();
        laatste = ervoor + QStringLiteral(" (met tikken tijdens de dialoog)");
        --inDialoog;
    }

    void controleerInvarianten()
    {
        const QList<frmMenu*> menus = levend<frmMenu>();
        QVERIFY(menus.size() <= 1);
        if (!menus.isEmpty()) {
            if (!hetMenu)
                hetMenu = menus.first();
            QCOMPARE(menus.first(), hetMenu.data());
            QCOMPARE(verloop->menu(), hetMenu.data());
        }

        const QList<frmMuziek*> hosts = verloop->findChildren<frmMuziek*>();
        QVERIFY(hosts.size() <= 1);
        if (!hosts.isEmpty()) {
            if (!deMuziek)
                deMuziek = hosts.first();
            QCOMPARE(hosts.first(), deMuziek.data());
        }
        QVERIFY(verloop->menu() == nullptr || deMuziek);

        const QList<frmOefening*> oefeningen = levend<frmOefening>();
        QVERIFY(oefeningen.size() <= 1);
        for (frmOefening* s : std::as_const(oefeningen)) {
            QVERIFY(s->reeks().Aantal() >= 0 && s->reeks().Aantal() <= 10);
            QVERIFY(s->reeks().Score() >= 0 && s->reeks().Score() <= s->reeks().Aantal());
        }

        // The gate is open only on a question waiting for its answer.
        if (!oefeningen.isEmpty() && oefeningen.first()->reeks().MagAntwoorden()) {
            frmOefening* s = oefeningen.first();
            QVERIFY(s->isVisible());
            QVERIFY(s->imgAntwoord[0]->isVisible());
            QVERIFY(!s->imgControle->isVisible());
            QVERIFY(!s->fraInstellen->isVisible());
            QVERIFY(!s->cmdStarten->isVisible());
        }

        // Help windows live only beside their exercise screen.
        const QList<frmHelp*> helpVensters = levend<frmHelp>();
        if (oefeningen.isEmpty())
            QVERIFY(helpVensters.isEmpty());
        QCOMPARE(helpVensters.size(), verloop->openHelpVensters().size());

        // Some screen is always in sight until the end.
        if (platform.beeindigd.isEmpty()) {
            bool zichtbaar = false;
            for (Screen* s : schermen())
                zichtbaar = zichtbaar || s->isVisible();
            QVERIFY(zichtbaar);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        initTestApplication();
        content = std::make_unique<FixtureContent>();
    }

    void cleanupTestCase()
    {
        verloop.reset();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* s = qobject_cast<Screen*>(w))
                s->closeScreen();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void aap()
    {
        const quint32 zaad = zaadUitOmgeving();
        const int stappen = stappenUitOmgeving();
        aap_.seed(zaad);
        toeval = std::make_unique<ZaadToeval>(zaad + 1);
        dialogs.tijdensDialoog = [this] { tijdensDialoog(); };
        nieuwVerloop();

        int runs = 1;
        int vragen = 0;
        for (stap = 1; stap <= stappen; ++stap) {
            const bool hekWasDicht = !hekOpen();
            volgendeGebeurtenis();
            geschiedenis << laatste;
            if (geschiedenis.size() > 8)
                geschiedenis.removeFirst();
            if (hekWasDicht && hekOpen())
                ++vragen;
            controleerInvarianten();
            if (QTest::currentTestFailed()) {
                qWarning("aap: zaad %u, stap %d; de laatste gebeurtenissen:\n  %s", zaad, stap,
                         qPrintable(geschiedenis.join(QStringLiteral("\n  "))));
                return;
            }
            if (!platform.beeindigd.isEmpty()) {
                QCOMPARE(platform.beeindigd, QList<int>{0});
                QVERIFY(levend<frmEinde>().size() == 1);
                nieuwVerloop();
                ++runs;
            }
        }
        qInfo("aap: zaad %u, %d gebeurtenissen, %d keer gestart, %d vragen geopend, %d dialogen", zaad, stappen, runs,
              vragen, dialogen);
        // The monkey got somewhere: past the splash and into questions.
        QVERIFY(vragen > 0);
    }
};

QTEST_MAIN(TestAap)
#include "tst_aap.moc"
