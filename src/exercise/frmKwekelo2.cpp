#include "exercise/frmKwekelo2.h"

#include "exercise/OefeningIndeling.h"

#include "exercise/Vraagsoort.h"
#include "exercise/Woordwijzer.h"
#include "media/MuziekBediening.h"

#include "access/Accessibility.h"
#include "exercise/Reeks.h"

namespace {

using namespace OefeningIndeling;

// clang-format off
constexpr LayoutRow kIndeling[] = {
    {"img01",          {0, 0, 12012, 8388}},
    {"img02",          {5520, -120, 6615, 7185}},
    {"cmdVolgende",    {2040, 3840, 1815, 735}, kKnop},
    {"lblVraag1",      {240, 120, 4530, 435}, kVraag},
    {"lblVraag2",      {240, 1080, 4815, 435}, kVraag},
    {"lblOplossing2",  {8520, 6600, 3495, 495}, kTekst},
    {"imgControle",    {5640, 7560, 615, 615}},
    {"lbl1",           {6480, 7200, 2295, 375}, kTekst},
    {"lblScore",       {6600, 7560, 615, 615}, kScore},
    {"lbl2",           {7200, 7560, 975, 615}, kOp},
    {"lblMaxScore",    {8160, 7560, 735, 615}, kScore},
    {"imgAntwoord(0)", {240, 1560, 2655, 2565}},
    {"imgAntwoord(1)", {3000, 1560, 2655, 2565}},
    {"imgAntwoord(2)", {240, 4200, 2655, 2565}},
    {"imgAntwoord(3)", {3000, 4200, 2655, 2565}},
};
constexpr frmOefening::Indeling kOefening{kIndeling, {5880, 120, 1212, 612}, {3480, 570, 495, 495}};

// This screen's own controls.
constexpr LayoutRow kEigen[] = {
    {"lblAntwoord",  {1200, 600, 2235, 435}, kVraag},
    {"imgOplossing", {9720, 7080, 1095, 1125}},
};
// clang-format on

} // namespace

void frmKwekelo2::laadLetters(double scale)
{
    frmOefening::laadLetters(kOefening, kEigen, scale);
}

frmKwekelo2::frmKwekelo2(const Oefeningen::Oefening& rij, Environment& environment, frmMuziek& muziek,
                         IGeluidSpeler& geluid)
    : frmOefening(rij, environment, muziek, geluid, kOefening)
{
    setObjectName(QStringLiteral("frmKwekelo2"));

    lblVraag1->setCaption(QStringLiteral("Welke afbeelding hoort bij"));
    lblVraag2->setCaption(QStringLiteral("Klik op de juiste afbeelding."));

    lblAntwoord = maakLabel(QStringLiteral("lblAntwoord"), QString(), QColor(0xC0, 0x00, 0x00), Qt::AlignHCenter);
    lblAntwoord->setWordWrap(false);
    lblAntwoord->setShrinkToFit(true);
    volgWoord(
        lblAntwoord, [this] { return lblAntwoord->caption(); }, Woordwijzer::Klik);

    for (int i = 0; i < 4; ++i) {
        imgAntwoord[i]->setBorder(true);
        // A teacher's photo is not stretched out of shape; our drawings fill the box as designed.
        imgAntwoord[i]->setKeepOpaqueShape(true);
        imgAntwoord[i]->setTag(QString::number(i + 1));
        // A finger held on a picture hears the word asked again (never the
        // picture's own, which would give the answer away), and answers nothing.
        volgWoord(
            imgAntwoord[i], [this] { return lblAntwoord->caption(); }, Woordwijzer::Houd);
    }

    // Screen readers hear the pictures by their place, never by their word.
    QList<QWidget*> plaatjes(imgAntwoord.begin(), imgAntwoord.end());
    plaatjes = Accessibility::readingOrder(plaatjes);
    for (int n = 0; n < plaatjes.size(); ++n)
        plaatjes[n]->setAccessibleName(QStringLiteral("plaatje %1").arg(n + 1));

    imgOplossing = new ImageControl(this, QStringLiteral("imgOplossing"));
    imgOplossing->setBorder(true);
    imgOplossing->setKeepOpaqueShape(true);
    zetOplossing(imgOplossing);
    layOut(kEigen);

    // One front-to-back order, kept as a block.
    // clang-format off
    stack({imgOplossing, img02, lblAntwoord, lblOplossing2, lbl1, lblMaxScore, lblScore, lbl2, lblTijd3, lblTijd2,
           lblTijd, imgAntwoord[0], imgAntwoord[1], imgAntwoord[2], imgAntwoord[3], imgInstellen,
           muziekBediening()->imgMuziek, imgHelp, muziekBediening()->imgMuziek2, imgSluiten, lblVraag1, imgControle, shp1,
           lblVraag2, img01, Line2, Line1});
    // clang-format on
    stapelPanelenBoven();
}

void frmKwekelo2::verbergEigenVraag()
{
    imgOplossing->clearPicture();
    lblAntwoord->hide();
    // Read aloud, the word itself can be clicked.
    if (voorlezen())
        lblAntwoord->setCursor(curHand);
    else
        lblAntwoord->unsetCursor();
}

void frmKwekelo2::toonEigenVraag()
{
    lblAntwoord->show();
    txtOplossing.clear();
}

void frmKwekelo2::vulVraag(const QStringList& velden)
{
    constexpr const Vraagvelden& v = vraagvelden(Vraagsoort::Woord);
    lblAntwoord->setCaption(velden.at(v.vraag));
    txtAntwoord = velden.at(v.antwoord);
}

QList<ImageControl*> frmKwekelo2::plaatjeVakken(const QStringList& velden, int i) const
{
    if (i < 0 || i >= 4)
        return {};
    // The right picture shows beside the score as well once judged.
    const int juist = Reeks::waarde(velden.value(vraagvelden(Vraagsoort::Woord).antwoord));
    if (juist == i + 1)
        return {imgAntwoord[i], imgOplossing};
    return {imgAntwoord[i]};
}

void frmKwekelo2::neemAntwoord(int index)
{
    txtOplossing = imgAntwoord[index]->tag();
}

// Compares text with text, so field 5 has to be written just like a tag: "3" matches, " 3" does
// not.
bool frmKwekelo2::isJuist() const
{
    return txtOplossing == txtAntwoord;
}

QString frmKwekelo2::juistWoord() const
{
    return lblAntwoord->caption();
}

QStringList frmKwekelo2::openingsWoorden() const
{
    return {juistWoord()};
}
