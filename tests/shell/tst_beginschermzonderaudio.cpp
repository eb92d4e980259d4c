#include <QtTest>

#include "audio/AudioLibraries.h"
#include "audio/MediaPlayer.h"
#include "media/Geluid.h"
#include "shell/Verloop.h"
#include "shell/frmIntro.h"
#include "support/TestSupport.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Platform.h"
#include "toolkit/Random.h"

namespace {

// The audio libraries mapped into this process, by file name.
QStringList mappedAudioLibraries()
{
    return mappedFiles({"/libSDL2", "/libfluidsynth"});
}

} // namespace

// This program links neither library, as the game does not: what main builds
// before the splash, and the splash on screen, must not open them either.
class TestBeginschermZonderAudio : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    void theSplashPaintsWithoutThem()
    {
        QVERIFY2(mappedAudioLibraries().isEmpty(), qPrintable(mappedAudioLibraries().join(QLatin1Char(' '))));
        FixtureContent content;
        {
            Verloop verloop(defaultDialogs(), defaultPlatform(), defaultRandom(), defaultMediaPlayer(),
                            standaardGeluidSpeler());
            verloop.start();
            QVERIFY(verloop.intro());
            QVERIFY(QTest::qWaitForWindowExposed(verloop.intro()));
            QVERIFY2(mappedAudioLibraries().isEmpty(), qPrintable(mappedAudioLibraries().join(QLatin1Char(' '))));
            closeAllScreens();
        }
        // The check does see them once they are opened.
        QVERIFY(sdlLibrary());
        QVERIFY(fluidLibrary());
        QCOMPARE(mappedAudioLibraries().size(), 2);
    }
};

QTEST_MAIN(TestBeginschermZonderAudio)
#include "tst_beginschermzonderaudio.moc"
