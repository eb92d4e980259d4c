/*
 * Supplies the question part of a quiz in which a picture is shown and the child picks one of four
 * words. The base class runs the series and calls the overrides here: one hides the controls, one
 * shows them, and vulVraag fills the captions from the fields of a question line. A click on a
 * word or its capsule goes through the base's imgAntwoord_Click, which has neemAntwoord store the
 * pick before isJuist compares it. The caption of lblOplossing is the shared state: it is the
 * answer key while hidden and the text shown after judging.
 */
#include "exercise/frmKwekelo1.h"

#include "exercise/OefeningIndeling.h"

#include "exercise/Vraagsoort.h"
#include "exercise/Woordwijzer.h"
#include "media/MuziekBediening.h"

#include "resources/BuiltinPictures.h"
#include "toolkit/Palette.h"

namespace {

using namespace OefeningIndeling;

// clang-format off
constexpr LayoutRow kIndeling[] = {
    {"img01",          {0, 0, 12015, 8385}},
    {"img02",          {5760, -120, 6375, 6705}},
    {"cmdVolgende",    {3960, 2880, 1815, 735}, kKnop},
    {"lblVraag1",      {240, 120, 3750, 435}, kVraag},
    {"lblVraag2",      {240, 4440, 3870, 435}, kVraag},
    {"lblOplossing2",  {7680, 6240, 3495, 495}, kTekst},
    {"imgControle",    {7320, 7560, 615, 615}},
    {"lbl1",           {8160, 7200, 2295, 375}, kTekst},
    {"lblScore",       {8280, 7560, 615, 615}, kScore},
    {"lbl2",           {8880, 7560, 975, 615}, kOp},
    {"lblMaxScore",    {9840, 7560, 735, 615}, kScore},
    {"imgAntwoord(0)", {240, 5040, 3015, 765}},
    {"imgAntwoord(1)", {3480, 5040, 3015, 765}},
    {"imgAntwoord(2)", {240, 6000, 3015, 765}},
    {"imgAntwoord(3)", {3480, 6000, 3015, 765}},
};
// Used twice: the constructor lays the controls out from it and laadLetters loads the fonts for
// the same rows.
constexpr frmOefening::Indeling kOefening{kIndeling, {4200, 3960, 1455, 735}, {4080, 600, 555, 555}};

// This screen's own controls.
constexpr LayoutRow kEigen[] = {
    {"imgAfbeelding",  {240, 600, 3735, 3585}},
    {"lblAntwoord(0)", {600, 5160, 2235, 435}, kVraag},
    {"lblAntwoord(1)", {3840, 5160, 2235, 435}, kVraag},
    {"lblAntwoord(2)", {600, 6120, 2235, 435}, kVraag},
    {"lblAntwoord(3)", {3840, 6120, 2235, 435}, kVraag},
    {"lblOplossing",   {8400, 6720, 1920, 360}, kTekst},
};
// clang-format on

} // namespace

// Static, so the fonts can be loaded before a screen of this kind exists.
void frmKwekelo1::laadLetters(double scale)
{
    frmOefening::laadLetters(kOefening, kEigen, scale);
}

frmKwekelo1::frmKwekelo1(const Oefeningen::Oefening& rij, Environment& environment, frmMuziek& muziek,
                         IGeluidSpeler& geluid)
    : frmOefening(rij, environment, muziek, geluid, kOefening)
{
    setObjectName(QStringLiteral("frmKwekelo1"));
    imgStart = BuiltinPictures::capsuleCyan();
    imgJuist = BuiltinPictures::capsuleGreen();
    imgFout2 = BuiltinPictures::capsuleRed();

    lblVraag1->setCaption(QStringLiteral("Welke groente is dit ?"));
    lblVraag2->setCaption(QStringLiteral("Klik op de juiste knop."));

    imgAfbeelding = new ImageControl(this, QStringLiteral("imgAfbeelding"));
    // A teacher's photo is not stretched out of shape; our drawings fill the box as designed.
    imgAfbeelding->setKeepOpaqueShape(true);

    for (int i = 0; i < 4; ++i) {
        lblAntwoord[i] = maakLabel(indexedName("lblAntwoord", i), QString(), Palette::Navy, Qt::AlignHCenter);
        lblAntwoord[i]->setWordWrap(false);
        lblAntwoord[i]->setShrinkToFit(true);
        // The word lies inside its capsule (the first spans 600 to 2835 across, its capsule 240 to
        // 3255), so a click on the text lands on the label and has to be passed on.
        connect(lblAntwoord[i], &Label::clicked, this, [this, i] { lblAntwoord_Click(i); });
    }

    // One Tab stop per answer: the capsule, named by its word. The word itself
    // stays a button for screen readers, unavailable while the gate is closed.
    for (int i = 0; i < 4; ++i) {
        lblAntwoord[i]->setFocusPolicy(Qt::NoFocus);
        imgAntwoord[i]->nameAfter(lblAntwoord[i]);
        lblAntwoord[i]->setAvailable([this] { return reeks().MagAntwoorden(); });
    }
    // A name would give the answer away.
    imgAfbeelding->setAccessibleName(QStringLiteral("plaatje"));

    lblOplossing = maakLabel(QStringLiteral("lblOplossing"), QString(), QColor(0xC0, 0x00, 0x00), Qt::AlignHCenter);
    lblOplossing->setAutoSize(true);
    // The base hides this label with the question and shows it after judging, through oplossing_.
    zetOplossing(lblOplossing);
    // The rows refer to controls by name, so the picture, the words and lblOplossing are made
    // first.
    layOut(kEigen);

    // A word is said when the pointer rests on its button, the keyboard
    // brings the focus to it, or a finger (or the mouse) holds it down.
    for (int i = 0; i < 4; ++i) {
        // Reads the caption when the word is needed: it is still empty here and changes with each
        // question.
        auto woord = [this, i] { return lblAntwoord[i]->caption(); };
        // No Focus here: the labels take no keyboard focus, their capsules do.
        volgWoord(lblAntwoord[i], woord, Woordwijzer::Rust | Woordwijzer::Houd);
        volgWoord(imgAntwoord[i], woord, Woordwijzer::Rust | Woordwijzer::Focus | Woordwijzer::Houd);
    }

    // One front-to-back order, kept as a block.
    // clang-format off
    stack({img02, lblAntwoord[3], lblAntwoord[2], lblAntwoord[1], lblAntwoord[0], lblOplossing2, lblOplossing, lbl1,
           lblMaxScore, lblScore, lbl2, lblTijd3, lblTijd2, lblTijd, imgAntwoord[0], imgAntwoord[1], imgAntwoord[2],
           imgAntwoord[3], imgAfbeelding, imgInstellen, muziekBediening()->imgMuziek, imgHelp,
           muziekBediening()->imgMuziek2, imgSluiten, lblVraag1, imgControle, shp1, lblVraag2, img01, Line2, Line1});
    // clang-format on
    stapelPanelenBoven();
}

// Runs at the end of the base's VerbergVraag. Emptying lblOplossing takes away the previous
// answer, and the capsules lose their green or red.
void frmKwekelo1::verbergEigenVraag()
{
    imgAfbeelding->hide();
    lblOplossing->setCaption(QString());
    for (int i = 0; i < 4; ++i) {
        lblAntwoord[i]->hide();
        lblAntwoord[i]->setEnabled(false);
        lblAntwoord[i]->setCursor(curHand);
        imgAntwoord[i]->setPicture(imgStart);
    }
}

// Runs before the new question is read, so the captions are filled later by vulVraag. The capsules
// are reset here too, because "Volgende" goes to the next question without passing
// verbergEigenVraag.
void frmKwekelo1::toonEigenVraag()
{
    imgAfbeelding->show();
    for (int i = 0; i < 4; ++i) {
        lblAntwoord[i]->show();
        lblAntwoord[i]->setEnabled(true);
        imgAntwoord[i]->setPicture(imgStart);
    }
    // Without this, the button of the previous question could be marked.
    txtKnop.clear();
}

// The base calls this after the line has passed its checks; at() needs each index to lie within
// velden.
void frmKwekelo1::vulVraag(const QStringList& velden)
{
    constexpr const Vraagvelden& v = vraagvelden(Vraagsoort::Plaatje);
    lblOplossing->setCaption(velden.at(v.antwoord));
    for (int i = 0; i < 4; ++i)
        lblAntwoord[i]->setCaption(velden.at(v.keuze(i)));
}

// This question has one picture, number 0. Another number gets an empty list, so no size is asked
// for and nothing is drawn.
QList<ImageControl*> frmKwekelo1::plaatjeVakken(const QStringList&, int i) const
{
    if (i == 0)
        return {imgAfbeelding};
    return {};
}

void frmKwekelo1::lblAntwoord_Click(int index)
{
    imgAntwoord_Click(index);
}

// Keeps the word for isJuist and the number for markeerKnop: a click on the third button stores
// its caption and "2".
void frmKwekelo1::neemAntwoord(int index)
{
    txtOplossing = lblAntwoord[index]->caption();
    txtKnop = QString::number(index);
}

// Compares words, not button numbers: if two buttons carried the same right word, either would
// count as right.
bool frmKwekelo1::isJuist() const
{
    return txtOplossing == lblOplossing->caption();
}

// An empty txtKnop fails in toInt, and a number outside 0 to 3 is refused, so in those cases no
// capsule changes. "2" colours the third one.
void frmKwekelo1::markeerKnop(bool juist)
{
    bool ok = false;
    const int knop = txtKnop.toInt(&ok);
    if (ok && knop >= 0 && knop < 4)
        imgAntwoord[knop]->setPicture(juist ? imgJuist : imgFout2);
}

QString frmKwekelo1::juistWoord() const
{
    return lblOplossing->caption();
}

// A closed gate alone does not prove that the question was judged; the right word must also be on
// show. In other cases the four captions are returned in button order, which gives nothing away.
QStringList frmKwekelo1::voorleesWoorden() const
{
    // After the judging the right word; before it the four on the buttons.
    if (!reeks().MagAntwoorden() && !lblOplossing->isHidden())
        return {juistWoord()};
    QStringList woorden;
    for (const Label* label : lblAntwoord)
        woorden << label->caption();
    return woorden;
}
