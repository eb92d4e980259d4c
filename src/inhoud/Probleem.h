#pragma once

#include <QList>
#include <QString>

// One thing wrong with a file of the content folder, as the readers find it.
// The program's messages and the checker's lines are both made from it, so
// neither has to take the other's wording apart.
struct Probleem {
    enum class Soort {
        Geen,              // nothing wrong (a reader's result, never reported)
        Ontbreekt,         // no such file
        GeenGewoonBestand, // a folder, a FIFO, a device or a socket
        TeGroot,           // larger than any real content of its kind
        Onleesbaar,        // the system refused to open or read it
        GeenTekst,         // NUL bytes throughout, without a byte order mark
        GeenPlaatje,       // no picture the program can show
        GeenGeluid,        // no WAVE sound the program can play
        GeenMuziek,        // no MIDI tune the program can play
        TeWeinigRegels,
        TeVeelRegels,
        TeWeinigVelden,
        JuistWoordOntbreekt, // exercise 1: the right word is none of the four
        FoutNummer,          // exercise 2: the number of the right picture
        VeldLeeg,            // a picture field without a picture
        BuitenDeMap,         // a picture path outside the content folder
    };
    // A picture named in a line that cannot be shown has the kind of the
    // picture file's fault (Ontbreekt, GeenPlaatje ...) and its field.

    QString bestand; // relative to the content folder: "Data/kwekelo1.txt"
    int regel = 0;   // 1-based; 0 for the file as a whole
    int veld = -1;   // 0-based field of the line; -1 for none
    Soort soort = Soort::Geen;
    QString tekst; // Dutch: what is wrong, without file and line

    // "Data/kwekelo1.txt, regel 7: ..." for the program's messages.
    QString melding() const;
    // "Data/kwekelo1.txt:7: ..." for the checker: the form editors and
    // terminals jump to.
    QString controleRegel() const;

    bool operator==(const Probleem&) const = default;
};

using Problemen = QList<Probleem>;

// Dutch words for a reader's fault with a whole file ("het bestand ontbreekt").
QString bestandsFout(Probleem::Soort soort, qint64 maxBytes = 0);
