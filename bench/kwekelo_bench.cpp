// What the program costs inside the process: opening each screen up to its
// first paint, a new question, judging an answer, the help roll's tick, the
// sound and music set-up, and eight hours of the timers of open screens.
//
// Runs on the offscreen platform with the content of the build tree (the
// folder beside the program), or of KWEKELO_CONTENT when that is set.
// Pictures are read cold: Qt's pixmap cache is emptied before each opening.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmapCache>
#include <QTemporaryDir>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <unistd.h>

#include "audio/AudioOutput.h"
#include "audio/FluidPlayer.h"
#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "help/frmHelp.h"
#include "inhoud/Paden.h"
#include "klas/Antwoorden.h"
#include "klas/Voortgang.h"
#include "media/Geluid.h"
#include "media/frmMuziek.h"
#include "shell/Verloop.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "state/Algemeen.h"
#include "support/TestSupport.h"

#if __has_include("media/Golfbeeld.h")
#include "media/Golfbeeld.h"
#define KWEKELO_DECODEER decodeerGolfbeeld
#endif

namespace {

QString inhoud()
{
    const QByteArray eigen = qgetenv("KWEKELO_CONTENT");
    return eigen.isEmpty() ? QStringLiteral(KWEKELO_STAGE_DIR) : QString::fromLocal8Bit(eigen);
}

// Resident memory of this process in MB.
double residentMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> velden = statm.readAll().split(' ');
    if (velden.size() < 2)
        return 0;
    return velden[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Notes the first paint event of a widget of the given window.
class VerfWachter : public QObject {
public:
    explicit VerfWachter(QWidget* venster) : venster_(venster) {}
    bool geverfd = false;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == venster_)
            geverfd = true;
        return false;
    }

private:
    QWidget* venster_;
};

// Handles events until the window has painted (what needs repainting paints
// in the same pass, so the frame is whole when this returns).
void wachtOpVerf(QWidget* venster)
{
    VerfWachter wachter(venster->window());
    qApp->installEventFilter(&wachter);
    QElapsedTimer klok;
    klok.start();
    while (!wachter.geverfd && klok.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    qApp->removeEventFilter(&wachter);
}

void ruimOp()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void sluit(Screen* scherm)
{
    if (scherm && !scherm->isClosed())
        scherm->closeScreen();
    ruimOp();
}

// The services of a screen, faked, with a music host on a silent player.
struct Omgeving1 {
    FakeEnvironment env;
    FakeMediaPlayer speler;
    frmMuziek muziek{speler};
    RecordingGeluid geluid;
    int opening = 0;

    // The next landscape, so every opening decodes another picture.
    void volgendLandschap()
    {
        env.random.trekkingen.clear();
        env.random.trekkingen.push_back((opening++ % 12 + 0.5) / 12.0);
    }
};

template <typename Maak> void openTotVerf(benchmark::State& state, Maak maak)
{
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        state.ResumeTiming();
        Screen* scherm = maak();
        const bool open = scherm && !scherm->isClosed();
        if (open)
            wachtOpVerf(scherm);
        state.PauseTiming();
        if (!open) {
            state.SkipWithError("the screen did not open");
            break;
        }
        sluit(scherm);
        state.ResumeTiming();
    }
}

void BM_Splash(benchmark::State& state)
{
    Omgeving1 o;
    openTotVerf(state, [&] {
        auto* s = new frmIntro(o.env.environment);
        s->showScreen();
        return s;
    });
}
BENCHMARK(BM_Splash)->Unit(benchmark::kMillisecond);

void BM_Menu(benchmark::State& state)
{
    Omgeving1 o;
    openTotVerf(state, [&] {
        auto* s = new frmMenu(o.env.environment, o.muziek);
        s->showScreen();
        return s;
    });
}
BENCHMARK(BM_Menu)->Unit(benchmark::kMillisecond);

template <typename Oefening> void BM_Oefening(benchmark::State& state)
{
    Omgeving1 o;
    openTotVerf(state, [&] {
        o.volgendLandschap();
        auto* s = maakOefening(schermNummer(QLatin1String(Oefening::staticMetaObject.className())), o.env.environment,
                               o.muziek, o.geluid);
        s->showScreen();
        return s;
    });
}
BENCHMARK(BM_Oefening<frmKwekelo1>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Oefening<frmKwekelo2>)->Unit(benchmark::kMillisecond);

void BM_Info(benchmark::State& state)
{
    Omgeving1 o;
    openTotVerf(state, [&] {
        auto* s = new frmGebruik(o.env.environment);
        s->showScreen();
        return s;
    });
}
BENCHMARK(BM_Info)->Unit(benchmark::kMillisecond);

void BM_Afscheid(benchmark::State& state)
{
    Omgeving1 o;
    Algemeen::Naam = QStringLiteral("Pim");
    openTotVerf(state, [&] {
        auto* s = new frmEinde(o.env.environment);
        s->showScreen();
        return s;
    });
}
BENCHMARK(BM_Afscheid)->Unit(benchmark::kMillisecond);

void BM_Help(benchmark::State& state)
{
    Omgeving1 o;
    openTotVerf(state, [&]() -> Screen* { return frmHelp::open(o.env.environment, nullptr); });
}
BENCHMARK(BM_Help)->Unit(benchmark::kMillisecond);

// The start sequence as the splash screen's timer runs it: the music player
// with its SoundFont, the music host and the start tune on the audio device,
// the menu up to its first paint (the name is answered at once). The splash
// has been on screen before, as in the program.
void BM_StartVolgorde(benchmark::State& state)
{
    FakePlatform platform;
    ScriptedRandom toeval;
    RecordingGeluid geluid;
    for (auto _ : state) {
        state.PauseTiming();
        QPixmapCache::clear();
        ScriptedDialogs dialogen;
        dialogen.invoer.push_back(QStringLiteral("Pim"));
        state.ResumeTiming();

        auto speler = std::make_unique<FluidPlayer>(&AudioOutput::instance());
        auto verloop = std::make_unique<Verloop>(dialogen, platform, toeval, *speler, geluid);
        state.PauseTiming();
        // The splash's three seconds: on screen, then idle.
        verloop->start();
        wachtOpVerf(verloop->intro());
        QElapsedTimer splash;
        splash.start();
        while (splash.elapsed() < 200)
            QCoreApplication::processEvents();
        state.ResumeTiming();
        verloop->startUp();
        wachtOpVerf(verloop->menu());

        state.PauseTiming();
        if (!speler->hasSoundFont())
            state.SkipWithError("no SoundFont found");
        verloop.reset();
        speler.reset();
        ruimOp();
        // The device is opened anew by every start.
        AudioOutput::instance().close();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartVolgorde)->Unit(benchmark::kMillisecond);

void BM_SoundFontLaden(benchmark::State& state)
{
    for (auto _ : state) {
        FluidPlayer speler(nullptr);
        benchmark::DoNotOptimize(speler.hasSoundFont());
    }
}
BENCHMARK(BM_SoundFontLaden)->Unit(benchmark::kMillisecond);

#ifdef KWEKELO_DECODEER
void BM_GeluidDecoderen(benchmark::State& state)
{
    const QByteArray beeld = LeesGeluid(state.range(0) ? QStringLiteral("goed.wav") : QStringLiteral("fout.wav"));
    if (beeld.isEmpty()) {
        state.SkipWithError("sound file missing");
        return;
    }
    for (auto _ : state) {
        std::vector<float> samples = KWEKELO_DECODEER(beeld);
        benchmark::DoNotOptimize(samples.data());
    }
    state.counters["bytes"] = double(beeld.size());
}
BENCHMARK(BM_GeluidDecoderen)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
#endif

// From a word asked for (the screen's call) to the first sample of its voice
// that the audio device is handed: SDL's disk driver at a real-time pace
// writes every buffer the callback fills, and the file is watched for the
// first sample that is not silent. The first round reads the voice from
// disk ("koud"), later rounds find it kept.
void BM_WoordTotKlank(benchmark::State& state)
{
    QTemporaryDir map;
    const QString raw = map.filePath(QStringLiteral("mix.raw"));
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    AudioOutput::instance().close();
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", raw.toLocal8Bit());
    qputenv("SDL_DISKAUDIODELAY", "23"); // one buffer of 1024 frames
    if (!AudioOutput::instance().waitForDevice(std::chrono::seconds(5))) {
        state.SkipWithError("no disk audio");
        return;
    }
    QFile mix(raw);
    mix.open(QIODevice::ReadOnly);
    IGeluidSpeler& speler = standaardGeluidSpeler();
    const QString woord = QStringLiteral("rode kool");
    double koud = -1;
    for (auto _ : state) {
        mix.seek(mix.size());
        QElapsedTimer klok;
        klok.start();
        speler.zeg({woord});
        double ms = -1;
        while (ms < 0 && klok.elapsed() < 2000) {
            const QByteArray nieuw = mix.readAll();
            const auto* samples = reinterpret_cast<const float*>(nieuw.constData());
            for (qsizetype i = 0; i < nieuw.size() / qsizetype(sizeof(float)); ++i) {
                if (std::fabs(samples[i]) > 1e-4f) {
                    ms = double(klok.nsecsElapsed()) / 1e6;
                    break;
                }
            }
            usleep(200);
        }
        if (ms < 0) {
            state.SkipWithError("the word never sounded");
            break;
        }
        state.SetIterationTime(ms / 1000);
        if (koud < 0)
            koud = ms;
        speler.zeg({});
        usleep(80000); // silent again before the next round
    }
    state.counters["koud_ms"] = koud;
    AudioOutput::instance().close();
    qputenv("SDL_AUDIODRIVER", driver);
}
BENCHMARK(BM_WoordTotKlank)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// An exercise screen whose series never ends, with the sounds off.
template <typename Oefening> struct Reeksscherm {
    Omgeving1 o;
    Oefening* s;
    Reeksscherm()
    {
        o.volgendLandschap();
        s = static_cast<Oefening*>(maakOefening(schermNummer(QLatin1String(Oefening::staticMetaObject.className())),
                                                o.env.environment, o.muziek, o.geluid));
        s->showScreen();
        s->chkGeluid->setChecked(false);
        // One series that never ends: every question measured is the next of it.
        s->reeks().zetAantalOef(std::numeric_limits<int>::max());
        wachtOpVerf(s);
    }
    ~Reeksscherm() { sluit(s); }
    bool open() const { return s && !s->isClosed(); }

    void beantwoord(int knop)
    {
        if constexpr (std::is_same_v<Oefening, frmKwekelo1>)
            s->lblAntwoord_Click(knop);
        else
            s->imgAntwoord_Click(knop);
    }
    // Opens the next question as a child does: Starten, later Volgende.
    void next()
    {
        if (s->cmdVolgende->isEnabled())
            s->cmdVolgende->click();
        else
            s->cmdStarten->click();
    }
};

// NieuweVraag through the button, with reading the line and decoding its
// pictures; with `verf` the repaint of the screen is included.
template <typename Oefening> void BM_NieuweVraag(benchmark::State& state)
{
    const bool verf = state.range(0) != 0;
    Reeksscherm<Oefening> r;
    int knop = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (r.s->reeks().MagAntwoorden()) {
            r.beantwoord(knop++ % 4);
            if (verf)
                wachtOpVerf(r.s);
        }
        QPixmapCache::clear();
        if (!r.open()) {
            state.SkipWithError("the exercise closed itself");
            break;
        }
        state.ResumeTiming();
        r.next();
        if (verf)
            wachtOpVerf(r.s);
    }
}
BENCHMARK(BM_NieuweVraag<frmKwekelo1>)->ArgName("verf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NieuweVraag<frmKwekelo2>)->ArgName("verf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Judging a click on an answer with the sounds off; with `verf` up to the
// painted frame that shows the face and the right answer.
template <typename Oefening> void BM_Beoordeling(benchmark::State& state)
{
    const bool verf = state.range(0) != 0;
    Reeksscherm<Oefening> r;
    int knop = 0;
    for (auto _ : state) {
        state.PauseTiming();
        r.next();
        wachtOpVerf(r.s);
        if (!r.open() || !r.s->reeks().MagAntwoorden()) {
            state.SkipWithError("no question open");
            break;
        }
        state.ResumeTiming();
        r.beantwoord(knop++ % 4);
        if (verf)
            wachtOpVerf(r.s);
    }
    if (!r.o.geluid.gespeeld.isEmpty())
        state.SkipWithError("a sound played with the sounds off");
}
BENCHMARK(BM_Beoordeling<frmKwekelo1>)->ArgName("verf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Beoordeling<frmKwekelo2>)->ArgName("verf")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A content folder whose Help.txt has n lines, taken in turn from the real one.
struct HelpInhoud {
    QTemporaryDir map;
    explicit HelpInhoud(int n)
    {
        QFile echt(inhoud() + QStringLiteral("/Data/Help.txt"));
        QList<QByteArray> regels;
        if (echt.open(QIODevice::ReadOnly))
            regels = echt.readAll().split('\n');
        regels.removeAll(QByteArray());
        if (regels.isEmpty())
            regels << "Kwekelo\r";
        QByteArray tekst;
        for (int i = 0; i < n; ++i) {
            QByteArray regel = regels.at(i % regels.size());
            if (!regel.endsWith('\r'))
                regel += '\r';
            tekst += regel + '\n';
        }
        QDir(map.path()).mkpath(QStringLiteral("Data"));
        QFile f(map.path() + QStringLiteral("/Data/Help.txt"));
        f.open(QIODevice::WriteOnly);
        f.write(tekst);
        Paden::zetInhoudsMap(map.path());
    }
    ~HelpInhoud() { Paden::zetInhoudsMap(inhoud()); }
};

// One scroll tick of a help window with range(0) lines (the pass's ends
// included as they come); with `verf` the window's repaint as well.
void BM_HelpTick(benchmark::State& state)
{
    const int regels = int(state.range(0));
    const bool verf = state.range(1) != 0;
    HelpInhoud map(regels);
    Omgeving1 o;
    frmHelp* help = frmHelp::open(o.env.environment, nullptr);
    if (!help) {
        state.SkipWithError("the help window did not open");
        return;
    }
    help->tmrVeld->stop();
    wachtOpVerf(help);
    // Start where the text fills the window, so the tick draws its most.
    for (int i = 0; i < 300; ++i)
        help->tmrVeld_Timer();
    for (auto _ : state) {
        help->tmrVeld_Timer();
        help->tmrVeld->stop();
        if (verf)
            wachtOpVerf(help);
    }
    state.counters["regels"] = help->AantalRegels;
    sluit(help);
}
BENCHMARK(BM_HelpTick)
    ->ArgNames({"regels", "verf"})
    ->ArgsProduct({{1, 100, 3000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// Eight hours of the menu, an exercise screen with its eyes over an open
// question and a help window, all shown: every timer's tick called in order
// of its time, the pointer moving on a slow circle, the screens painted after
// each 100 ms step. Resident memory after the first ten minutes and at the
// end; they should be the same.
void BM_AchtUur(benchmark::State& state)
{
    const qint64 stappen = state.range(0); // of 100 ms
    for (auto _ : state) {
        Omgeving1 o;
        auto* menu = new frmMenu(o.env.environment, o.muziek);
        menu->showScreen();
        wachtOpVerf(menu);
        Reeksscherm<frmKwekelo1> r;
        r.next();
        wachtOpVerf(r.s);
        frmHelp* help = frmHelp::open(r.o.env.environment, nullptr);
        if (!help || !r.s->reeks().MagAntwoorden()) {
            state.SkipWithError("the screens did not open");
            break;
        }
        wachtOpVerf(help);
        // The tests drive the ticks; the screens' own timers stay still.
        for (QTimer* t : menu->findChildren<QTimer*>())
            t->stop();
        for (QTimer* t : r.s->findChildren<QTimer*>())
            t->stop();
        help->tmrVeld->stop();

        FakePlatform& platform = r.o.env.platform;
        platform.scherm = QSize(800, 600);
        r.s->ogen().setUp();
        Ogen& ogen = r.s->ogen();
        qint64 volgendeKnip = 3000; // ms
        double warm = 0;
        qint64 tikken[4] = {0, 0, 0, 0}; // pupil, blink, title, help
        for (qint64 stap = 1; stap <= stappen; ++stap) {
            const qint64 ms = stap * 100;
            const double hoek = double(stap) / 300.0;
            platform.pointerPos = QPoint(400 + int(300 * std::cos(hoek)), 300 + int(250 * std::sin(hoek)));
            ogen.tmrOgen1_Timer();
            ++tikken[0];
            if (ms >= volgendeKnip) {
                ogen.tmrOgen2_Timer();
                ++tikken[1];
                volgendeKnip = ms + ogen.tmrOgen2->interval();
            }
            if (ms % 600 == 0) {
                menu->titel().tmrTitel_Timer();
                r.s->titel().tmrTitel_Timer();
                tikken[2] += 2;
            }
            help->tmrVeld_Timer();
            help->tmrVeld->stop();
            ++tikken[3];
            QCoreApplication::processEvents();
            if (stap == 6000)
                warm = residentMB();
        }
        const double eind = residentMB();
        state.counters["rss_warm_MB"] = warm;
        state.counters["rss_eind_MB"] = eind;
        state.counters["rss_groei_MB"] = eind - warm;
        state.counters["pupiltikken"] = double(tikken[0]);
        state.counters["kniptikken"] = double(tikken[1]);
        state.counters["titeltikken"] = double(tikken[2]);
        state.counters["helptikken"] = double(tikken[3]);
        sluit(help);
        sluit(menu);
    }
}
// 8 h = 288000 steps of 100 ms.
BENCHMARK(BM_AchtUur)->Arg(288000)->Iterations(1)->Unit(benchmark::kSecond);

// The offscreen platform warns about every raise(); nothing else is expected.
void stilleMeldingen(QtMsgType type, const QMessageLogContext&, const QString& tekst)
{
    if (type == QtDebugMsg || type == QtInfoMsg || tekst.contains(QLatin1String("does not support")))
        return;
    fprintf(stderr, "%s\n", qPrintable(tekst));
}

} // namespace

// A class's answers read at the game's start and by --voortgang: 25
// children, two computers, `dagen` days of 20 answers each, on the local disk
// (a shared folder adds its round trips per file).
void BM_KlasAntwoordenLezen(benchmark::State& state)
{
    const int dagen = int(state.range(0));
    QTemporaryDir map;
    QStringList kinderen;
    for (int k = 1; k <= 25; ++k) {
        const QString kind = QStringLiteral("kind-%1").arg(k);
        kinderen << kind;
        for (const char* computer : {"aaaa", "bbbb"}) {
            for (int dag = 0; dag < dagen; ++dag) {
                const QDate datum = QDate(2027, 1, 4).addDays(dag);
                QByteArray bytes;
                for (int n = 0; n < 20; ++n) {
                    Antwoorden::Antwoord a;
                    a.tijd = QDateTime(datum, QTime(10, 0).addSecs(n * 7));
                    a.lesId = QStringLiteral("les-1");
                    a.lesNaam = QStringLiteral("Groenten");
                    a.oefening = 1 + n % 2;
                    a.woord = QStringLiteral("woord%1").arg((n * 7 + dag) % 24);
                    a.gekozen = a.woord;
                    a.uitkomst = n % 3 ? Antwoorden::Uitkomst::Goed : Antwoorden::Uitkomst::Fout;
                    a.seconden = 2.5;
                    bytes += Antwoorden::regel(a);
                }
                const QString pad = Antwoorden::bestand(map.path(), kind, QString::fromLatin1(computer), datum);
                QDir().mkpath(QFileInfo(pad).path());
                QFile f(pad);
                f.open(QIODevice::WriteOnly);
                f.write(bytes);
            }
        }
    }
    for (auto _ : state) {
        const Antwoorden::Lezing lezing = Antwoorden::lees(map.path(), kinderen);
        benchmark::DoNotOptimize(Voortgang::bereken(lezing.antwoorden));
    }
    state.counters["antwoorden"] = 25.0 * 2 * dagen * 20;
}
BENCHMARK(BM_KlasAntwoordenLezen)->Arg(10)->Arg(180)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qInstallMessageHandler(stilleMeldingen);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    initTestApplication();
    Paden::zetInhoudsMap(inhoud());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
