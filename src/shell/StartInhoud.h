#pragma once

#include <QString>

// Which content folder the quiz plays, decided before the first screen: the
// folder given with --inhoud, else the lesson a teacher put ready, else the
// shipped content. A teacher's folder that the check refuses never reaches
// a child.
struct StartInhoud {
    QString map;     // the folder to play; empty: the shipped content
    QString fout;    // --inhoud refused: for stderr, and the program ends with status 2
    QString melding; // the lesson put ready is refused: one message for the adult, then the shipped content

    // inhoud: the folder of --inhoud, empty without it. Leaves the content
    // folder (Paden) as it found it.
    static StartInhoud kies(const QString& inhoud);
};
