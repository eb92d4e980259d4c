#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A class: the children who play, each with a symbol, and the class's
// settings. It lives in one folder (klas.json and the answers beside it),
// which may be a shared folder several computers use at once. Only the
// lesson maker writes klas.json, always whole; the quiz only reads it.
struct Klas {
    struct Kind {
        QString id;      // the basis of the child's file names; never the name
        QString naam;    // text only, whatever it holds
        QString symbool; // the id of its picture in Beeld/Symbolen
        bool operator==(const Kind&) const = default;
    };

    // The class's name as the teacher typed it ("Groep 1/2 B (2)"); empty
    // in a class file without one, which shows its folder's name.
    QString naam;
    QList<Kind> kinderen;
    bool opMaat = true; // "Oefenen op maat": each child's series chosen for it

    // The name to show of the class in map: its own, else its folder's.
    QString getoondeNaam(const QString& map) const;

    // Why `naam` cannot be a child's name (Dutch), or empty: not blank, and
    // no other child (but `zelf`) has it, whatever the case.
    QString naamProbleem(const QString& naam, const QString& zelf = {}) const;
    // Adds a child with a new id; false with the reason when the name is refused.
    bool voegToe(const QString& naam, const QString& symbool, QString* fout = nullptr);
    const Kind* kind(const QString& id) const;
    // The symbols of `alle` that no child has yet, in their order.
    QStringList vrijeSymbolen(const QStringList& alle) const;

    // What a file's bytes give (below).
    struct Lezing;
    static Lezing uitJson(const QByteArray& json);
    QByteArray naarJson() const;

    static Lezing lees(const QString& map);
    // Whole or not at all (written beside, flushed, renamed over the old one);
    // false with the reason in Dutch.
    bool schrijf(const QString& map, QString* fout) const;

    // Only letters a-z, digits and '-', at most 40: safe in any file name.
    static bool isVeiligId(const QString& id);
    static QString bestandsNaam() { return QStringLiteral("klas.json"); }
    // Where a class of that name lives unless the teacher chose a folder:
    // $XDG_DATA_HOME/kwekelo/klassen/<naam>, the name made safe; a number
    // after it ("Groep 3 (2)") stays when a long name is cut. Empty, with
    // why in Dutch in `fout`, when the user has no home folder.
    static QString standaardMap(const QString& naam, QString* fout = nullptr);
};

// The children that could be read; the rest is counted, with a Dutch note
// for the adult.
struct Klas::Lezing {
    Klas klas;
    bool gevonden = false; // the file was there and is a class of ours
    int overgeslagen = 0;
    QString melding;
};
