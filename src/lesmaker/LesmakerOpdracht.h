#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

// The lesson maker's command line, read before any window exists:
//   kwekelo-lesmaker [LESMAP | BESTAND.kwekeles]
//   kwekelo-lesmaker --maak LESMAP PLAATJESMAP [--naam NAAM]
//   kwekelo-lesmaker --exporteer LESMAP BESTAND
//   kwekelo-lesmaker --importeer BESTAND [LESSENMAP]
struct LesmakerOpdracht {
    enum Soort { Venster, Maak, Exporteer, Importeer, Tonen, Fout };
    Soort soort = Venster;
    // Venster: the lesson folder or shared lesson file to open (may be empty);
    // Maak: where to make it; Exporteer: the lesson to share; Importeer: the
    // folder to put it in (the lessons folder unless given).
    QString lesMap;
    QString plaatjesMap; // Maak
    QString bestand;     // Exporteer, Importeer: the shared lesson file
    QString naam;        // Maak: the lesson's name; empty: the folder's name
    QString tekst;       // Tonen: for stdout; Fout: for stderr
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
