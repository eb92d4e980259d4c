#pragma once

#include <QByteArray>
#include <QString>

#include "exercise/Oefening.h"
#include "lesmaker/Les.h"
#include "lesmaker/Vragenmaker.h"

// A lesson on disk: a content folder exactly as the quiz reads it (Beeld,
// Data with every exercise's question file, Geluid) plus the lesson's description. The
// files every content folder needs besides the questions are copied from the
// shipped content. Every file is written with VeiligSchrijven, in an order
// that keeps the folder a whole lesson at every moment: new pictures first
// (under new names), then the question files, then the description.
namespace LesMap {

// $XDG_DATA_HOME/kwekelo/lessen: where lessons live unless saved elsewhere.
QString lessenMap();
// A folder name for a lesson's name: no "/" and no leading dot.
QString mapNaam(const QString& naam);

// Makes Beeld, Data and Geluid and copies the fixed files that are missing.
bool maak(const QString& map, QString* fout);

struct Geladen {
    Les les;
    bool alleenLezen = false; // a content folder without our description, like the shipped vegetables
    QString fout;             // why the folder is no lesson (Dutch); empty when it is
};

// Reads the lesson in map. A content folder without a description (the
// shipped vegetables) is read from its exercise 1 file, read-only.
Geladen laad(const QString& map);

// The shipped content: the read-only lesson "Groenten" and the source of the
// fixed files of every lesson. zetGroentenMap() points elsewhere (tests).
QString groentenMap();
void zetGroentenMap(const QString& map);

// Writes a word's picture (PNG bytes) into Beeld.
bool schrijfPlaatje(const QString& map, const QString& bestand, const QByteArray& bytes, QString* fout);

// Saves the lesson: the question files made from it and its description.
// A lesson whose questions cannot be made is saved all the same, with empty
// question files, so nothing the teacher did is lost; the reason is in
// vragen->fout.
bool slaOp(const QString& map, const Les& les, QString* fout, Vragenmaker::Vragen* vragen = nullptr);

// Saves the lesson in another folder, with its pictures.
bool kopieer(const QString& van, const Les& les, const QString& naar, QString* fout);

// Removes pictures the lesson no longer uses and files of a save that was
// cut short.
void ruimOp(const QString& map, const Les& les);

} // namespace LesMap
