// Broken content through the whole program: each case breaks one file of a
// fresh content folder, runs the real flow up to where that file is used, and
// checks the Dutch message (or the silence), that the program still runs and
// that the menu still leads to a question that can be answered (the farewell:
// that it still says goodbye and ends the program).
#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>

#include "audio/AudioOutput.h"
#include "audio/FluidPlayer.h"
#include "controle/InhoudControle.h"
#include "exercise/frmKwekelo1.h"
#include "help/frmHelp.h"
#include "media/Muziek.h"
#include "media/MuziekBediening.h"
#include "media/frmMuziek.h"
#include "shell/Verloop.h"
#include "shell/frmEinde.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "support/Invoer.h"
#include "support/TestSupport.h"

namespace {

// How far the flow goes with the broken file.
enum class Doe {
    Reeks,  // open the exercise, Starten, answer the question right
    Help,   // open the exercise, open a help window and let it roll
    Geluid, // as Reeks, with the real sound player on the dummy device
    Muziek, // start-up and the menu's music controls, with the real music player
    Menu,   // as Reeks; the message comes from the menu, and the exercise plays
    Einde,  // the menu's way out; the message comes from the farewell, which ends the program
};

// Has the same shape as the special markers, so kapotBestand compares with it before it calls
// bijzonder(); otherwise maakBijzonder would be asked to create something for it.
const QByteArray kWeg("<weg>"); // the file is removed
// Files that are not plain files, or plain files far too large.
const QByteArray kFifo("<fifo>");
// Reading through this link never reaches an end, so code that reads a whole file without a limit
// would go on until memory runs out.
const QByteArray kZero("<link naar /dev/zero>");
const QByteArray kMap("<map>");
// Packs the size into the marker text, so a table row carries a few bytes and not megabytes:
// groot(5 * 1024 * 1024) gives "<groot 5242880>". maakBijzonder takes the number out again.
QByteArray groot(qint64 bytes)
{
    return "<groot " + QByteArray::number(bytes) + ">";
}

// Looks only at the first and the last character. Ordinary content in a row must therefore not
// both begin with '<' and end with '>', or it would be taken for a marker and not written as it
// is.
bool bijzonder(const QByteArray& inhoud)
{
    return inhoud.startsWith('<') && inhoud.endsWith('>');
}

// Makes the special file; a sparse file for a large one, so nothing is written.
bool maakBijzonder(const QString& pad, const QByteArray& soort)
{
    // The fixture may already have a plain file here, and mkfifo, link and mkdir all fail on a
    // path that exists.
    QFile::remove(pad);
    if (soort == kFifo)
        return ::mkfifo(QFile::encodeName(pad).constData(), 0600) == 0;
    if (soort == kZero)
        return QFile::link(QStringLiteral("/dev/zero"), pad);
    if (soort == kMap)
        return QDir().mkdir(pad);
    // What is left must be a groot() marker. "<groot " takes 7 characters and the closing '>' one
    // more, so for "<groot 5242880>" (15 characters) mid(7, 7) yields "5242880", and resize
    // stretches the empty file to that length.
    QFile f(pad);
    return f.open(QIODevice::WriteOnly) && f.resize(soort.mid(7, soort.size() - 8).toLongLong());
}

void ruimOp(const QString& pad)
{
    // isDir() follows links, hence the second test: a link is removed itself and what it points to
    // is left alone. Only a real folder is emptied recursively.
    if (QFileInfo(pad).isDir() && !QFileInfo(pad).isSymLink())
        QDir(pad).removeRecursively();
    else
        QFile::remove(pad);
}

QByteArray alsUtf16(const QByteArray& utf8, bool bom, bool bigEndian = false)
{
    // The mark goes in as a character before the text, so the loop encodes it in the same byte
    // order as the rest: FF FE for little endian, FE FF for big endian.
    const QString tekst = (bom ? QStringLiteral("\ufeff") : QString()) + QString::fromUtf8(utf8);
    QByteArray uit;
    for (const QChar c : tekst) {
        const char laag = char(c.unicode() & 0xFF);
        const char hoog = char(c.unicode() >> 8);
        // Writes the two halves of each UTF-16 unit: 'w' (U+0077) becomes 77 00, or 00 77 with
        // bigEndian. The one-byte array in front makes + join bytes; two bare chars would be added
        // up as numbers.
        uit += bigEndian ? QByteArray{1, hoog} + laag : QByteArray{1, laag} + hoog;
    }
    return uit;
}

// A GIF that says it is 9000 x 9000 pixels: refused before it is decoded.
QByteArray reuzenGif()
{
    // 9000 is 0x2328, stored low byte first as 28 23. It stands twice for width and height: in the
    // screen header and again in the image descriptor after the 2c byte.
    return QByteArray("GIF89a\x28\x23\x28\x23\x80\x00\x00\x10\x20\x30\x00\x00\x00"
                      "\x2c\x00\x00\x00\x00\x28\x23\x28\x23\x00\x02\x02\x44\x01\x00\x3b",
                      32);
}

// A PNG whose header and end are whole but whose pixels are damaged: only
// decoding it in full finds that.
QByteArray vanBinnenKapot()
{
    QImage beeld(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < beeld.height(); ++y) {
        for (int x = 0; x < beeld.width(); ++x)
            beeld.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    const qsizetype idat = bytes.indexOf("IDAT");
    for (qsizetype i = idat + 8; i < idat + 24; ++i)
        bytes[i] = char(bytes[i] ^ 0x5A);
    return bytes;
}

// The most memory the process has held, in MB.
long piekGeheugenMB()
{
    // Linux gives ru_maxrss in kilobytes, hence the division. It is a high-water mark that never
    // goes down, so a check in a later row also covers what earlier rows used.
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    return gebruik.ru_maxrss / 1024;
}

// Ends the test with a message when a step blocks, instead of hanging.
class Waakhond {
public:
    // The thread sleeps until the destructor sets gestopt_ or the time is up. wait_for returns the
    // value of the predicate, so false means nobody stopped it in time, and qFatal then ends the
    // whole test program. Because the predicate is tested before waiting, a stop that comes very
    // early is not missed.
    explicit Waakhond(int seconden)
        : draad_([this, seconden] {
              std::unique_lock<std::mutex> slot(mutex_);
              if (!klaar_.wait_for(slot, std::chrono::seconds(seconden), [this] { return gestopt_; }))
                  qFatal("de stap blijft hangen");
          })
    {}
    ~Waakhond()
    {
        {
            // The flag is changed under the mutex, so the change cannot fall between the thread's
            // test and its going to sleep. The inner block frees the mutex before the notify, and
            // the join keeps the members alive until the thread is done with them.
            std::lock_guard<std::mutex> slot(mutex_);
            gestopt_ = true;
        }
        klaar_.notify_all();
        draad_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable klaar_;
    bool gestopt_ = false;
    // Must stay the last member: members are initialised in the order of declaration, and the
    // thread uses the mutex, the condition variable and the flag as soon as it starts.
    std::thread draad_;
};

// Finds the one screen of type T that is not closed. Closed screens can still be among the
// top-level widgets, so they are skipped. Two open screens give nullptr just like none, so a
// caller's null check also catches a screen opened twice.
template <typename T> T* enigeOpen()
{
    T* gevonden = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* s = qobject_cast<T*>(w);
        if (s && !s->isClosed()) {
            if (gevonden)
                return nullptr;
            gevonden = s;
        }
    }
    return gevonden;
}

frmOefening* openOefening()
{
    return enigeOpen<frmOefening>();
}

// Clicks the right answer of the open question.
void antwoordJuist(frmOefening* s)
{
    const int plek = juistePlek(*s);
    QVERIFY2(plek >= 0, "geen juist antwoord bij de keuzes");
    klik(s->imgAntwoord[plek]);
}

// RIFF files store their numbers low byte first, whatever the machine does: le32(16) is 10 00 00
// 00.
QByteArray le32(quint32 v)
{
    QByteArray b(4, 0);
    qToLittleEndian(v, b.data());
    return b;
}

// A short WAVE whose data chunk claims about 2 GB.
QByteArray liegendeWav()
{
    // An ordinary 16-byte format chunk: PCM, one channel, 44100 samples a second, 88200 bytes a
    // second (44100 x 2), 2 bytes for each frame and 16 bits for each sample. Everything here is
    // right, so only the data length can cause trouble.
    QByteArray fmt =
        le32(16) + QByteArray("\x01\x00\x01\x00", 4) + le32(44100) + le32(88200) + QByteArray("\x02\x00\x10\x00", 4);
    const QByteArray pcm(200, '\x10');
    // The outer size is honest: 36 + 200 = 236 bytes follow it. Only the data chunk lies, with
    // 2147483392 bytes claimed and 200 present, so a reader that reserves what is claimed would
    // ask for 2 GB.
    return "RIFF" + le32(36 + pcm.size()) + "WAVEfmt " + fmt + "data" + le32(0x7FFFFF00) + pcm;
}

QByteArray midi()
{
    // Two notes after each other, 3C and 3E, each switched off after 0x60 = 96 ticks, then the
    // end-of-track event FF 2F 00.
    const QByteArray track("\x00\x90\x3C\x50\x60\x80\x3C\x00\x00\x90\x3E\x50\x60\x80\x3E\x00\x00\xFF\x2F\x00", 20);
    // The header says format 0, one track and 96 ticks for a quarter note. The track length is a
    // four-byte number with the high byte first; the literal ends with its three zeros and the
    // char adds the last byte, which works as long as the track stays under 256 bytes. The
    // explicit 21 is needed because the text contains zeros.
    return QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0", 21) + char(track.size()) + track;
}

// A JPEG large enough that half of it is in the middle of the picture data.
QByteArray halveJpeg()
{
    // Each pixel differs from its neighbours, for instance (10, 20) gets red 10, green 20, blue
    // 200. A plain picture would compress to so little that the cut could fall in the headers.
    QImage beeld(320, 240, QImage::Format_RGB32);
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            beeld.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "JPG", 90);
    return bytes.left(bytes.size() / 2);
}

// A PNG whose signature, header and end are whole, with its image data
// overwritten in the middle: only decoding it finds the fault.
QByteArray pngKapotBinnenin()
{
    QImage beeld(64, 48, QImage::Format_RGB32);
    quint32 ruis = 12345;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x) {
            ruis = ruis * 1103515245u + 12345u;
            beeld.setPixel(x, y, ruis >> 8);
        }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    beeld.save(&buffer, "PNG");
    const qsizetype midden = (bytes.indexOf("IDAT") + bytes.lastIndexOf("IEND")) / 2;
    for (qsizetype i = midden - 40; i < midden + 40; ++i)
        bytes[i] = char(0x55);
    return bytes;
}

QByteArray gifKop()
{
    // The 1 x 1 GIF of the fixture, cut off after its colour table.
    return QByteArray("GIF89a\x01\x00\x01\x00\x80\x00\x00\x10\x20\x30\x00\x00\x00", 19);
}

// All 40 lines ask the same, so the shown word is known whichever line is drawn. The word stands
// both in the answer field and among the four choices, as antwoordJuist needs to find it there.
QByteArray vragen1MetWoord(const QByteArray& woord)
{
    QByteArray out;
    for (int n = 1; n <= 40; ++n)
        out += "\\Beeld\\p1.gif|" + woord + "|a|" + woord + "|b|c\r\n";
    return out;
}

// Pseudo-random bytes from a fixed seed, so a failing row fails in the same way each run. The
// unsigned product wraps round at 32 bits, which is well defined. The shift takes bits 23 to 30,
// because the low bits of such a generator repeat quickly.
QByteArray binair()
{
    QByteArray bytes;
    quint32 x = 12345;
    for (int i = 0; i < 3000; ++i) {
        x = x * 1103515245u + 12345u;
        bytes += char(x >> 23);
    }
    return bytes;
}

} // namespace

class TestKapotteInhoud : public QObject {
    Q_OBJECT

    QStringList meldingen(const ScriptedDialogs& dialogs) const
    {
        // Keeps only the dialogs of the kind "probleem", in the order they came; other recorded
        // dialogs are part of the normal flow and must not count as a message.
        QStringList out;
        for (const auto& v : dialogs.gevraagd) {
            if (v.soort == QLatin1String("probleem"))
                out << v.tekst;
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() { initTestApplication(); }

    void cleanup()
    {
        closeAllScreens();
        AudioOutput::instance().close();
    }

    void kapotBestand_data()
    {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<int>("oefening");
        QTest::addColumn<int>("doe");
        QTest::addColumn<QString>("melding"); // part of the one message; empty: none
        QTest::addColumn<QString>("woord");   // exercise 1: the right word shown; empty: w<line>
        QTest::addColumn<QString>(
            "controle"); // part of the checker's line for the file; empty: none; "-": not looked at

        const QString v1 = QStringLiteral("Data/kwekelo1.txt");
        const QString v2 = QStringLiteral("Data/kwekelo2.txt");
        const int reeks = int(Doe::Reeks);

        QByteArray crlf1 = FixtureContent::vragen1();
        QTest::newRow("vragen leeg") << v1 << QByteArray("") << 1 << reeks << "heeft maar 0 regels"
                                     << ""
                                     << "-";
        QTest::newRow("zeven velden") << v2 << FixtureContent::vragen2().replace("\r\n", "|extra veld\r\n") << 2
                                      << reeks << ""
                                      << ""
                                      << "-";
        QByteArray nulRegel = crlf1;
        nulRegel.insert(crlf1.indexOf('\n') + 1, QByteArray(12, '\0') + "\r\n");
        QTest::newRow("regel van nullen")
            << v1 << nulRegel << 1 << reeks << "regel 2: de regel heeft 1 veld in plaats van 6"
            << ""
            << "-";
        QTest::newRow("nul in een plaatsnaam")
            << v2
            << QByteArray("w|\\Beeld\\p1.gif") + '\0' + "|\\Beeld\\p2.gif|\\Beeld\\p3.gif|\\Beeld\\p4.gif|1\r\n" +
                   FixtureContent::vragen2(39)
            << 2 << reeks << "regel 1: het plaatje"
            << ""
            << "-";
        QTest::newRow("Windows-1252") << v1 << vragen1MetWoord("kn\xf6lselderij") << 1 << reeks << ""
                                      << QStringLiteral("knölselderij") << "-";
        QTest::newRow("regel van 3 MB") << v1
                                        << "\\Beeld\\p1.gif|" + QByteArray(3 * 1024 * 1024, 'a') + "|b|c|d|e\r\n" +
                                               FixtureContent::vragen1(39)
                                        << 1 << reeks << "regel 1: het juiste woord"
                                        << ""
                                        << "-";
        QTest::newRow("alleen CR") << v1 << QByteArray(crlf1).replace("\r\n", "\r") << 1 << reeks << ""
                                   << ""
                                   << "-";
        QTest::newRow("alleen LF") << v2 << FixtureContent::vragen2().replace("\r\n", "\n") << 2 << reeks << ""
                                   << ""
                                   << "-";
        QTest::newRow("schijfletter")
            << v1 << "C:\\Beeld\\p1.gif|w|w|a|b|c\r\n" + FixtureContent::vragen1(39) << 1 << reeks
            << "regel 1: het plaatje \"C:\\Beeld\\p1.gif\" ligt niet in de map van het programma"
            << ""
            << "-";
        QTest::newRow("klimmend pad")
            << v2
            << "w|\\Beeld\\..\\Beeld\\p1.gif|\\Beeld\\p2.gif|\\Beeld\\p3.gif|\\Beeld\\p4.gif|1\r\n" +
                   FixtureContent::vragen2(39)
            << 2 << reeks << "regel 1: het plaatje \"\\Beeld\\..\\Beeld\\p1.gif\" ligt niet in de map"
            << ""
            << "-";
        QTest::newRow("geen plaatje") << "Beeld/p1.gif" << QByteArray("dit is tekst\r\n") << 1 << reeks
                                      << "p1.gif\" is geen plaatje"
                                      << ""
                                      << "-";
        QTest::newRow("afgebroken gif") << "Beeld/p5.gif" << gifKop() << 2 << reeks << "p5.gif\" is geen plaatje"
                                        << ""
                                        << "-";
        // The series' check looks at the header and the end only: the
        // question that shows it says what the full check would have said.
        QTest::newRow("png kapot binnenin")
            << "Beeld/p5.gif" << pngKapotBinnenin() << 2 << reeks << "p5.gif\" is geen plaatje"
            << ""
            << "is geen plaatje";
        // A JPEG cut in its picture data still shows (grey below the cut).
        QTest::newRow("halve jpeg") << "Beeld/landschap1.jpg" << halveJpeg() << 2 << reeks << ""
                                    << ""
                                    << "-";

        const int geluid = int(Doe::Geluid);
        QTest::newRow("goed.wav 0 bytes") << "Geluid/goed.wav" << QByteArray("") << 1 << geluid << ""
                                          << ""
                                          << "-";
        QTest::newRow("goed.wav onzin") << "Geluid/goed.wav" << binair() << 2 << geluid << ""
                                        << ""
                                        << "-";
        QTest::newRow("goed.wav liegt") << "Geluid/goed.wav" << liegendeWav() << 1 << geluid << ""
                                        << ""
                                        << "-";

        const int muziek = int(Doe::Muziek);
        QTest::newRow("midi onzin") << "Geluid/cooleys.mid" << binair() << 0 << muziek << ""
                                    << ""
                                    << "-";
        QTest::newRow("midi afgebroken") << "Geluid/cooleys.mid" << midi().left(30) << 0 << muziek << ""
                                         << ""
                                         << "-";

        const int help = int(Doe::Help);
        const int menu = int(Doe::Menu);
        QTest::newRow("Help.txt binair") << "Data/Help.txt" << binair() << 1 << help << ""
                                         << ""
                                         << "-";
        QByteArray lang;
        for (int i = 1; i <= 3001; ++i)
            lang += "regel " + QByteArray::number(i) + "\r\n";
        QTest::newRow("Help.txt 3001 regels") << "Data/Help.txt" << lang << 2 << help << "heeft 3001 regels"
                                              << ""
                                              << "-";

        // Not plain files, endless files, text with and without a byte order
        // mark: each said in Dutch or silent, at once, by the program and the checker.
        const QString geenBestand = QStringLiteral("dit is geen gewoon bestand");
        const QString geenTekst = QStringLiteral("dit is geen tekstbestand");
        QTest::newRow("vragen als fifo") << v1 << kFifo << 1 << reeks << geenBestand << "" << geenBestand;
        QTest::newRow("vragen als map") << v2 << kMap << 2 << reeks << geenBestand << "" << geenBestand;
        QTest::newRow("vragen van 5 MB") << v1 << groot(5 * 1024 * 1024) << 1 << reeks << "te groot (meer dan 4 MB)"
                                         << ""
                                         << "te groot (meer dan 4 MB)";
        QTest::newRow("vragen als link naar /dev/zero")
            << v2 << kZero << 2 << reeks << geenBestand << "" << geenBestand;
        QTest::newRow("vragen in UTF-16 met BOM") << v1 << alsUtf16(vragen1MetWoord("kn\xc3\xb6lselderij"), true) << 1
                                                  << reeks << "" << QStringLiteral("kn\u00f6lselderij") << "";
        QTest::newRow("vragen in UTF-16 BE met BOM")
            << v2 << alsUtf16(FixtureContent::vragen2(), true, true) << 2 << reeks << ""
            << ""
            << "";
        QTest::newRow("vragen in UTF-16 zonder BOM")
            << v1 << alsUtf16(FixtureContent::vragen1(), false) << 1 << reeks << geenTekst << "" << geenTekst;
        QTest::newRow("leeg plaatjesveld") << v1 << "|w|w|a|b|c\r\n" + FixtureContent::vragen1(39) << 1 << reeks
                                           << "regel 1: in veld 1 ontbreekt het plaatje"
                                           << ""
                                           << "in veld 1 ontbreekt het plaatje";
        QTest::newRow("plaatje als fifo") << "Beeld/p1.gif" << kFifo << 1 << reeks << "geen gewoon bestand"
                                          << ""
                                          << "geen gewoon bestand";
        QTest::newRow("plaatje van 33 MB") << "Beeld/p5.gif" << groot(33 * 1024 * 1024) << 2 << reeks << "te groot"
                                           << ""
                                           << "te groot";
        QTest::newRow("plaatje van 9000 x 9000") << "Beeld/p1.gif" << reuzenGif() << 1 << reeks << "8000 x 8000"
                                                 << ""
                                                 << "8000 x 8000";
        QTest::newRow("menuplaatje als fifo")
            << "Beeld/groenten5.gif" << kFifo << 1 << menu << geenBestand << "" << geenBestand;
        QTest::newRow("menuplaatje van binnen kapot") << "Beeld/groenten2.gif" << vanBinnenKapot() << 2 << menu
                                                      << "Beeld/groenten2.gif: geen plaatje dat het programma kan tonen"
                                                      << ""
                                                      << "geen plaatje dat het programma kan tonen";
        const int einde = int(Doe::Einde);
        QTest::newRow("afscheidsplaatje als fifo") << "Beeld/groenten3.gif" << kFifo << 0 << einde
                                                   << "Beeld/groenten3.gif: " + geenBestand << "" << geenBestand;
        QTest::newRow("afscheidsplaatje van binnen kapot")
            << "Beeld/groenten3.gif" << vanBinnenKapot() << 0 << einde
            << "Beeld/groenten3.gif: geen plaatje dat het programma kan tonen"
            << ""
            << "geen plaatje dat het programma kan tonen";
        QTest::newRow("Help.txt als fifo") << "Data/Help.txt" << kFifo << 1 << help << geenBestand << "" << geenBestand;
        QTest::newRow("Help.txt als link naar /dev/zero")
            << "Data/Help.txt" << kZero << 2 << help << geenBestand << "" << geenBestand;
        QTest::newRow("Help.txt als map") << "Data/Help.txt" << kMap << 1 << help << geenBestand << "" << geenBestand;
        QTest::newRow("Help.txt van 5 MB") << "Data/Help.txt" << groot(5 * 1024 * 1024) << 2 << help << "te groot"
                                           << ""
                                           << "te groot";
        QTest::newRow("Help.txt vol nullen")
            << "Data/Help.txt" << QByteArray(5000, '\0') << 1 << help << geenTekst << "" << geenTekst;
        QTest::newRow("Help.txt in UTF-16 met BOM")
            << "Data/Help.txt" << alsUtf16("Uitleg\r\nbij Kwekelo\r\n", true) << 1 << help << ""
            << ""
            << "";
        QTest::newRow("goed.wav als fifo") << "Geluid/goed.wav" << kFifo << 1 << geluid << ""
                                           << "" << geenBestand;
        QTest::newRow("fout.wav als link naar /dev/zero") << "Geluid/fout.wav" << kZero << 2 << geluid << ""
                                                          << "" << geenBestand;
        QTest::newRow("goed.wav van 17 MB") << "Geluid/goed.wav" << groot(17 * 1024 * 1024) << 1 << geluid << ""
                                            << ""
                                            << "te groot";
        QTest::newRow("deuntje als fifo") << "Geluid/cooleys.mid" << kFifo << 0 << muziek << ""
                                          << "" << geenBestand;
        QTest::newRow("deuntje als link naar /dev/zero") << "Geluid/cooleys.mid" << kZero << 0 << muziek << ""
                                                         << "" << geenBestand;
        QTest::newRow("deuntje van 2 MB") << "Geluid/cooleys.mid" << groot(2 * 1024 * 1024) << 0 << muziek << ""
                                          << ""
                                          << "te groot";
        // Passes the structure check; FluidSynth cannot parse the track.
        QTest::newRow("deuntje met alleen een kop")
            << "Geluid/cooleys.mid" << QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60MTrk\0\0\0\x04\0\0\0\0", 26) << 0
            << muziek << ""
            << ""
            << "geen MIDI-bestand";
    }

    void kapotBestand()
    {
        QFETCH(QString, bestand);
        QFETCH(QByteArray, inhoud);
        QFETCH(int, oefening);
        QFETCH(int, doe);
        QFETCH(QString, melding);
        QFETCH(QString, woord);
        QFETCH(QString, controle);

        FixtureContent content;
        const Waakhond waakhond(120);
        QFile origineel(content.pad(bestand));
        const bool bestond = origineel.open(QIODevice::ReadOnly);
        const QByteArray oud = bestond ? origineel.readAll() : QByteArray();
        origineel.close();
        if (inhoud == kWeg)
            content.verwijder(bestand);
        else if (bijzonder(inhoud))
            QVERIFY(maakBijzonder(content.pad(bestand), inhoud));
        else
            content.schrijf(bestand, inhoud);

        // The checker names the file, also where the program keeps silent.
        if (controle != QLatin1String("-")) {
            QStringList over;
            // A picture named in question lines is reported on each of those lines.
            const QString naam = QFileInfo(bestand).fileName();
            for (const QString& regel : InhoudControle::controleer().regels()) {
                if (regel.startsWith(bestand + QLatin1Char(':')) ||
                    (bestand.startsWith(QLatin1String("Beeld/p")) && regel.contains(naam)))
                    over << regel;
            }
            if (controle.isEmpty())
                QVERIFY2(over.isEmpty(), qPrintable(over.join(QLatin1Char('\n'))));
            else
                QVERIFY(!over.isEmpty());
            for (const QString& regel : std::as_const(over))
                QVERIFY2(regel.contains(controle), qPrintable(regel));
        }

        ScriptedDialogs dialogs;
        FakePlatform platform;
        ScriptedRandom toeval;
        FakeMediaPlayer nepSpeler;
        RecordingGeluid nepGeluid;
        std::unique_ptr<FluidPlayer> echteSpeler;
        if (Doe(doe) == Doe::Muziek)
            echteSpeler = std::make_unique<FluidPlayer>(nullptr);
        IMediaPlayer& speler = echteSpeler ? static_cast<IMediaPlayer&>(*echteSpeler) : nepSpeler;
        IGeluidSpeler& geluid = Doe(doe) == Doe::Geluid ? standaardGeluidSpeler() : nepGeluid;

        Verloop verloop(dialogs, platform, toeval, speler, geluid);
        dialogs.invoer = {QStringLiteral("Tom")};
        verloop.start();
        verloop.intro()->Timer1_Timer();
        QPointer<frmMenu> menu = verloop.menu();
        QVERIFY(menu && menu->isVisible());

        if (Doe(doe) == Doe::Muziek) {
            // What the audio callback would do meanwhile: a tune FluidSynth
            // cannot parse ends there, and must not spin.
            auto klinkt = [&echteSpeler] {
                std::vector<float> blok(2 * 441);
                for (int i = 0; i < 10; ++i)
                    echteSpeler->render(blok.data(), 441);
            };
            klinkt();
            QCOMPARE(speler.state(), int(IMediaPlayer::Stopped)); // silent, not stuck
            klik(menu->muziekBediening()->imgMuziek);
            klik(menu->muziekBediening()->imgMuziek2);
            menu->muziekBediening()->optMuziek[2]->click();
            klik(menu->muziekBediening()->cmdMuziekKeuze);
            klinkt();
            QCOMPARE(speler.state(), int(IMediaPlayer::Stopped));
            // The right tune plays: the music player itself was not broken by it.
            content.schrijf(QStringLiteral("Geluid/") + MuziekBestand(MuziekBediening::Tag(2).toInt()), midi());
            klik(menu->muziekBediening()->imgMuziek2);
            menu->muziekBediening()->optMuziek[2]->click();
            klik(menu->muziekBediening()->cmdMuziekKeuze);
            QCOMPARE(speler.state(), int(IMediaPlayer::Playing));
        } else if (Doe(doe) == Doe::Einde) {
            klik(menu->imgSluiten);
        } else {
            klik(menu->cmdOefening(oefening));
            frmOefening* s = openOefening();
            QVERIFY(s);
            if (Doe(doe) == Doe::Help) {
                klik(s->imgHelp);
                if (melding.isEmpty()) {
                    QCOMPARE(verloop.openHelpVensters().size(), 1);
                    frmHelp* help = verloop.openHelpVensters().first();
                    for (int i = 0; i < 400; ++i)
                        help->tmrVeld_Timer();
                } else {
                    QVERIFY(verloop.openHelpVensters().isEmpty());
                }
                klik(s->imgSluiten);
                QVERIFY(verloop.openHelpVensters().isEmpty());
            } else {
                klik(s->cmdStarten);
                if (melding.isEmpty() || Doe(doe) == Doe::Menu) {
                    QVERIFY(!s->isClosed());
                    QVERIFY(s->reeks().MagAntwoorden());
                    antwoordJuist(s);
                    QCOMPARE(s->lblScore->caption() + " op " + s->lblMaxScore->caption(), QStringLiteral("1 op 1"));
                    if (auto* s1 = qobject_cast<frmKwekelo1*>(s)) {
                        const QString verwacht =
                            woord.isEmpty() ? QStringLiteral("w%1").arg(s1->reeks().volgorde().RegelNr) : woord;
                        QCOMPARE(s1->lblOplossing->caption(), verwacht);
                    }
                    klik(s->imgSluiten);
                }
                QVERIFY(s->isClosed());
            }
            QVERIFY(!s->reeks().MagAntwoorden());
        }

        const QStringList gemeld = meldingen(dialogs);
        if (melding.isEmpty()) {
            QVERIFY2(gemeld.isEmpty(), qPrintable(gemeld.value(0).left(300)));
        } else {
            QCOMPARE(gemeld.size(), 1);
            QVERIFY2(gemeld[0].contains(melding), qPrintable(gemeld[0].left(300)));
            // A message a grown-up can read in a dialog, however long the line was.
            QVERIFY2(gemeld[0].size() < 2000, qPrintable(QString::number(gemeld[0].size())));
        }

        if (Doe(doe) == Doe::Einde) {
            // The farewell shows its name and text, counts down and ends the program.
            auto* afscheid = enigeOpen<frmEinde>();
            QVERIFY(afscheid && afscheid->isVisible());
            QCOMPARE(afscheid->lblNaam->caption(), QStringLiteral("Tom"));
            QVERIFY(afscheid->Timer1->isActive());
            QVERIFY(platform.beeindigd.isEmpty());
            afscheid->Timer1_Timer();
            QCOMPARE(platform.beeindigd, QList<int>{0});
            ruimOp(content.pad(bestand));
            return;
        }

        // Still running, and the menu leads on once the content is mended.
        QVERIFY(platform.beeindigd.isEmpty());
        QCOMPARE(verloop.menu(), menu.data());
        QVERIFY(menu->isVisible());
        // However large or endless the file, little was read.
        QVERIFY2(piekGeheugenMB() < 1024, qPrintable(QString::number(piekGeheugenMB())));
        ruimOp(content.pad(bestand));
        if (bestond)
            content.schrijf(bestand, oud);
        else
            content.verwijder(bestand);
        klik(menu->cmdOefening(oefening % int(Oefeningen::alle().size()) + 1)); // another exercise
        frmOefening* ander = openOefening();
        QVERIFY(ander);
        klik(ander->cmdStarten);
        antwoordJuist(ander);
        QCOMPARE(ander->lblMaxScore->caption(), QStringLiteral("1"));
        QCOMPARE(ander->lblScore->caption(), QStringLiteral("1"));
        klik(ander->imgSluiten);
        QVERIFY(menu->isVisible());
        QVERIFY2(meldingen(dialogs) == gemeld, qPrintable(meldingen(dialogs).join(QLatin1Char('\n')).left(600)));
    }
};

QTEST_MAIN(TestKapotteInhoud)
#include "tst_kapotteinhoud.moc"
