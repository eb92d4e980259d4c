/*
 * Declares the screen that asks which word belongs to a picture; the base class calls the
 * protected overrides as it steps through a question.
 */
#pragma once

#include "exercise/frmOefening.h"

// Exercise 1, the picture quiz: a picture and four words on answer buttons.
class frmKwekelo1 final : public frmOefening {
    Q_OBJECT
public:
    frmKwekelo1(const Oefeningen::Oefening& rij, Environment& environment, frmMuziek& muziek, IGeluidSpeler& geluid);
    static void laadLetters(double scale);

    void lblAntwoord_Click(int index);

    ImageControl* imgAfbeelding;
    std::array<Label*, 4> lblAntwoord{};
    // Filled by vulVraag while still hidden, so it can serve as the answer key.
    Label* lblOplossing;
    // The picked button as text, "0" to "3", or empty when none is picked.
    QString txtKnop;
    QPixmap imgStart;
    QPixmap imgJuist;
    QPixmap imgFout2;

protected:
    void verbergEigenVraag() override;
    void toonEigenVraag() override;
    void vulVraag(const QStringList& velden) override;
    QList<ImageControl*> plaatjeVakken(const QStringList& velden, int i) const override;
    void neemAntwoord(int index) override;
    bool isJuist() const override;
    void markeerKnop(bool juist) override;
    QString juistWoord() const override;
    QStringList voorleesWoorden() const override;
};
