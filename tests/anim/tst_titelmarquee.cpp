/*
 * Drives a marquee tick by tick by calling its timer handler directly, through a visible, a hidden
 * and again a visible stretch of one screen. The marquee's text and the screen's caption are
 * compared with a computed rotation, while a signal spy counts the title changes.
 */
#include "anim/TitelMarquee.h"
#include "support/TestSupport.h"
#include "toolkit/Screen.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Uses the marquee's own rotation step, so the comparisons check how many ticks were counted, not
// the rotation itself.
QString afterTicks(const QString& text, int ticks)
{
    QString out = text;
    for (int i = 0; i < ticks; ++i)
        out = TitelMarquee::rotated(out);
    return out;
}

} // namespace

// The marquee counts on while its screen is hidden but tells the window
// system nothing until the screen is shown again, then at once where the
// count stands.
class tst_TitelMarquee : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    void hiddenCountsSilently_data()
    {
        QTest::addColumn<int>("hiddenTicks");
        QTest::newRow("none while hidden") << 0;
        QTest::newRow("five while hidden") << 5;
        QTest::newRow("a whole round and more while hidden") << 45;
    }
    void hiddenCountsSilently()
    {
        QFETCH(int, hiddenTicks);
        const QString title = QStringLiteral("  KWEKELO");
        const QString start = QString(30, QLatin1Char(' ')) + title;
        FakeEnvironment env;
        Screen screen{env.environment, Screen::Kind::Fixed};
        TitelMarquee marquee{screen, title};
        marquee.tmrTitel->stop(); // the ticks are the test's
        marquee.setUp();
        QVERIFY(screen.showScreen());
        // Attached only after the first show, so title changes during set-up are not counted.
        QSignalSpy titles(&screen, &QWidget::windowTitleChanged);

        marquee.tmrTitel_Timer();
        marquee.tmrTitel_Timer();
        QCOMPARE(titles.count(), 2);
        QCOMPARE(screen.caption(), afterTicks(start, 2));

        screen.hideScreen();
        for (int i = 0; i < hiddenTicks; ++i)
            marquee.tmrTitel_Timer();
        QCOMPARE(titles.count(), 2);
        QCOMPARE(marquee.TitelTekst, afterTicks(start, 2 + hiddenTicks));

        QVERIFY(screen.showScreen());
        QCOMPARE(screen.caption(), afterTicks(start, 2 + hiddenTicks));
        // The text has 30 + 9 = 39 characters: 45 hidden ticks leave 45 % 39 = 6, a changed title
        // and a third signal; 0 leaves it unchanged.
        QCOMPARE(titles.count(), hiddenTicks % start.size() == 0 ? 2 : 3);

        marquee.tmrTitel_Timer();
        QCOMPARE(screen.caption(), afterTicks(start, 3 + hiddenTicks));
    }
};

QTEST_MAIN(tst_TitelMarquee)
#include "tst_titelmarquee.moc"
