#pragma once

#include <QString>
#include <QStringList>

#include "inhoud/Inlezen.h"
#include "inhoud/Probleem.h"

// Checks a whole content folder the way the program checks each part when it
// uses it, so a teacher finds every fault before a child does.
namespace InhoudControle {

enum Status { InOrde = 0, Problemen = 1, Onleesbaar = 2 };

struct Verslag {
    // Set when the folder itself cannot be checked; then problemen is empty.
    QString onleesbaar;
    // In the order found: the question files, the help text, the pictures,
    // the sounds, the tunes.
    ::Problemen problemen;
    // What is not wrong but worth knowing: the words that have no voice,
    // when the folder has voices at all. They change no status.
    ::Problemen opmerkingen;

    Status status() const;
    // One line a problem: "Data/kwekelo1.txt:7: ..." or "Beeld/landschap3.jpg: ...".
    QStringList regels() const;
    // One line a remark: "let op: Geluid/Woorden/prei.wav: ...".
    QStringList opmerkingRegels() const;
    // "Alles in orde: 0 problemen." or "3 problemen gevonden."
    QString samenvatting() const;
};

// Checks the folder the program reads (Paden::inhoudsMap()): the question
// files, the sound effects, the tunes, the help text, the fixed pictures and
// the voice of every word (the user's own where it has one). Each picture is
// decoded in full, or looked at as toets says.
Verslag controleer(Inlezen::Toets toets = Inlezen::Toets::Geheel);

// The music needs a General MIDI SoundFont of the system, not of the folder.
// Empty when one of `plaatsen` is a readable file; otherwise the lines that
// say the music stays silent and every place that was looked at.
QStringList soundFontMelding(const QStringList& plaatsen);

// The program opens the libraries of the sounds (SDL) and of the music
// (FluidSynth) itself. Empty when both are there; otherwise a line for each
// that is missing, saying what stays silent.
QStringList bibliotheekMelding(bool geluid, bool muziek);

// The files every content folder holds whatever its questions are (the help
// text, the fixed pictures, the sounds, the tunes), relative to the folder:
// "Data/Help.txt", "Beeld/landschap1.jpg" ...
QStringList vasteBestanden();

// Every word the question files let the child hear, in the order of the
// exercise table and of each file: the word fields of each file's kind
// (Vraagsoort.h); each once.
QStringList woorden();

} // namespace InhoudControle
