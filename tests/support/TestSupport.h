#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointingDevice>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <deque>
#include <functional>
#include <initializer_list>
#include <random>

#include "audio/MediaPlayer.h"
#include "exercise/Oefeningen.h"
#include "exercise/Vraagbestand.h"
#include "media/Geluid.h"
#include "toolkit/Dialogs.h"
#include "toolkit/Environment.h"
#include "toolkit/Navigator.h"
#include "toolkit/Platform.h"
#include "toolkit/Random.h"

// Dialogs answered by the test: each call takes the next scripted answer and
// records what was asked.
class ScriptedDialogs final : public IDialogs {
public:
    struct Vraag {
        QString soort; // "input", "janee", "probleem"
        QString titel;
        QString tekst;
    };

    QString inputBox(QWidget* parent, const QString& prompt, const QString& title) override;
    bool askYesNo(QWidget* parent, const QString& text, const QString& title) override;
    void reportProblem(QWidget* parent, const QString& text, const QString& title) override;

    std::deque<QString> invoer; // answers of the input box
    std::deque<bool> janee;     // answers of the Ja/Nee message
    QList<Vraag> gevraagd;
    std::function<void()> tijdensDialoog; // runs while a dialog is "open"
};

class FakePlatform final : public IPlatform {
public:
    QPoint pointer() const override { return pointerPos; }
    QSize screenSize() const override { return scherm; }
    void openUrl(const QUrl& url) override { urls.append(url); }
    void exit(int status) override { beeindigd.append(status); }

    QPoint pointerPos{0, 0};
    QSize scherm{1024, 768};
    QList<QUrl> urls;
    QList<int> beeindigd;
};

// Draws come from a script; when it runs out, 0.0. Reseeds are counted.
class ScriptedRandom final : public IRandom {
public:
    double next() override;
    void reseed() override { ++herzaaid; }

    std::deque<double> trekkingen;
    int herzaaid = 0;
    int getrokken = 0;
};

// The program's draws from a seeded generator: real random values, the same
// at every run.
class ZaadToeval final : public IRandom {
public:
    explicit ZaadToeval(quint32 zaad) : gen_(zaad) {}
    double next() override { return double(gen_() >> 8) / double(1u << 24); }
    void reseed() override {}

private:
    std::mt19937 gen_;
};

// A music player that follows its commands at once, as one with its file
// ready would, and records them. `vast` pins the state to any value.
class FakeMediaPlayer final : public IMediaPlayer {
public:
    void setFile(const QString& path) override
    {
        bestand = path;
        toestand = Stopped;
        log << QStringLiteral("file:") + path.section(QLatin1Char('/'), -1);
    }
    void setRepeatCount(int n) override
    {
        herhalingen = n;
        log << QStringLiteral("repeat:%1").arg(n);
    }
    int state() const override { return vast >= 0 ? vast : toestand; }
    void play() override
    {
        toestand = Playing;
        log << QStringLiteral("play");
    }
    void stop() override
    {
        toestand = Stopped;
        log << QStringLiteral("stop");
    }

    // The loaded file's name without its folder.
    QString fileName() const { return bestand.section(QLatin1Char('/'), -1); }

    QString bestand;
    int herhalingen = 0;
    int toestand = Stopped;
    int vast = -1;
    QStringList log;
};

// Records what a screen lets the child hear. `verloop` holds both kinds in
// the order they came: "geluid" for a sound, "zeg a + b" for words (and
// "zeg" alone for silence).
class RecordingGeluid final : public IGeluidSpeler {
public:
    void speel(const QByteArray& wav) override
    {
        gespeeld.append(wav);
        verloop << QStringLiteral("geluid");
        if (tijdensSpelen)
            tijdensSpelen();
    }
    void zeg(const QStringList& woorden) override
    {
        gezegd.append(woorden);
        verloop << QStringLiteral("zeg %1").arg(woorden.join(QStringLiteral(" + "))).trimmed();
    }
    bool spreekt() const override { return klinkt; }

    QList<QByteArray> gespeeld;
    QList<QStringList> gezegd;
    QStringList verloop;
    bool klinkt = false; // what spreekt() answers
    std::function<void()> tijdensSpelen;
};

// A small content folder made by the test: tiny pictures, short question
// files, short sounds. The content root points at it while it lives.
class FixtureContent {
public:
    FixtureContent();
    ~FixtureContent();

    QString root() const { return dir_.path(); }
    QString pad(const QString& relative) const { return dir_.filePath(relative); }
    void schrijf(const QString& relative, const QByteArray& bytes) const;
    void verwijder(const QString& relative) const;

    // 40 well-formed lines for each kind of exercise over the pictures p1..p8.
    static QByteArray vragen1(int regels = 40);
    static QByteArray vragen2(int regels = 40);
    // Those of exercise `nummer`'s kind.
    static QByteArray vragen(int nummer, int regels = 40);

    static QByteArray goedWav();
    static QByteArray foutWav();

private:
    QTemporaryDir dir_;
};

class frmMuziek;
class frmOefening;

// The screen of exercise `nummer` (exercise table), made as the flow makes it and not yet shown.
frmOefening* maakOefening(int nummer, Environment& environment, frmMuziek& muziek, IGeluidSpeler& geluid);
// The number of an exercise screen's object name: 2 for "frmKwekelo2"; the test fails on another name.
int schermNummer(const QString& objectName);
// Exercise `nummer`'s question file under the content folder: "Data/kwekelo1.txt".
QString vraagBestand(int nummer);
// Exercise `nummer`'s kind of question.
Vraagsoort vraagSoort(int nummer);

// The screen as the class a test's branch is for; the test program stops,
// naming both, on a screen of another class (a new exercise whose screen the
// branch does not know yet) instead of crashing or skipping its checks.
template <class T> T* als(QObject* scherm)
{
    auto* t = qobject_cast<T*>(scherm);
    if (!t)
        qFatal("%s is no %s: give this test a branch for it", scherm ? scherm->metaObject()->className() : "nullptr",
               T::staticMetaObject.className());
    return t;
}

// The place, 0 to 3, of the right choice of the question an exercise screen
// shows, read from its line as the line's kind of question has it.
int juistePlek(frmOefening& scherm);

// In a _data() function: the column "oefening" and a row "oefening N" for
// every exercise of the table, so a test of every exercise covers a new one.
void elkeOefening();

// Applies the application style and fonts the program uses, and leaves out
// the offscreen platform's repeated notes on what it does not support (from
// initTestCase: after Qt Test has taken the messages).
void initTestApplication();
// A 16-bit mono WAVE image of frames samples of a sine tone of hz at about
// half scale, at rate frames a second.
QByteArray toonWav(double hz, int rate, int frames);
// One touch screen for the whole test program (Qt registers it for good),
// owned by the application so that it goes with it.
QPointingDevice* aanraakscherm();

// The files mapped into this process whose paths hold one of `fragments`
// ("/libSDL2"), each once, by path; one line saying so when the map is unreadable.
QStringList mappedFiles(std::initializer_list<const char*> fragments);

// A teacher's photos: in map, for each word, <woord>.png with a round shape of
// its own colour on a transparent ground, 120 x 90; false when one cannot be written.
bool maakFotos(const QString& map, std::initializer_list<const char*> woorden);
// The paths of those photos of these words.
QStringList fotoPaden(const QString& map, std::initializer_list<const char*> woorden);

// Closes every screen still open and deletes it, so the next test starts clean.
void closeAllScreens();

// Records the transitions a screen asks for; leaving an exercise closes it,
// as the real flow does.
class RecordingNavigator final : public INavigator {
public:
    void startUp() override { log << QStringLiteral("startVolgorde"); }
    void openExercise(int number) override { log << QStringLiteral("oefening%1").arg(number); }
    void openInfo() override { log << QStringLiteral("info"); }
    void quit() override { log << QStringLiteral("afsluiten"); }
    void leaveExercise(Screen& oefening) override;
    void openHelp(Screen&) override { log << QStringLiteral("help"); }
    void closeInfo(Screen&) override { log << QStringLiteral("sluitInfo"); }
    void end() override { log << QStringLiteral("einde"); }

    QStringList log;
};

// Every service of a screen, faked, in one place.
struct FakeEnvironment {
    RecordingNavigator navigator;
    ScriptedDialogs dialogs;
    FakePlatform platform;
    ScriptedRandom random;
    Environment environment{navigator, dialogs, platform, random};
};
