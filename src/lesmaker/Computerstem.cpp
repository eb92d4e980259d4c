/*
 * Makes, marks and recognises the computer voices of a lesson's words. A word is checked, turned
 * into the text or phonemes for espeak-ng, spoken by that program to its standard output, read
 * back as samples and written as a WAVE file with a marker inside. maakNu does this while the
 * caller waits; Maker does it from a queue, driven by the signals of QProcess. Both write through
 * schrijf, which reads the marker of the file already there so that a teacher's own voice is not
 * replaced.
 */
#include "lesmaker/Computerstem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <algorithm>

#include "inhoud/Stemmen.h"
#include "inhoud/VeiligSchrijven.h"
#include "lesmaker/LesMap.h"

namespace Computerstem {
namespace {

// As content/voices/make-voices.sh says the shipped words.
const QStringList kStem{QStringLiteral("-v"), QStringLiteral("nl"), QStringLiteral("-s"), QStringLiteral("125")};
// The longest that maakNu and zeg wait for the program, in milliseconds.
constexpr int kWachtMs = 20000;

// The marker: a LIST chunk of kind INFO with the software, the word (INAM)
// and the respelling (ICMT).
const QByteArray kSoftware = "Kwekelo computerstem";

// The path set by zetProgramma, shared with programma; empty means that PATH is searched.
QString& programmaPad()
{
    static QString pad;
    return pad;
}

// Byte by byte: a copy out of constData() makes GCC 12 warn that it may read
// past an empty array's one byte, which stops the sanitizer build in CI.
quint16 le16(const QByteArray& b, qsizetype i)
{
    // The cast to quint8 comes first because char may be signed: a byte of 0x80 or more would
    // otherwise fill the other byte with ones.
    return quint16(quint8(b.at(i)) | quint8(b.at(i + 1)) << 8);
}

// The caller must have checked that four bytes from i are there.
quint32 le32(const QByteArray& b, qsizetype i)
{
    return quint32(le16(b, i)) | quint32(le16(b, i + 2)) << 16;
}

// One field of the INFO list: a four-letter id, the length and the text with a closing zero. The
// length counts that zero but not the byte that pads to an even size: "vis" gives length 4 and 12
// bytes in all, "boom" length 5 and 14 bytes.
QByteArray veld(const char* id, const QByteArray& waarde)
{
    QByteArray tekst = waarde + '\0';
    if (tekst.size() % 2)
        tekst += '\0';
    QByteArray uit(id, 4);
    char n[4];
    qToLittleEndian(quint32(waarde.size() + 1), n);
    uit.append(n, 4);
    return uit + tekst;
}

QString woordPad(const QString& map, const QString& woord)
{
    return map + QStringLiteral("/Geluid/Woorden/") + woord + QStringLiteral(".wav");
}

QStringList argumenten(const QString& woord, const QString& klinkt)
{
    // After "--" a text that begins with a hyphen is no longer read as an option.
    return kStem + QStringList{QStringLiteral("--stdout"), QStringLiteral("--"), tekst(woord, klinkt, tabel())};
}

bool schrijf(const QString& map, const QString& woord, const QString& klinkt, const QByteArray& espeak, QString* fout)
{
    const Stemklank::Klank klank = uitEspeak(espeak);
    if (klank.empty()) {
        if (fout)
            *fout = QStringLiteral("de computer gaf geen geluid voor \"%1\"").arg(woord);
        return false;
    }
    // Recorded or chosen while the computer was speaking: the teacher's voice stays.
    if (lees(woordPad(map, woord)).soort == Soort::Eigen) {
        if (fout)
            *fout = QStringLiteral("\"%1\" heeft een eigen stem").arg(woord);
        return false;
    }
    QDir().mkpath(map + QStringLiteral("/Geluid/Woorden"));
    return VeiligSchrijven::schrijf(woordPad(map, woord), naarWav(klank, woord, klinkt), fout);
}

// Why no voice can be made for woord with klinkt, or empty.
QString reden(const QString& woord, const QString& klinkt)
{
    // The program is looked for last, so a word that can't be said gets its own reason even when
    // espeak-ng is missing.
    if (!Stemmen::magStem(woord))
        return QStringLiteral("\"%1\" kan geen stem hebben").arg(woord);
    const QString p = probleem(klinkt.isEmpty() ? woord : klinkt);
    if (!p.isEmpty())
        return QStringLiteral("de computer kan \"%1\" niet uitspreken: %2").arg(klinkt.isEmpty() ? woord : klinkt, p);
    if (programma().isEmpty())
        return QStringLiteral("espeak-ng ontbreekt: de lesmaker kan geen computerstemmen maken");
    return {};
}

} // namespace

Stem lees(const QString& pad)
{
    Stem stem;
    QFile f(pad);
    if (!QFileInfo(pad).isFile() || !f.open(QIODevice::ReadOnly))
        return stem;
    // A file that opens counts as the teacher's own until the marker proves otherwise, so a
    // damaged or unknown file is not overwritten.
    stem.soort = Soort::Eigen;
    // The marker lies before the sound: the head of the file is enough.
    const QByteArray b = f.read(4096);
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return stem;
    for (qsizetype i = 12; i + 8 <= b.size();) {
        const quint32 lengte = le32(b, i + 4);
        // A chunk that runs past the bytes read ends the search; a long sound chunk does so too,
        // and the voice then stays Eigen.
        if (lengte > quint32(b.size() - i - 8))
            break;
        if (b.mid(i, 4) == "LIST" && b.mid(i + 8, 4) == "INFO") {
            QHash<QByteArray, QString> velden;
            // j walks the fields inside the list, from just after "INFO" to the list's own end,
            // not to the end of the bytes read.
            for (qsizetype j = i + 12; j + 8 <= i + 8 + qsizetype(lengte);) {
                const quint32 n = le32(b, j + 4);
                if (n > quint32(i + 8 + lengte - j - 8))
                    break;
                QByteArray waarde = b.mid(j + 8, n);
                while (waarde.endsWith('\0'))
                    waarde.chop(1);
                velden.insert(b.mid(j, 4), QString::fromUtf8(waarde));
                // Fields and chunks start at even offsets: the padding byte is skipped although
                // the length does not count it.
                j += 8 + n + (n & 1);
            }
            // Other software writes INFO lists as well, so only this exact ISFT text makes it a
            // computer voice.
            if (velden.value("ISFT") == QString::fromLatin1(kSoftware)) {
                stem.soort = Soort::Computer;
                stem.woord = velden.value("INAM");
                stem.klinkt = velden.value("ICMT");
            }
            return stem;
        }
        i += 8 + lengte + (lengte & 1);
    }
    return stem;
}

QString naam(Soort soort)
{
    switch (soort) {
    case Soort::Eigen:
        return QStringLiteral("eigen stem");
    case Soort::Computer:
        return QStringLiteral("computerstem");
    case Soort::Geen:
        break;
    }
    return QStringLiteral("geen stem");
}

QString probleem(const QString& tekst)
{
    // A text with digits but no letters passes this test, so that "3" gets the message about
    // digits below.
    if (std::none_of(tekst.begin(), tekst.end(), [](QChar c) { return c.isLetter(); }) &&
        std::none_of(tekst.begin(), tekst.end(), [](QChar c) { return c.isDigit(); }))
        return QStringLiteral("er staat niets om uit te spreken");
    for (const QChar c : tekst) {
        if (c.isDigit())
            return QStringLiteral("cijfers kan de computer niet als woord zeggen");
        // Marks are let through for accents stored as separate characters. Square brackets are
        // refused, which keeps typed text from being taken for phonemes.
        if (!c.isLetter() && !c.isMark() && c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('\''))
            return QStringLiteral("tekens als \"%1\" kan de computer niet als woord zeggen").arg(c);
    }
    return {};
}

QHash<QString, QString> leesTabel(const QString& pad)
{
    QHash<QString, QString> uit;
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return uit;
    while (!f.atEnd()) {
        const QString regel = QString::fromUtf8(f.readLine()).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
        if (regel.isEmpty() || regel.startsWith(QLatin1Char('#')))
            continue;
        // Brackets in the phonemes are refused because tekst puts its own [[ ]] around them. The
        // third field is not used, and of two lines for one word the last counts.
        const QStringList velden = regel.split(QLatin1Char('\t'));
        // The build refuses a broken table; here a broken line is passed by.
        if (velden.size() == 3 && !velden[0].isEmpty() && !velden[1].isEmpty() && !velden[1].contains(u'[') &&
            !velden[1].contains(u']'))
            uit.insert(velden[0], velden[1]);
    }
    return uit;
}

const QHash<QString, QString>& tabel()
{
    // Read at the first call and kept: a later change to the file shows only after a restart.
    static const QHash<QString, QString> t = leesTabel(LesMap::groentenMap() + QStringLiteral("/Data/uitspraak.tsv"));
    return t;
}

QString tekst(const QString& woord, const QString& klinkt, const QHash<QString, QString>& tabel)
{
    // The teacher's respelling goes before the table. "oo-ber-zjie-ne" becomes "ooberzjiene"; a
    // respelling of spaces alone counts as none here.
    if (!klinkt.trimmed().isEmpty()) {
        // A hyphen between syllables makes each its own word, each stressed.
        QString t = klinkt.toLower();
        t.remove(QLatin1Char('-'));
        return t.simplified();
    }
    const auto gevonden = tabel.constFind(woord);
    // Double square brackets tell eSpeak NG that phonemes follow instead of spelling.
    if (gevonden != tabel.cend())
        return QStringLiteral("[[") + *gevonden + QStringLiteral("]]");
    return woord;
}

QString programma()
{
    if (programmaPad().isEmpty())
        return QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
    // A path that was set but can't be run gives empty, without falling back on PATH.
    return QFileInfo(programmaPad()).isExecutable() ? programmaPad() : QString();
}

void zetProgramma(const QString& pad)
{
    programmaPad() = pad;
}

Stemklank::Klank uitEspeak(const QByteArray& wav)
{
    if (wav.size() < 44 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE")
        return {};
    int rate = 0, bits = 0, kanalen = 0;
    // Written to a pipe, the lengths may be unknown: the data runs to the end.
    for (qsizetype i = 12; i + 8 <= wav.size();) {
        const quint32 lengte = le32(wav, i + 4);
        if (wav.mid(i, 4) == "fmt " && i + 24 <= wav.size()) {
            kanalen = le16(wav, i + 10);
            rate = int(le32(wav, i + 12));
            bits = le16(wav, i + 22);
        } else if (wav.mid(i, 4) == "data") {
            // "fmt " must come before the sound: without it the rate is still 0 and the result
            // empty. Another rate, width or number of channels is refused, not converted.
            if (rate != Stemklank::kRate || bits != 16 || kanalen != 1)
                return {};
            const qsizetype begin = i + 8;
            // The stated length is held to the bytes that are there: if it says 2000000000 in an
            // output of 50044 bytes with the sound from 44, the end is 50044.
            const qsizetype eind = std::min<qsizetype>(wav.size(), begin + std::min<qsizetype>(lengte, wav.size()));
            Stemklank::Klank klank;
            // An odd last byte is left out. Samples become -1 up to just under 1: 16384 gives 0.5.
            for (qsizetype j = begin; j + 1 < eind; j += 2)
                klank.push_back(float(qint16(le16(wav, j))) / 32768.0f);
            return Stemklank::verwerkt(klank);
        }
        // Tested only after "data", whose length may rightly be too large; for another chunk it
        // means there is no way to find the next one.
        if (lengte > quint32(wav.size() - i - 8))
            break;
        i += 8 + lengte + (lengte & 1);
    }
    return {};
}

QByteArray naarWav(const Stemklank::Klank& klank, const QString& woord, const QString& klinkt)
{
    QByteArray wav = Stemklank::naarWav(klank);
    // veld gives even sizes, so the list needs no padding of its own. For "vis" without a
    // respelling info is 4 + 30 + 12 = 46 bytes.
    QByteArray info = "INFO" + veld("ISFT", kSoftware) + veld("INAM", woord.toUtf8());
    if (!klinkt.isEmpty())
        info += veld("ICMT", klinkt.toUtf8());
    char n[4];
    qToLittleEndian(quint32(info.size()), n);
    // The 36 below is the 12 bytes of the RIFF head plus a "fmt " chunk of 24, so
    // Stemklank::naarWav must write exactly that head.
    const QByteArray lijst = QByteArray("LIST") + QByteArray(n, 4) + info;
    // After "fmt ", before "data": where every reader looks past what it does not know.
    wav.insert(36, lijst);
    // The size in the RIFF head covers the whole file but its first 8 bytes, so it is set again
    // once the list is in.
    qToLittleEndian(quint32(wav.size() - 8), wav.data() + 4);
    return wav;
}

bool maakNu(const QString& map, const QString& woord, const QString& klinkt, QString* fout)
{
    const QString waarom = reden(woord, klinkt);
    if (!waarom.isEmpty()) {
        if (fout)
            *fout = waarom;
        return false;
    }
    QProcess p;
    p.start(programma(), argumenten(woord, klinkt));
    // The exit status means something only after the wait succeeded, hence this order. After a
    // time-out the destructor of p kills the program.
    if (!p.waitForFinished(kWachtMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (fout)
            *fout = QStringLiteral("espeak-ng kon \"%1\" niet uitspreken").arg(woord);
        return false;
    }
    return schrijf(map, woord, klinkt, p.readAllStandardOutput(), fout);
}

QByteArray zeg(const QString& tekst, QString* fout)
{
    QString waarom = probleem(tekst);
    if (waarom.isEmpty() && programma().isEmpty())
        waarom = QStringLiteral("espeak-ng ontbreekt");
    if (!waarom.isEmpty()) {
        if (fout)
            *fout = waarom;
        return {};
    }
    QProcess p;
    // The text goes in as typed, without the table or a respelling, and nothing is written to the
    // lesson folder.
    p.start(programma(), kStem + QStringList{QStringLiteral("--stdout"), QStringLiteral("--"), tekst});
    const Stemklank::Klank klank =
        p.waitForFinished(kWachtMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
            ? uitEspeak(p.readAllStandardOutput())
            : Stemklank::Klank();
    if (klank.empty()) {
        if (fout)
            *fout = QStringLiteral("espeak-ng kon \"%1\" niet uitspreken").arg(tekst);
        return {};
    }
    return naarWav(klank, tekst, {});
}

QStringList nodig(const QString& map, const QStringList& woorden)
{
    QStringList uit;
    for (const QString& woord : woorden) {
        const Stem stem = lees(woordPad(map, woord));
        // The marker keeps the word that was spoken: if "vis" was renamed to "boom", boom.wav
        // still says "vis" and is listed. An own voice is left alone, whatever its name.
        if (stem.soort == Soort::Geen || (stem.soort == Soort::Computer && stem.woord != woord))
            uit << woord;
    }
    return uit;
}

Maker::Maker(QObject* parent) : QObject(parent) {}

Maker::~Maker()
{
    if (proces_) {
        // Disconnected before the kill, or the end of the process would call afgerond on an object
        // that is being destroyed.
        proces_->disconnect(this);
        proces_->kill();
        proces_->waitForFinished(1000);
    }
}

bool Maker::bezig() const
{
    // During klaar the finished process is no longer counted, so for the last word this is already
    // false.
    return proces_ || !wacht_.empty();
}

void Maker::maak(const QString& map, const QString& woord, const QString& klinkt)
{
    // Only waiting jobs are replaced, and the new one goes to the back. A job for the same word
    // that is already running is finished first and then overwritten by the new one.
    for (auto it = wacht_.begin(); it != wacht_.end();) {
        if (it->map == map && it->woord == woord)
            it = wacht_.erase(it);
        else
            ++it;
    }
    wacht_.push_back({map, woord, klinkt});
    if (!proces_)
        volgende();
}

void Maker::volgende()
{
    while (!wacht_.empty()) {
        // Kept in nu_ because afgerond needs the folder, word and respelling when the process has
        // ended.
        nu_ = wacht_.front();
        wacht_.pop_front();
        const QString waarom = reden(nu_.woord, nu_.klinkt);
        if (waarom.isEmpty()) {
            proces_ = new QProcess(this);
            connect(proces_, &QProcess::finished, this, &Maker::afgerond);
            connect(proces_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError e) {
                // A process that fails to start does not emit finished, so without this the queue
                // would stop. Other errors are left alone: after a crash finished still comes.
                if (e == QProcess::FailedToStart)
                    afgerond();
            });
            proces_->start(programma(), argumenten(nu_.woord, nu_.klinkt));
            return;
        }
        // Without the program no waiting word can be made: the queue is emptied with no klaar for
        // its words, and geenProgramma is emitted once per Maker.
        if (programma().isEmpty()) {
            if (!gemeld_) {
                gemeld_ = true;
                Q_EMIT geenProgramma();
            }
            wacht_.clear();
            return;
        }
        Q_EMIT klaar(nu_.woord, waarom);
    }
}

void Maker::afgerond()
{
    QProcess* p = proces_;
    // Cleared before anything is emitted, so that a second call for the same process returns at
    // once and bezig tells the new state.
    proces_ = nullptr;
    if (!p)
        return;
    p->disconnect(this);
    // Not deleted at once, since this runs inside a signal of p; its output can still be read
    // below.
    p->deleteLater();
    QString fout;
    if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
        fout = QStringLiteral("espeak-ng kon \"%1\" niet uitspreken").arg(nu_.woord);
    else
        schrijf(nu_.map, nu_.woord, nu_.klinkt, p->readAllStandardOutput(), &fout);
    Q_EMIT klaar(nu_.woord, fout);
    volgende();
}

} // namespace Computerstem
