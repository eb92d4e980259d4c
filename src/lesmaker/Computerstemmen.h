#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>

#include <vector>

#include "lesmaker/Computerstem.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;
class QWidget;

// The lesson maker window's computer voices: every word of an editable
// lesson that has no voice (or the voice of its old name) gets one in the
// background; the word list shows per word which voice it has; and the field
// "Zo klinkt het" lets a teacher write how the chosen word sounds in Dutch
// spelling, heard at once with ▶. A voice the teacher recorded or chose is
// never replaced. Without eSpeak NG it says so once, and nothing else changes.
class Computerstemmen final : public QObject {
    Q_OBJECT

public:
    // The field goes into `ouder`; the list gets the voice of each word drawn
    // beside it.
    Computerstemmen(QWidget* ouder, QListWidget* lijst);

    QWidget* veld() const { return veld_; }
    QLineEdit* txtKlinkt;
    QPushButton* cmdKlinkt;
    QLabel* lblKlinkt;     // why a respelling could not be said
    QLabel* lblGeenEspeak; // shown once eSpeak NG turns out to be missing

    // The lesson as it is now: queues the voices it lacks.
    void bijwerken(const QString& map, const QStringList& woorden, bool alleenLezen);
    // The chosen word (empty: none) in the field.
    void toon(const QString& woord);
    // The voice of the item's word, drawn beside it and named in its tooltip.
    void merk(QListWidgetItem* item, const QString& woord) const;

    Computerstem::Maker& maker() { return maker_; }

Q_SIGNALS:
    // A voice was made: the list, the voice panel and the problems are behind.
    void stemGemaakt(const QString& woord);

private:
    void klinktGevraagd();
    void klaar(const QString& woord, const QString& fout);
    void speel(const QString& pad);
    void tmrSpelen_Timer();

    QWidget* veld_;
    Computerstem::Maker maker_;
    QString map_;
    QString woord_;
    bool alleenLezen_ = true;
    QString teHoren_; // the word whose voice is played once it is made
    QTimer* tmrSpelen;
    std::vector<float> spelen_;
    QElapsedTimer wachtOpLuidspreker_;
};
