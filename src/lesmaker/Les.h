#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <utility>

// A teacher's lesson as the lesson maker keeps it: its name, its words with
// their pictures and look-alike marks, and the question lines the teacher
// wrote by hand. The question files are made from it (Vragenmaker), so this
// small description is all that has to be edited.
struct Les {
    struct Woord {
        QString woord;
        QString plaatje; // file name in the lesson's Beeld folder
        bool operator==(const Woord&) const = default;
    };

    QString naam;
    // Stays the same when the lesson is renamed, so a class's answers keep
    // their lesson; given at the first save (LesMap::slaOp). Not part of ==.
    QString id;
    QList<Woord> woorden;
    // Look-alike pairs, each stored once with the smaller word first.
    QList<std::pair<QString, QString>> lijkenOp;
    // Lines the teacher wrote or changed by hand, per exercise number, by line
    // number from 1; they are kept when the other lines are made anew.
    QMap<int, QMap<int, QString>> eigenRegels;
    // Makes the generated lines the same at every save of the same lesson.
    quint32 zaad = 1;

    bool operator==(const Les& ander) const;

    // Exercise `oefening`'s own lines (empty when it has none).
    QMap<int, QString> eigen(int oefening) const { return eigenRegels.value(oefening); }

    int index(const QString& woord) const; // -1 when not in the lesson
    bool lijktOp(const QString& a, const QString& b) const;
    void zetLijktOp(const QString& a, const QString& b, bool aan);
    QStringList lijktOp(const QString& woord) const;
    // Renames a word everywhere in the lesson, its look-alike marks included.
    void hernoem(int index, const QString& nieuw);
    void verwijder(int index);

    // Why a word cannot be used (Dutch), or empty: not empty, no "|", no line
    // break, not already in the lesson (except at index zelf).
    QString woordProbleem(const QString& woord, int zelf = -1) const;

    QByteArray naarJson() const;
    // False with the reason in Dutch when the bytes are no lesson of ours.
    static bool uitJson(const QByteArray& json, Les* les, QString* fout);

    // The description's file name inside the lesson folder.
    static QString bestandsNaam();
};
