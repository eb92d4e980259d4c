/*
 * Supplies the scripted services, the content files and the lookups that the screen tests share.
 * Dialog answers and random draws come from queues the test fills, with a fixed result once a
 * queue is empty. FixtureContent writes pictures, question files and sounds to a folder and then
 * points Paden at it. Its question lines follow a formula, so a test can work out the right answer
 * from the line number. The exercise helpers all go through one table lookup, which ends the run
 * for an unknown number.
 */
#include "support/TestSupport.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <numbers>

#include "exercise/Oefeningen.h"
#include "exercise/frmOefening.h"
#include "inhoud/Bestanden.h"
#include "inhoud/Paden.h"
#include "toolkit/Screen.h"
#include "toolkit/Style.h"

QString ScriptedDialogs::inputBox(QWidget*, const QString& prompt, const QString& title)
{
    gevraagd.append({QStringLiteral("input"), title, prompt});
    // Runs after the request is noted and before the queue is read, so the hook can inspect this
    // dialog and even add the answer to it.
    if (tijdensDialoog)
        tijdensDialoog();
    // No scripted answer gives a null QString, which isNull() tells apart from a scripted empty
    // string.
    if (invoer.empty())
        return QString();
    QString antwoord = invoer.front();
    invoer.pop_front();
    return antwoord;
}

bool ScriptedDialogs::askYesNo(QWidget*, const QString& text, const QString& title)
{
    gevraagd.append({QStringLiteral("janee"), title, text});
    if (tijdensDialoog)
        tijdensDialoog();
    // Without a scripted answer the reply is no.
    if (janee.empty())
        return false;
    const bool antwoord = janee.front();
    janee.pop_front();
    return antwoord;
}

void ScriptedDialogs::reportProblem(QWidget*, const QString& text, const QString& title)
{
    gevraagd.append({QStringLiteral("probleem"), title, text});
    if (tijdensDialoog)
        tijdensDialoog();
}

double ScriptedRandom::next()
{
    // Counted even when the queue is empty and the draw falls back to 0.0.
    ++getrokken;
    if (trekkingen.empty())
        return 0.0;
    const double r = trekkingen.front();
    trekkingen.pop_front();
    return r;
}

namespace {

// Qt writes no GIF: a 1 x 1 GIF89a by hand, its one colour given.
QByteArray gif(QColor kleur)
{
    // The length is given because the bytes contain zeros, at which a conversion without it would
    // stop.
    QByteArray bytes("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
    bytes += static_cast<char>(kleur.red());
    bytes += static_cast<char>(kleur.green());
    bytes += static_cast<char>(kleur.blue());
    bytes += QByteArray("\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;", 19);
    return bytes;
}

QByteArray plaatje(const char* format, QColor kleur)
{
    if (qstrcmp(format, "GIF") == 0)
        return gif(kleur);
    QImage image(24, 20, QImage::Format_ARGB32);
    image.fill(kleur);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A mono 16-bit square wave at 44100 Hz. The sign flips every 20 samples, so a full wave takes 40
// and sounds at about 1100 Hz; the first 20 samples are negative.
QByteArray wav(int samples, qint16 amplitude)
{
    QByteArray data;
    for (int i = 0; i < samples; ++i) {
        const qint16 v = (i / 20) % 2 ? amplitude : static_cast<qint16>(-amplitude);
        // WAV samples are little-endian, so the low byte goes first.
        data.append(static_cast<char>(v & 0xFF));
        data.append(static_cast<char>((v >> 8) & 0xFF));
    }
    auto le32 = [](quint32 v) {
        QByteArray b(4, 0);
        for (int i = 0; i < 4; ++i)
            b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return b;
    };
    auto le16 = [](quint16 v) {
        QByteArray b(2, 0);
        b[0] = static_cast<char>(v & 0xFF);
        b[1] = static_cast<char>(v >> 8);
        return b;
    };
    // The 36 is what follows the size field besides the samples: 4 bytes of "WAVE", 24 of format
    // chunk and 8 of data header. For 441 samples the data is 882 bytes and the RIFF size 918. The
    // byte rate 88200 is 44100 samples of 2 bytes.
    QByteArray out = "RIFF" + le32(36 + data.size()) + "WAVEfmt " + le32(16) + le16(1) + le16(1) + le32(44100) +
                     le32(88200) + le16(2) + le16(16) + "data" + le32(data.size()) + data;
    return out;
}

} // namespace

FixtureContent::FixtureContent()
{
    // The folders come first, because schrijf() does not create them.
    QDir root(dir_.path());
    root.mkpath(QStringLiteral("Beeld"));
    root.mkpath(QStringLiteral("Data"));
    root.mkpath(QStringLiteral("Geluid"));
    // Hues 40 to 320 in steps of 40, so the eight pictures that the question lines refer to all
    // differ.
    for (int i = 1; i <= 8; ++i)
        schrijf(QStringLiteral("Beeld/p%1.gif").arg(i), plaatje("GIF", QColor::fromHsv(i * 40, 200, 220)));
    // Each landscape its own colour, so a test sees which one was drawn.
    for (int i = 1; i <= Bestanden::aantalLandschappen(); ++i)
        schrijf(QStringLiteral("Beeld/") + Bestanden::landschap(i),
                plaatje("JPG", QColor::fromHsv(i * 30 - 30, 160, 200)));
    for (const char* naam : Bestanden::kGroenten)
        schrijf(QStringLiteral("Beeld/") + QLatin1String(naam), plaatje("GIF", QColor(200, 120, 40)));
    for (const Oefeningen::Oefening& oefening : Oefeningen::alle())
        schrijf(vraagBestand(oefening.nummer), vragen(oefening.nummer));
    schrijf(QStringLiteral("Data/") + QLatin1String(Bestanden::kHelp), "Hallo\r\n\r\nDit is de uitleg.\r\n");
    schrijf(QStringLiteral("Geluid/") + QLatin1String(Bestanden::kGoed), goedWav());
    schrijf(QStringLiteral("Geluid/") + QLatin1String(Bestanden::kFout), foutWav());
    // Paden is pointed here last, when all files have been written.
    Paden::zetInhoudsMap(dir_.path());
}

FixtureContent::~FixtureContent() = default;

// Truncating replaces an existing file whole, so a test can put its own content over a fixture
// file. The folder in `relative` must already exist.
void FixtureContent::schrijf(const QString& relative, const QByteArray& bytes) const
{
    QFile file(dir_.filePath(relative));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

// Lists the files mapped into this process whose line in the kernel's map contains one of the
// fragments. An unreadable map gives an entry rather than an empty list, so a test that expects no
// match does not pass by accident.
QStringList mappedFiles(std::initializer_list<const char*> fragments)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("/proc/self/maps unreadable")};
    QStringList found;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        for (const char* fragment : fragments) {
            if (line.contains(fragment))
                found << QString::fromLocal8Bit(line.mid(line.lastIndexOf(' ') + 1));
        }
    }
    // One file is usually mapped in several segments, each with its own line.
    found.removeDuplicates();
    return found;
}

void FixtureContent::verwijder(const QString& relative) const
{
    QFile::remove(dir_.filePath(relative));
}

QByteArray FixtureContent::vragen1(int regels)
{
    // Line n asks for word w<n>, picture p<(n-1)%8+1>; the right word stands
    // at position (n-1)%4 among the four choices.
    QByteArray out;
    for (int n = 1; n <= regels; ++n) {
        const QString juist = QStringLiteral("w%1").arg(n);
        QStringList keuzes = {QStringLiteral("x%1a").arg(n), QStringLiteral("x%1b").arg(n),
                              QStringLiteral("x%1c").arg(n)};
        // The index runs from 0 to 3; at 3 the right word is appended after the three wrong ones.
        keuzes.insert((n - 1) % 4, juist);
        out += QStringLiteral("\\Beeld\\p%1.gif|%2|%3\r\n")
                   .arg((n - 1) % 8 + 1)
                   .arg(juist, keuzes.join(QLatin1Char('|')))
                   .toUtf8();
    }
    return out;
}

QByteArray FixtureContent::vragen2(int regels)
{
    // Line n asks for word w<n>; the right picture is number (n-1)%4+1.
    QByteArray out;
    for (int n = 1; n <= regels; ++n) {
        QStringList paden;
        for (int k = 0; k < 4; ++k)
            paden << QStringLiteral("\\Beeld\\p%1.gif").arg((n + k) % 8 + 1);
        out += QStringLiteral("w%1|%2|%3\r\n").arg(n).arg(paden.join(QLatin1Char('|'))).arg((n - 1) % 4 + 1).toUtf8();
    }
    return out;
}

QByteArray FixtureContent::vragen(int nummer, int regels)
{
    switch (vraagSoort(nummer)) {
    case Vraagsoort::Plaatje:
        return vragen1(regels);
    case Vraagsoort::Woord:
        return vragen2(regels);
    }
    // Reached only for a kind without a case above; qFatal does not return, so no value is needed
    // here.
    qFatal("no fixture lines for the kind of question of exercise %d", nummer);
}

QByteArray FixtureContent::goedWav()
{
    // 441 samples last 10 ms. foutWav() is twice as long and softer, so the two differ in size as
    // well as in content.
    return wav(441, 8000);
}

QByteArray FixtureContent::foutWav()
{
    return wav(882, 6000);
}

// A mono 16-bit sine of `frames` samples, so frames / rate seconds long. The peak of 16000 is
// about half of what a qint16 holds, which leaves no risk of overflow in the rounding.
QByteArray toonWav(double hz, int rate, int frames)
{
    // Left uninitialised because the loop writes every byte, two for each frame.
    QByteArray pcm(frames * 2, Qt::Uninitialized);
    for (int i = 0; i < frames; ++i)
        qToLittleEndian(qint16(std::lround(16000 * std::sin(2 * std::numbers::pi * hz * i / rate))),
                        pcm.data() + 2 * i);
    auto u32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto u16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray wav = "RIFF" + u32(36 + quint32(pcm.size())) + "WAVE";
    wav += "fmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16);
    wav += "data" + u32(quint32(pcm.size())) + pcm;
    return wav;
}

QPointingDevice* aanraakscherm()
{
    // Made on the first call and shared by later ones. The application must exist by then, and as
    // its parent it deletes the device when it goes.
    static QPointingDevice* const scherm = [] {
        QPointingDevice* d = QTest::createTouchDevice();
        d->setParent(qApp);
        return d;
    }();
    return scherm;
}

namespace {

QtMessageHandler vorigeMelder = nullptr;

// The offscreen platform the tests run on says of a window that it cannot
// pass on its size hints or raise it, again for every window: true, and no
// news. Every other message goes on to the handler before (Qt Test's).
void zonderPlatformGemis(QtMsgType soort, const QMessageLogContext& context, const QString& melding)
{
    if (soort == QtWarningMsg && melding.startsWith(QLatin1String("This plugin does not support ")))
        return;
    vorigeMelder(soort, context, melding);
}

} // namespace

void initTestApplication()
{
    applyStyle();
    const QtMessageHandler vorige = qInstallMessageHandler(zonderPlatformGemis);
    // On a second call the handler being replaced is this filter itself; storing that would make
    // it call itself without end.
    if (vorige != zonderPlatformGemis)
        vorigeMelder = vorige;
}

void RecordingNavigator::leaveExercise(Screen& oefening)
{
    // Logged before the screen closes, so the entry precedes anything that closing sets off.
    log << QStringLiteral("verlaat");
    oefening.closeScreen();
}

void closeAllScreens()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* screen = qobject_cast<Screen*>(w))
            screen->closeScreen();
    }
    // Deletes what was handed to deleteLater() now, without a return to the event loop, so that it
    // does not linger into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

namespace {

// Never returns for an unknown number, so callers can use the row without a check.
const Oefeningen::Oefening& oefening(int nummer)
{
    const Oefeningen::Oefening* rij = Oefeningen::met(nummer);
    if (!rij)
        qFatal("no exercise %d in the exercise table", nummer);
    return *rij;
}

} // namespace

frmOefening* maakOefening(int nummer, Environment& environment, frmMuziek& muziek, IGeluidSpeler& geluid)
{
    const Oefeningen::Oefening& rij = oefening(nummer);
    // The row carries its own maker function, which decides the class of screen; it also receives
    // the row itself.
    return rij.maak(rij, environment, muziek, geluid);
}

int schermNummer(const QString& objectName)
{
    const QLatin1String voor("frmKwekelo");
    bool ok = false;
    // ok stays false without the prefix and when the rest is not a whole number: "frmKwekelo12"
    // gives 12, while "frmMenu", "frmKwekelo" and "frmKwekelo2x" end the run.
    const int nummer = objectName.startsWith(voor) ? objectName.mid(voor.size()).toInt(&ok) : 0;
    if (!ok || !Oefeningen::met(nummer))
        qFatal("%s is no exercise screen", qPrintable(objectName));
    return nummer;
}

QString vraagBestand(int nummer)
{
    return QStringLiteral("Data/") + QLatin1String(oefening(nummer).vraagBestand);
}

// The position, from 0, of the right choice in the screen's current question. It is read afresh
// from the question file, so that file must still hold the line the screen is showing.
int juistePlek(frmOefening& scherm)
{
    const Vraagvelden& v = vraagvelden(vraagSoort(schermNummer(scherm.objectName())));
    const QStringList velden = Vraagbestand::lees(scherm.VraagBestand, scherm.reeks().RegelNr()).velden;
    // The file counts choices from 1, so "2" gives 1. A missing or unreadable number becomes 0 and
    // gives -1.
    if (v.veld(v.antwoord) == Veld::Nummer)
        return velden.value(v.antwoord).toInt() - 1;
    // Here the answer is a word, found by comparing it with each choice; the first match counts,
    // and no match gives -1.
    for (int i = 0; i < Vraagvelden::kKeuzes; ++i) {
        if (velden.value(v.keuze(i)) == velden.value(v.antwoord))
            return i;
    }
    return -1;
}

// For use in a test's _data function: the test then runs once for each exercise and fetches its
// number from the column "oefening".
void elkeOefening()
{
    QTest::addColumn<int>("oefening");
    for (const Oefeningen::Oefening& rij : Oefeningen::alle())
        QTest::addRow("oefening %d", rij.nummer) << rij.nummer;
}

Vraagsoort vraagSoort(int nummer)
{
    return oefening(nummer).soort;
}

bool maakFotos(const QString& map, std::initializer_list<const char*> woorden)
{
    QDir().mkpath(map);
    int tint = 0;
    for (const char* woord : woorden) {
        QImage beeld(120, 90, QImage::Format_ARGB32);
        // A new QImage has undefined pixels, so the area around the ellipse must be cleared.
        beeld.fill(Qt::transparent);
        QPainter p(&beeld);
        // Hues go 50, 100 and so on; the eighth is 400 % 360 = 40, so colours differ for the first
        // 36 words.
        p.setBrush(QColor::fromHsv((tint += 50) % 360, 220, 220));
        p.drawEllipse(10, 5, 100, 80);
        // The painter must let go of the image before it is saved.
        p.end();
        if (!beeld.save(map + QLatin1Char('/') + QLatin1String(woord) + QStringLiteral(".png")))
            return false;
    }
    return true;
}

// The paths maakFotos() writes for the same folder and words, in the same order; whether the files
// exist is not checked.
QStringList fotoPaden(const QString& map, std::initializer_list<const char*> woorden)
{
    QStringList paden;
    for (const char* woord : woorden)
        paden << map + QLatin1Char('/') + QLatin1String(woord) + QStringLiteral(".png");
    return paden;
}
