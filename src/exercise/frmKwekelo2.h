#pragma once

#include "exercise/frmOefening.h"

// Exercise 2, the word quiz: a word and four pictures.
class frmKwekelo2 final : public frmOefening {
    Q_OBJECT
public:
    frmKwekelo2(const Oefeningen::Oefening& rij, Environment& environment, frmMuziek& muziek, IGeluidSpeler& geluid);
    static void laadLetters(double scale);

    void imgAntwoord_Click(int index) override;

    Label* lblAntwoord;
    ImageControl* imgOplossing;
    QString txtAntwoord;

protected:
    void zetAntwoordPointers() override;
    void verbergEigenVraag() override;
    void toonEigenVraag() override;
    void toonAntwoorden() override;
    void wisFeedback() override;
    void vulVraag(const QStringList& velden, const QList<QPixmap>& plaatjes) override;
    bool isJuist() const override;
    void markeerKnop(bool juist) override;
    void toonOplossing() override;
    QStringList openingsWoorden() const override;
    QStringList voorleesWoorden() const override;
    QString juistWoord() const override;
};
