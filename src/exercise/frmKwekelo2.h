/*
 * Declares the screen that asks which of four pictures belongs to a word; the base class runs the
 * series and calls the protected overrides.
 */
#pragma once

#include "exercise/frmOefening.h"

// Exercise 2, the word quiz: a word and four pictures.
class frmKwekelo2 final : public frmOefening {
    Q_OBJECT
public:
    frmKwekelo2(const Oefeningen::Oefening& rij, Environment& environment, frmMuziek& muziek, IGeluidSpeler& geluid);
    static void laadLetters(double scale);

    Label* lblAntwoord;
    ImageControl* imgOplossing;
    // Number of the right picture as text, compared with the tag ("1" to "4") of the clicked one.
    QString txtAntwoord;

protected:
    void verbergEigenVraag() override;
    void toonEigenVraag() override;
    void vulVraag(const QStringList& velden) override;
    QList<ImageControl*> plaatjeVakken(const QStringList& velden, int i) const override;
    void neemAntwoord(int index) override;
    bool isJuist() const override;
    QString juistWoord() const override;
    QStringList openingsWoorden() const override;
};
