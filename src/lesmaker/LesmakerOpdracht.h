#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// The lesson maker's command line, read before any window exists:
//   kwekelo-lesmaker [LESMAP | BESTAND.kwekeles]
//   kwekelo-lesmaker --maak LESMAP PLAATJESMAP [--naam NAAM]
//   kwekelo-lesmaker --exporteer LESMAP BESTAND
//   kwekelo-lesmaker --importeer BESTAND [LESSENMAP]
//   kwekelo-lesmaker --klas KLASMAP --kind NAAM [--kind NAAM ...]
//   kwekelo-lesmaker --voortgang KLASMAP [--csv BESTAND]
//   kwekelo-lesmaker --afdrukken LESMAP BESTAND.pdf [--met-vragen]
struct LesmakerOpdracht {
    enum Soort { Venster, Maak, Exporteer, Importeer, Klas, Voortgang, Afdrukken, Tonen, Fout };
    Soort soort = Venster;
    // Venster: the lesson folder or shared lesson file to open (may be empty);
    // Maak: where to make it; Exporteer: the lesson to share; Importeer: the
    // folder to put it in (the lessons folder unless given).
    QString lesMap;
    QString plaatjesMap;    // Maak
    QString bestand;        // Exporteer, Importeer: the shared lesson file; Afdrukken: the PDF
    QString naam;           // Maak: the lesson's name; empty: the folder's name
    QString klasMap;        // Klas, Voortgang
    QStringList kinderen;   // Klas: the names to add
    QString csv;            // Voortgang: the file to write; empty: stdout
    bool metVragen = false; // Afdrukken: every question too, not only the words
    QString tekst;          // Tonen: for stdout; Fout: for stderr
    int status = 0;

    static LesmakerOpdracht lees(const QStringList& args);
};

// Makes a lesson from a folder of pictures without a window. Names each file
// it cannot use with the reason; 0 when the checker accepts the lesson made,
// 1 when it was made but the checker finds problems, 2 when none could be
// made (fewer than four usable pictures, a folder that cannot be written).
int maakUitMap(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout);

// The batch forms of sharing: 0 when done, else a Dutch message and 2.
int exporteer(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout);
int importeer(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout);

// Makes the class in opdracht.klasMap or adds the children to it, each with
// the next free symbol: 0 when all were added, 1 when some names were
// refused (named with the reason), 2 when the class could not be written.
int maakKlas(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout);
// The class's progress as CSV, on stdout or into opdracht.csv; 0 when done,
// 2 when there is no class to be read or the file cannot be written.
int voortgang(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout);
// The lesson in opdracht.lesMap on paper, as a PDF in opdracht.bestand: 0
// when written, 2 when there is no lesson or the file cannot be written.
int afdrukken(const LesmakerOpdracht& opdracht, QTextStream& uit, QTextStream& fout);
