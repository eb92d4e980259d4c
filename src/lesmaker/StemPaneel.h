#pragma once

#include <QElapsedTimer>
#include <QGroupBox>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "audio/AudioCapture.h"
#include "lesmaker/Opname.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// The voice of the chosen word: record it (●), play it (▶), remove it, or
// take a sound file instead. A recording runs until the word is followed by
// silence (or three seconds), with a level meter; only a whole recording is
// stored. Without a microphone the record button says so and the rest works.
class StemPaneel final : public QGroupBox {
    Q_OBJECT

public:
    explicit StemPaneel(QWidget* parent = nullptr);
    ~StemPaneel() override;

    // The word shown, the file its own voice is stored in, and the voice it
    // has without one (the shipped computer voice; empty in a lesson). A
    // recording of another word is dropped.
    void toon(const QString& woord, const QString& stemPad, const QString& computerStem);
    // Drops a recording in progress; nothing is written.
    void stopOpname();
    bool neemtOp() const { return opname_.has_value(); }

    // Where the microphone and the chosen sound file come from; SDL's capture
    // device and the standard file dialog unless a test sets them.
    std::function<std::unique_ptr<IAudioCapture>()> maakMicrofoon;
    std::function<QString()> kiesGeluid;

    // Controls, named as their objectName.
    QPushButton* cmdOpnemen;
    QPushButton* cmdAfspelen;
    QPushButton* cmdStemWeg;
    QPushButton* cmdGeluidKiezen;
    QProgressBar* barNiveau;
    QLabel* lblStem;

Q_SIGNALS:
    // A voice was stored or removed.
    void stemVeranderd();

private:
    void opnemen();
    void tmrOpname_Timer();
    void afronden();
    void geenMicrofoon(const QString& tekst);
    void bewaar(const Stemklank::Klank& klank, const QString& bericht);
    void afspelen();
    void tmrAfspelen_Timer();
    void stemWeg();
    void geluidKiezen();
    void knoppen();

    QString woord_;
    QString stemPad_;
    QString computerStem_;
    std::unique_ptr<IAudioCapture> microfoon_;
    std::optional<Opname> opname_;
    QTimer* tmrOpname;
    QTimer* tmrAfspelen;
    std::vector<float> teSpelen_; // waits for the loudspeaker
    QElapsedTimer wachtOpLuidspreker_;
};
