// What a child hears after a wrong answer in exercise 1, through the real
// sound player into SDL's disk driver: each of the four words has a tone of
// its own, and the mix is searched for all four. Only the right word sounds,
// after the answer sound, however quickly the wrong one was chosen.
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <SDL.h>

#include <cmath>
#include <numbers>

#include "audio/AudioOutput.h"
#include "exercise/Woordwijzer.h"
#include "exercise/frmKwekelo1.h"
#include "media/Geluid.h"
#include "support/SchermOpzet.h"

namespace {

// A 20 ms window resolves steps of 50 Hz, and the Hann curve widens a tone to about 100 Hz on
// either side. The closest two tones here, 330 and 520, are 190 Hz apart, so one word does not
// register as another. Keep that distance when changing a tone.
constexpr double kToon[4] = {330, 520, 740, 940}; // Hz, one per answer
constexpr int kStemRate = 22050;

// In which 20 ms windows of the mix (left channel) a tone sounds: its
// amplitude, by a Hann-windowed Goertzel filter, above 0.05.
struct Klinkt {
    // Window numbers counted from the start of the recording; both stay -1 when nothing was found.
    // Gaps between the two are not recorded.
    int eerste = -1;
    int laatste = -1;
};

Klinkt zoek(const std::vector<float>& mix, double hz)
{
    constexpr int N = AudioOutput::SampleRate / 50;
    const double w = 2 * std::numbers::pi * hz / AudioOutput::SampleRate;
    Klinkt k;
    // Whole windows only: a tail shorter than N samples is not searched.
    for (std::size_t begin = 0, venster = 0; begin + N <= mix.size(); begin += N, ++venster) {
        double s1 = 0, s2 = 0;
        for (int i = 0; i < N; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / (N - 1));
            const double s0 = mix[begin + i] * hann + 2 * std::cos(w) * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        // A sine of amplitude A leaves a filter magnitude of A * N / 4, half from the sine and
        // half from the mean of the Hann curve. Times 4 / N gives A back, so the threshold of 0.05
        // is in sample units.
        const double amplitude = 4 * std::sqrt(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / N;
        if (amplitude > 0.05) {
            if (k.eerste < 0)
                k.eerste = int(venster);
            k.laatste = int(venster);
        }
    }
    return k;
}

// Windows in which anything sounds at all.
Klinkt iets(const std::vector<float>& mix)
{
    // The same window length as in zoek(), so that the window numbers of the two can be compared.
    constexpr int N = AudioOutput::SampleRate / 50;
    Klinkt k;
    for (std::size_t i = 0; i < mix.size(); ++i) {
        if (std::fabs(mix[i]) > 0.05f) {
            if (k.eerste < 0)
                k.eerste = int(i / N);
            k.laatste = int(i / N);
        }
    }
    return k;
}

} // namespace

class TestWoordNaHetAntwoord : public QObject, protected SchermOpzet {
    Q_OBJECT

    QTemporaryDir dir_;
    QString raw_;

private Q_SLOTS:
    void initTestCase()
    {
        initTestApplication();
        QVERIFY(dir_.isValid());
        raw_ = dir_.filePath(QStringLiteral("mix.raw"));
        // SDL reads these when it opens its audio, so they have to be set before the first test
        // opens the device.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(raw_));
        qputenv("SDL_DISKAUDIODELAY", "20"); // the pace of a real device
        // The disk driver announces itself on every open.
        SDL_LogSetAllPriority(SDL_NUM_LOG_PRIORITIES);
    }

    void cleanup()
    {
        closeAllScreens();
        AudioOutput::instance().close();
    }

    void alleenHetJuisteWoord_data()
    {
        QTest::addColumn<QString>("hoe");
        QTest::newRow("snelle klik op de knop") << "klik knop";
        QTest::newRow("snelle klik op het woord") << "klik woord";
        QTest::newRow("tik") << "tik";
        QTest::newRow("toets, pointer net binnen") << "toets";
    }

    void alleenHetJuisteWoord()
    {
        QFETCH(QString, hoe);
        zetOp();
        QVERIFY(QDir(content->root()).mkpath(QStringLiteral("Geluid/Woorden")));
        content->schrijf(QStringLiteral("Geluid/Woorden/w1.wav"), toonWav(kToon[0], kStemRate, kStemRate * 3 / 10));
        // Closing first makes the device open anew, and the disk driver then starts its file from
        // nothing: the recording holds this row alone.
        AudioOutput::instance().close();
        QVERIFY(AudioOutput::instance().waitForDevice(std::chrono::seconds(10)));

        IGeluidSpeler& speler = standaardGeluidSpeler();
        auto* s = qobject_cast<frmKwekelo1*>(maakOefening(1, env->environment, *muziek, speler));
        QVERIFY(s);
        s->showScreen();
        s->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s));
        QTest::mouseClick(s->cmdStarten, Qt::LeftButton);
        QVERIFY(s->reeks().MagAntwoorden() && s->chkVoorlezen && s->chkVoorlezen->isChecked());
        int juist = -1;
        // The four words are known once the question stands, so their files are written here,
        // after the start button. The tone goes with the position: the word of answer i sounds at
        // kToon[i].
        for (int i = 0; i < 4; ++i) {
            content->schrijf(QStringLiteral("Geluid/Woorden/") + s->lblAntwoord[i]->caption() + QStringLiteral(".wav"),
                             toonWav(kToon[i], kStemRate, kStemRate * 3 / 10));
            if (s->lblAntwoord[i]->caption() == s->lblOplossing->caption())
                juist = i;
        }
        QVERIFY(juist >= 0);
        // The next answer, wrapping round: with the right one at 3 the wrong one is 0.
        const int fout = (juist + 1) % 4;

        QWidget* doel =
            hoe == QLatin1String("klik woord") ? static_cast<QWidget*>(s->lblAntwoord[fout]) : s->imgAntwoord[fout];
        const QPoint midden = doel->rect().center();
        // Sent directly, so the screen has handled the pointer's arrival before the next
        // statement. The answer then follows well inside the rest time, while the wrong word could
        // still be waiting.
        QEnterEvent enter(midden, doel->mapTo(s, midden), doel->mapToGlobal(midden));
        QApplication::sendEvent(doel, &enter);
        if (hoe == QLatin1String("tik")) {
            QPointingDevice* scherm = aanraakscherm();
            QTest::touchEvent(s, scherm).press(0, doel->mapTo(s, midden), s);
            QTest::touchEvent(s, scherm).release(0, doel->mapTo(s, midden), s);
        } else if (hoe == QLatin1String("toets")) {
            // Keys go to the widget that has the focus, as they would from a real keyboard. With
            // fout at 2 the key is 3.
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : s, Qt::Key(Qt::Key_1 + fout));
        } else {
            QTest::mouseClick(doel, Qt::LeftButton, Qt::NoModifier, midden);
        }
        QCOMPARE(s->reeks().Aantal(), 1);
        QCOMPARE(s->txtOplossing, s->lblAntwoord[fout]->caption());
        // Long enough for a waiting word and the whole right one.
        QTest::qWait(Woordwijzer::RustMs + 800);
        // The driver's file is complete once the device is closed, so this comes before the
        // reading.
        AudioOutput::instance().close();

        QFile file(raw_);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const auto* samples = reinterpret_cast<const float*>(bytes.constData());
        std::vector<float> links;
        // One step per frame of all channels, keeping the first sample, the left one.
        for (qsizetype i = 0; i + 1 < bytes.size() / qsizetype(sizeof(float)); i += AudioOutput::Channels)
            links.push_back(samples[i]);

        const Klinkt alles = iets(links);
        const Klinkt woord = zoek(links, kToon[juist]);
        QVERIFY2(woord.eerste >= 0, "the right word was not heard");
        // The answer sound comes first, then the word.
        QVERIFY2(alles.eerste < woord.eerste, "the word did not wait for the answer sound");
        // The word lasts three tenths of a second, 15 windows of 20 ms. A distance of 12 leaves
        // room for windows it fills partly at either end, yet fails on a word broken off early.
        QVERIFY2(woord.laatste - woord.eerste >= 12, "the right word was cut short");
        // The whole recording is searched for each wrong tone, also the part before the answer
        // sound, so a single window with a wrong word fails the row.
        for (int i = 0; i < 4; ++i) {
            if (i != juist)
                QVERIFY2(zoek(links, kToon[i]).eerste < 0,
                         qPrintable(QStringLiteral("the word of answer %1 was heard too").arg(i + 1)));
        }
    }
};

QTEST_MAIN(TestWoordNaHetAntwoord)
#include "tst_woordnahetantwoord.moc"
