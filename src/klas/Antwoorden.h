#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Every answer a child gives, kept in the class folder. Each computer
// appends to files of its own only, one per child and day
// (antwoorden/<kind-id>/<datum>-<computer-id>.tsv), one line per answer,
// written whole and flushed as it is given; so two computers never write the
// same file, nothing is ever rewritten, and a crash loses at most the answer
// being written. Readers merge every file.
namespace Antwoorden {

enum class Uitkomst { Goed, Fout, TijdOm };

struct Antwoord {
    QString kind; // the child's id (from the folder the file is in)
    QDateTime tijd;
    QString lesId;
    QString lesNaam;
    int oefening = 0;
    QString woord;   // the word asked
    QString gekozen; // the answer chosen; empty at a time-out
    Uitkomst uitkomst = Uitkomst::Fout;
    double seconden = 0;
    bool operator==(const Antwoord&) const = default;
};

// One line of a file, with its '\n'; tabs and line breaks in the texts are
// escaped, so a name or word never breaks the line apart.
QByteArray regel(const Antwoord& antwoord);
// A line back (without its '\n'); false when it cannot be read. A line of a
// newer version is read for the fields this one knows.
bool leesRegel(const QByteArray& regel, Antwoord* uit);

struct Lezing {
    QList<Antwoord> antwoorden; // in time order
    int overgeslagen = 0;       // lines (and files) that could not be read
    // One Dutch note for the adult when something was skipped, else empty.
    QString melding() const;
};
// Every answer in the class folder of the children `kinderen` (ids).
Lezing lees(const QString& klasMap, const QStringList& kinderen);

// Removes every answer of the child `kind` (an id), of every computer; false
// when something stayed.
bool wis(const QString& klasMap, const QString& kind);
// Removes every answer of every child (a new school year).
bool wisAlles(const QString& klasMap);

// The file this computer writes today for a child.
QString bestand(const QString& klasMap, const QString& kind, const QString& computer, const QDate& dag);

// Appends answers for one computer. A line cut short by a crash is ended
// first, so that the next answer stays a line of its own.
class Schrijver {
public:
    Schrijver(QString klasMap, QString computer);
    // False when it could not be written (the folder gone, read-only), with
    // why in Dutch in `oorzaak`.
    bool schrijf(const Antwoord& antwoord, QString* oorzaak = nullptr);
    // Whether answers can be written into the folder at all.
    bool kanSchrijven() const;

private:
    QString map_;
    QString computer_;
};

} // namespace Antwoorden
