/*
 * Turns answers into tab-separated lines and back, and keeps them in files under antwoorden/ in
 * the class folder. Schrijver::schrijf gets the path from bestand and the line from regel, then
 * appends; lees walks the folders of the given children, parses with leesRegel, takes the child
 * from the folder and sorts the result by time. File name, field order and escapes are agreed
 * between writer and reader: change one side and the other must follow.
 */
#include "klas/Antwoorden.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "inhoud/Geteld.h"
#include "inhoud/Inlezen.h"
#include "inhoud/VeiligSchrijven.h"
#include "klas/Klas.h"

namespace Antwoorden {
namespace {

// leesRegel wants exactly kVelden fields for this version and at least that many for a newer one,
// so a newer format can add fields only at the end.
constexpr int kVersie = 1;
constexpr int kVelden = 9;

// Works on UTF-8 bytes: those of a character outside ASCII are all 0x80 or above, so none is
// mistaken for a tab or backslash. The backslash is doubled so that a typed \t (two characters)
// comes back as typed, not as a tab.
QByteArray ontsnap(const QString& tekst)
{
    QByteArray uit;
    for (const char c : tekst.toUtf8()) {
        switch (c) {
        case '\\':
            uit += "\\\\";
            break;
        case '\t':
            uit += "\\t";
            break;
        case '\n':
            uit += "\\n";
            break;
        case '\r':
            uit += "\\r";
            break;
        default:
            uit += c;
        }
    }
    return uit;
}

// Undoes ontsnap; an unknown escape or a lone backslash at the end fails, and uit is then left
// alone.
bool terug(const QByteArray& veld, QString* uit)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < veld.size(); ++i) {
        if (veld[i] != '\\') {
            bytes += veld[i];
            continue;
        }
        if (++i == veld.size())
            return false;
        switch (veld[i]) {
        case '\\':
            bytes += '\\';
            break;
        case 't':
            bytes += '\t';
            break;
        case 'n':
            bytes += '\n';
            break;
        case 'r':
            bytes += '\r';
            break;
        default:
            return false;
        }
    }
    // A hand edit in another encoding is no answer of ours.
    QString tekst = QString::fromUtf8(bytes);
    // fromUtf8 puts a replacement character where bytes are not valid UTF-8, so such a field does
    // not encode back to the same bytes.
    if (tekst.toUtf8() != bytes)
        return false;
    *uit = tekst;
    return true;
}

// These words are part of the file format: leesRegel compares with the same ones.
const char* uitkomstTekst(Uitkomst u)
{
    switch (u) {
    case Uitkomst::Goed:
        return "goed";
    case Uitkomst::Fout:
        return "fout";
    case Uitkomst::TijdOm:
        return "tijd om";
    }
    return "fout";
}

// lees passes over other names without counting them, so a computer id must be 1 to 40 lowercase
// letters and digits for its files to be read.
const QRegularExpression& bestandsPatroon()
{
    static const QRegularExpression patroon(QStringLiteral("^(\\d{4}-\\d{2}-\\d{2})-([a-z0-9]{1,40})\\.tsv$"));
    return patroon;
}

} // namespace

QByteArray regel(const Antwoord& a)
{
    QByteArray uit = QByteArray::number(kVersie);
    for (const QByteArray& veld :
         {a.tijd.toOffsetFromUtc(a.tijd.offsetFromUtc()).toString(Qt::ISODate).toUtf8(), ontsnap(a.lesId),
          ontsnap(a.lesNaam), QByteArray::number(a.oefening), ontsnap(a.woord), ontsnap(a.gekozen),
          QByteArray(uitkomstTekst(a.uitkomst)), QByteArray::number(a.seconden, 'f', 1)})
        uit += '\t' + veld;
    return uit + '\n';
}

// Fills a local Antwoord and copies it at the very end, so a refused line leaves uit as it was.
// oefening counts from 1 and woord may not be empty; an empty gekozen passes.
bool leesRegel(const QByteArray& tekst, Antwoord* uit)
{
    const QList<QByteArray> velden = tekst.split('\t');
    if (velden.size() < kVelden)
        return false;
    bool ok = false;
    const int versie = velden[0].toInt(&ok);
    if (!ok || versie < 1 || (versie == kVersie && velden.size() != kVelden))
        return false;
    Antwoord a;
    a.tijd = QDateTime::fromString(QString::fromLatin1(velden[1]), Qt::ISODate);
    if (!a.tijd.isValid())
        return false;
    a.oefening = velden[4].toInt(&ok);
    if (!ok || a.oefening < 1)
        return false;
    if (velden[7] == "goed")
        a.uitkomst = Uitkomst::Goed;
    else if (velden[7] == "fout")
        a.uitkomst = Uitkomst::Fout;
    else if (velden[7] == "tijd om")
        a.uitkomst = Uitkomst::TijdOm;
    else
        return false;
    a.seconden = velden[8].toDouble(&ok);
    if (!ok || a.seconden < 0)
        return false;
    if (!terug(velden[2], &a.lesId) || !terug(velden[3], &a.lesNaam) || !terug(velden[5], &a.woord) ||
        !terug(velden[6], &a.gekozen) || a.woord.isEmpty())
        return false;
    *uit = a;
    return true;
}

QString Lezing::melding() const
{
    if (overgeslagen == 0)
        return {};
    return geteld(overgeslagen,
                  QStringLiteral("%1 regel in de antwoorden van de klas kon niet gelezen worden en is overgeslagen."),
                  QStringLiteral("%1 regels in de antwoorden van de klas konden niet gelezen worden en zijn "
                                 "overgeslagen."));
}

Lezing lees(const QString& klasMap, const QStringList& kinderen)
{
    Lezing uit;
    for (const QString& kind : kinderen) {
        if (!Klas::isVeiligId(kind))
            continue;
        const QDir map(QDir(klasMap).filePath(QStringLiteral("antwoorden/") + kind));
        for (const QString& naam : map.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name)) {
            if (!bestandsPatroon().match(naam).hasMatch())
                continue;
            const Inlezen::Bytes bestand = Inlezen::lees(map.filePath(naam), Inlezen::kMaxTekst);
            if (!bestand.ok()) {
                // A whole unreadable file counts as one, however many lines it holds.
                ++uit.overgeslagen;
                continue;
            }
            // "a\nb\n" splits into a, b and an empty piece, so after a complete last line the last
            // piece is empty and passed over. A last piece with text counts as skipped even if it
            // would parse.
            const QList<QByteArray> regels = bestand.bytes.split('\n');
            for (qsizetype i = 0; i < regels.size(); ++i) {
                const bool laatste = i == regels.size() - 1;
                // A last line without its '\n' was cut short while written.
                if (regels[i].isEmpty())
                    continue;
                Antwoord a;
                if (laatste || !leesRegel(regels[i], &a)) {
                    ++uit.overgeslagen;
                    continue;
                }
                a.kind = kind;
                uit.antwoorden.append(a);
            }
        }
    }
    // Stable, so answers with the same time keep the order in which they were read.
    std::stable_sort(uit.antwoorden.begin(), uit.antwoorden.end(),
                     [](const Antwoord& a, const Antwoord& b) { return a.tijd < b.tijd; });
    return uit;
}

bool wis(const QString& klasMap, const QString& kind)
{
    // An empty id would point at antwoorden/ itself and ".." at the class folder, so this check
    // must come before the removal.
    if (!Klas::isVeiligId(kind))
        return false;
    QDir map(QDir(klasMap).filePath(QStringLiteral("antwoorden/") + kind));
    // A child without answers has no folder, which counts as success.
    return !map.exists() || map.removeRecursively();
}

bool wisAlles(const QString& klasMap)
{
    QDir map(QDir(klasMap).filePath(QStringLiteral("antwoorden")));
    return !map.exists() || map.removeRecursively();
}

QString bestand(const QString& klasMap, const QString& kind, const QString& computer, const QDate& dag)
{
    return QDir(klasMap).filePath(
        QStringLiteral("antwoorden/%1/%2-%3.tsv").arg(kind, dag.toString(QStringLiteral("yyyy-MM-dd")), computer));
}

Schrijver::Schrijver(QString klasMap, QString computer) : map_(std::move(klasMap)), computer_(std::move(computer)) {}

bool Schrijver::kanSchrijven() const
{
    const QString antwoorden = QDir(map_).filePath(QStringLiteral("antwoorden"));
    // mkpath would also make a missing class folder, so that one is checked first.
    if (!QFileInfo(map_).isDir() || !QDir().mkpath(antwoorden))
        return false;
    // Making files in a folder takes both write and search permission.
    return ::access(QFile::encodeName(antwoorden).constData(), W_OK | X_OK) == 0;
}

bool Schrijver::schrijf(const Antwoord& antwoord, QString* oorzaak)
{
    const auto geweigerd = [oorzaak](int nummer, const QString& pad) {
        if (oorzaak)
            *oorzaak = VeiligSchrijven::oorzaak(nummer, pad);
        return false;
    };
    if (!Klas::isVeiligId(antwoord.kind))
        return geweigerd(EINVAL, map_);
    // Without this check, mkpath below would make a class folder that has gone, instead of
    // reporting it.
    struct stat map {};
    if (::stat(QFile::encodeName(map_).constData(), &map) != 0)
        return geweigerd(errno, map_);
    if (!S_ISDIR(map.st_mode))
        return geweigerd(ENOTDIR, map_);
    const QString pad = bestand(map_, antwoord.kind, computer_, antwoord.tijd.date());
    if (!QDir().mkpath(QFileInfo(pad).path()))
        return geweigerd(errno, QFileInfo(pad).path());
    // Reading is needed for the pread below; O_APPEND puts each write at the end, and O_NOFOLLOW
    // refuses a symbolic link in place of the file.
    const int fd =
        ::open(QFile::encodeName(pad).constData(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return geweigerd(errno, pad);
    QByteArray tekst = regel(antwoord);
    struct stat st {};
    // Starts as a line end, so an empty file or a failed read adds no break.
    char laatste = '\n';
    // Without a measured size the file may not be cut back further down: st_size would still be 0
    // and ftruncate would empty it.
    const bool gemeten = ::fstat(fd, &st) == 0;
    if (gemeten && st.st_size > 0 && ::pread(fd, &laatste, 1, st.st_size - 1) == 1 && laatste != '\n')
        tekst.prepend('\n');
    // One write for the whole line, then to the disk: a crash or a power cut
    // loses at most this answer.
    int nummer = 0;
    qsizetype geschreven = 0;
    // write may take only part: of 80 bytes perhaps 50, and the next round offers the other 30. A
    // result of 0 brings no errno, so it is reported as a full disk.
    while (nummer == 0 && geschreven < tekst.size()) {
        const ssize_t n = ::write(fd, tekst.constData() + geschreven, size_t(tekst.size() - geschreven));
        if (n < 0 && errno == EINTR)
            continue;
        if (n > 0)
            geschreven += n;
        else
            nummer = n == 0 ? ENOSPC : errno;
    }
    // A disk full halfway through leaves no half line, which the reader
    // would count as unreadable: the line goes in whole or not at all.
    if (nummer != 0 && geschreven > 0 && gemeten)
        while (::ftruncate(fd, st.st_size) != 0 && errno == EINTR) {
        }
    // Some shared folders cannot sync; the line is written all the same.
    ::fdatasync(fd);
    // Some file systems report a failed write only at close; an error found earlier is the one
    // reported.
    if (::close(fd) != 0 && nummer == 0)
        nummer = errno;
    return nummer == 0 || geweigerd(nummer, pad);
}

} // namespace Antwoorden
