// The splash, the menu, the info screen, the farewell screen and the help
// window.
#pragma once

#include "Indeling.h"
#include "IndelingMuziek.h"

namespace Indeling {

// Sets down the layout of the windows as plain tables: rows for controls, a list of windows and a
// list of stacking orders. Only names tie them together: .in in a control row gives a window or
// another control, as FrameIntro does on the splash, and stapels repeats names from the control
// rows. A control renamed in one table therefore has to be renamed in the others that mention it.
// The functions share no state and build new vectors on each call, so their order of calling is
// free. Control rectangles are left, top, width and height in twips, 15 to a pixel.
inline std::vector<Rij> intro()
{
    // The two halves of the title share this font, so they change together. In the rows below, the
    // designators have to follow the order in which Rij declares its fields, or the table does not
    // compile. A field that is left out keeps the default Rij gives it.
    const Letter titel{"Arial", 32.25, true};
    return {
        {.naam = "FrameIntro", .soort = "Frame", .in = "frmIntro", .twips = {240, 120, 6720, 5010},
         .tekst = QString(), .achter = Grijs},
        {.naam = "Timer1", .soort = "QTimer", .in = "frmIntro", .interval = 3000},
        {.naam = "imgVelorix", .soort = "ImageControl", .in = "FrameIntro", .twips = {120, 240, 3255, 2175}},
        {.naam = "Label1", .soort = "Label", .in = "FrameIntro", .twips = {4200, 240, 1770, 765},
         .tekst = QStringLiteral("Kwe"), .letter = titel, .voor = Rood, .achter = Helder, .uitlijning = Midden,
         .autoGrootte = true},
        {.naam = "Label2", .soort = "Label", .in = "FrameIntro", .twips = {3600, 960, 2850, 765},
         .tekst = QStringLiteral("kelo"), .letter = titel, .voor = Rood, .achter = Helder, .uitlijning = Midden,
         .autoGrootte = true},
        {.naam = "lblVersion", .soort = "Label", .in = "FrameIntro", .twips = {4560, 2160, 1125, 285},
         .tekst = QStringLiteral("Versie 1.0"), .letter = {"Arial", 12, true}, .voor = Blauw, .achter = Helder,
         .uitlijning = Midden, .autoGrootte = true},
        {.naam = "lblIntro3", .soort = "Label", .in = "FrameIntro", .twips = {840, 3480, 5055, 615},
         .tekst = QStringLiteral("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO VELORIX\" VOOR MEER UITLEG."),
         .letter = {"Arial", 9.75, true}, .voor = Blauw, .achter = Grijs, .uitlijning = Midden},
        {.naam = "lblDank", .soort = "Label", .in = "FrameIntro", .twips = {1320, 4200, 4215, 375},
         .tekst = QStringLiteral("Met dank aan : All Internet Community - ..."), .letter = {"Arial", 9.75, true},
         .voor = Rood, .achter = Grijs, .uitlijning = Links},
    };
}

// Joins the rows written out here with those muziek gives for the same window. The written rows
// run in the order of their names in the frmMenu entry of stapels, topmost first; tmrTitel is
// absent there because a timer is not drawn.
inline std::vector<Rij> menu()
{
    // Some rectangles below overlap on purpose of the stacking order, so move them with care. The
    // buttons end at 1920 + 855 = 2775 while img02 starts at 2760, one pixel higher. img01 reaches
    // 5400 + 7200 = 12600, past Line2 at 11985 to 12015. shp1 spans 240 to 3255 and 7440 to 8295,
    // a plate around imgInfo and imgSluiten with 7 or 8 pixels to spare, so it has to move along
    // with them.
    const Letter knop{"Arial", 21.75};
    std::vector<Rij> rijen = {
        {.naam = "cmdOefening2", .soort = "Button", .in = "frmMenu", .twips = {2760, 1920, 2295, 855},
         .tekst = QStringLiteral("oefening 2"), .letter = knop, .achter = Groen},
        {.naam = "cmdOefening1", .soort = "Button", .in = "frmMenu", .twips = {240, 1920, 2295, 855},
         .tekst = QStringLiteral("oefening 1"), .letter = knop, .achter = Geel},
        {.naam = "tmrTitel", .soort = "QTimer", .in = "frmMenu", .interval = 600},
        {.naam = "img02", .soort = "ImageControl", .in = "frmMenu", .twips = {0, 2760, 5400, 4575}},
        {.naam = "img01", .soort = "ImageControl", .in = "frmMenu", .twips = {5400, 120, 7200, 8055}},
        {.naam = "Label11", .soort = "Label", .in = "frmMenu", .twips = {240, 840, 4245, 1035},
         .tekst = QStringLiteral("Kies een oefening door op een knop te klikken :"), .letter = {"Arial", 18, true},
         .voor = DonkerRood, .achter = Helder, .uitlijning = Links},
        {.naam = "imgSluiten", .soort = "ImageControl", .in = "frmMenu", .twips = {2520, 7560, 630, 630},
         .tekst = QStringLiteral("AFSLUITEN")},
        {.naam = "imgInfo", .soort = "ImageControl", .in = "frmMenu", .twips = {360, 7560, 630, 630},
         .tekst = QStringLiteral("Over VELORIX")},
        {.naam = "shp1", .soort = "Shape", .in = "frmMenu", .twips = {240, 7440, 3015, 855}, .voor = SysteemTekst,
         .achter = LichtGeel},
        {.naam = "lblVraag2", .soort = "Label", .in = "frmMenu", .twips = {240, 240, 3585, 435},
         .tekst = QStringLiteral("Ken je de groenten ?"), .letter = {"Arial", 18, true}, .voor = Marine,
         .achter = Helder, .uitlijning = Links, .autoGrootte = true},
        // The lines are 2 pixels (30 twips) wide, centred on their path; they
        // meet at the outer corner.
        {.naam = "Line2", .soort = "Line", .in = "frmMenu", .twips = {11985, 0, 30, 8415}, .voor = SysteemMenubalk},
        {.naam = "Line1", .soort = "Line", .in = "frmMenu", .twips = {0, 8385, 12000, 30}, .voor = Wit},
    };
    // A braced list cannot take in another vector, so these rows are copied in one by one. They
    // come after the window's own rows and keep the order muziek gives them.
    for (const Rij& r : muziek(true, "frmMenu"))
        rijen.push_back(r);
    return rijen;
}

// The expected addresses follow the build: both macros have to expand to string literals, because
// QStringLiteral accepts nothing else. The ampersand in the button text belongs to the expected
// string; in Qt it marks the next letter as the shortcut key.
inline std::vector<Rij> gebruik()
{
    // Captions and addresses share this font and stand in pairs with the same top: lblEmail with
    // lblMail at 240, lblWebsite with lblURL at 1680. Only the addresses get the hand; the
    // captions ask for the arrow explicitly.
    const Letter adres{"Arial", 12, true};
    return {
        // Read-only, with a vertical scroll bar; "the default font" of a text box.
        {.naam = "Text2", .soort = "QPlainTextEdit", .in = "frmGebruik", .twips = {360, 3360, 11535, 3735},
         .letter = {"MS Sans Serif", 8.25}, .achter = LichtGeel},
        {.naam = "cmdSluit", .soort = "Button", .in = "frmGebruik", .twips = {4680, 7440, 3375, 615},
         .tekst = QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"), .letter = {"Arial", 9.75, true}},
        // wbVELORIX and curHand are no controls here: the addresses go to the
        // system directly, and the hand is a picture the labels use.
        {.naam = "imgVelorix", .soort = "ImageControl", .in = "frmGebruik", .twips = {360, 240, 3240, 2220}},
        // The two addresses are build settings and may be longer than their
        // box: they size themselves to their text.
        {.naam = "lblMail", .soort = "Label", .in = "frmGebruik", .twips = {5760, 240, 3255, 375},
         .tekst = QStringLiteral(KWEKELO_MAIL), .letter = adres, .voor = Blauw, .achter = Helder,
         .uitlijning = Links, .autoGrootte = true, .wijzer = Hand},
        {.naam = "lblURL", .soort = "Label", .in = "frmGebruik", .twips = {5760, 1680, 2655, 375},
         .tekst = QStringLiteral(KWEKELO_WEBSITE), .letter = adres, .voor = Blauw, .achter = Helder,
         .uitlijning = Links, .autoGrootte = true, .wijzer = Hand},
        {.naam = "lblWebsite", .soort = "Label", .in = "frmGebruik", .twips = {3840, 1680, 1455, 375},
         .tekst = QStringLiteral("Website : "), .letter = adres, .voor = Blauw, .achter = Helder,
         .uitlijning = Links, .wijzer = Pijl},
        {.naam = "lblEmail", .soort = "Label", .in = "frmGebruik", .twips = {3840, 240, 1095, 375},
         .tekst = QStringLiteral("E-mail : "), .letter = adres, .voor = Blauw, .achter = Helder,
         .uitlijning = Links, .wijzer = Pijl},
        {.naam = "lblGebruik", .soort = "Label", .in = "frmGebruik", .twips = {360, 2760, 4455, 495},
         .tekst = QStringLiteral("GEBRUIKSOVEREENKOMST"), .letter = {"Arial", 14.25, true, true}, .voor = Rood,
         .achter = Helder, .uitlijning = Links},
    };
}

// The text of Label1 holds no line breaks, only runs of spaces. Its four lines come from wrapping,
// so the width, the font and the number of spaces together decide where they break. The height of
// 1455 + 120 = 1575 twips is 105 pixels, about 26 for a line.
inline std::vector<Rij> einde()
{
    // Label2 and lblNaam read as one line and so share this font and the top of 5760. Label2 ends
    // at 3960 + 1815 = 5775, which leaves 105 twips, 7 pixels, before the name.
    const Letter groot{"Arial", 20.25, true};
    return {
        {.naam = "Timer1", .soort = "QTimer", .in = "frmEinde", .interval = 3500},
        {.naam = "lblNaam", .soort = "Label", .in = "frmEinde", .twips = {5880, 5760, 1590, 480},
         .tekst = QStringLiteral("Tom"), .letter = groot, .voor = DonkerRood, .achter = Helder,
         .uitlijning = Midden, .autoGrootte = true},
        {.naam = "imgEinde", .soort = "ImageControl", .in = "frmEinde", .twips = {3240, 120, 5655, 5535}},
        // 120 twips taller than designed, so its four lines fit.
        {.naam = "Label1", .soort = "Label", .in = "frmEinde", .twips = {3960, 6360, 4815, 1455 + 120},
         .tekst = QStringLiteral("Vond je het de moeite waard ?                  Fijn zo !                "
                                 "Bedankt voor je moeite en ...          tot een volgende keer !"),
         .letter = {"Arial", 15.75, true}, .voor = DonkerBlauw, .achter = Helder, .uitlijning = Links},
        {.naam = "Label2", .soort = "Label", .in = "frmEinde", .twips = {3960, 5760, 1815, 495},
         .tekst = QStringLiteral("Bedankt,"), .letter = groot, .voor = DonkerBlauw, .achter = Helder,
         .uitlijning = Links},
    };
}

// The three drawing boxes have the same rectangle, and only picEinde starts out visible. A change
// of size has to be made in all three, or they no longer cover the same area.
inline std::vector<Rij> help()
{
    // The boxes fill the full 8415 width that vensters gives frmHelp. Below them 4920 - 4215 = 705
    // twips remain for the button, which runs from 4320 to 4815 and so keeps 105 twips free above
    // and below. It starts hidden, but its place is fixed all the same.
    return {
        {.naam = "picEinde", .soort = "Tekenvak", .in = "frmHelp", .twips = {0, 0, 8415, 4215}, .achter = Zwart},
        {.naam = "picBuffer", .soort = "Tekenvak", .in = "frmHelp", .twips = {0, 0, 8415, 4215},
         .letter = {"Arial", 12, true}, .voor = Wit, .achter = Zwart, .zichtbaar = false},
        // Its back colour #C0C0C0 lies under the gradient the set-up paints.
        {.naam = "picBackBuffer", .soort = "Tekenvak", .in = "frmHelp", .twips = {0, 0, 8415, 4215},
         .zichtbaar = false},
        {.naam = "cmdEinde", .soort = "Button", .in = "frmHelp", .twips = {3720, 4320, 1215, 495},
         .tekst = QStringLiteral("Sluiten"), .letter = {"Arial", 15.75}, .achter = Cyaan, .zichtbaar = false},
        {.naam = "tmrVeld", .soort = "QTimer", .in = "frmHelp", .interval = 100},
    };
}

// The rows are positional, so the order of the values matters, and values left off at the end take
// the defaults of Venster. Titles include their leading spaces and are not unique: frmMenu and
// frmEinde have the same one, so look a window up by its name.
inline std::vector<Venster> vensters()
{
    return {
        // No title bar, centred on the screen.
        {"frmIntro", QString(), Grijs, Soort::ZonderTitel, {7245, 5325}},
        {"frmMenu", QStringLiteral("  KWEKELO"), Grijs},
        {"frmGebruik", QStringLiteral("   VELORIX - Uw partner in educatieve software"), Grijs},
        {"frmEinde", QStringLiteral("  KWEKELO"), Grijs},
        // 8415 x 4920 is the inner size.
        {"frmHelp", QStringLiteral("   UITLEG  BIJ  KWEKELO"), Grijs, Soort::Gereedschap, {8415, 4920},
         QPoint(3000, 2400)},
        {"frmKwekelo1", QStringLiteral("  KWEKELO  1"), Grijs},
        {"frmKwekelo2", QStringLiteral("  KWEKELO  2"), Grijs},
    };
}

// An entry gives a window, the parent whose children are ordered, and the levels from top to
// bottom. Names within one pair of inner braces share a level. Picture1 needs entries of its own
// because Qt stacks a widget only among the children of the same parent.
inline std::vector<Stapel> stapels()
{
    // Read the menu entry as an example: img01 comes before Line2, so the picture covers the line
    // where they overlap, and shp1 comes after imgInfo and imgSluiten, so the plate stays behind
    // them. The exercises differ in their answers: the first lists lblAntwoord(3) down to
    // lblAntwoord(0), the second a single lblAntwoord. An index in brackets is part of the name.
    return {
        // Nothing covers the tune panel.
        {"frmMenu", "frmMenu",
         {{"fraMuziek"}, {"cmdOefening2"}, {"cmdOefening1"}, {"img02"}, {"img01"}, {"Label11"}, {"imgSluiten"},
          {"imgInfo"}, {"imgMuziek2"}, {"imgMuziek"}, {"shp1"}, {"lblVraag2"}, {"Line2"}, {"Line1"}}},
        // Buttons and panels above all pictures, labels, shapes and lines; the
        // settings panels and "Volgende" above the tune panel.
        {"frmKwekelo1", "frmKwekelo1",
         {{"fraInstellen3", "fraInstellen", "cmdVolgende"},
          {"fraMuziek", "cmdStarten", "fraOgen"},
          {"img02"}, {"lblAntwoord(3)"}, {"lblAntwoord(2)"}, {"lblAntwoord(1)"}, {"lblAntwoord(0)"},
          {"lblOplossing2"}, {"lblOplossing"}, {"lbl1"}, {"lblMaxScore"}, {"lblScore"}, {"lbl2"}, {"lblTijd3"},
          {"lblTijd2"}, {"lblTijd"}, {"imgAntwoord(0)"}, {"imgAntwoord(1)"}, {"imgAntwoord(2)"}, {"imgAntwoord(3)"},
          {"imgAfbeelding"}, {"imgInstellen"}, {"imgMuziek"}, {"imgHelp"}, {"imgMuziek2"}, {"imgSluiten"},
          {"lblVraag1"}, {"imgControle"}, {"shp1"}, {"lblVraag2"}, {"img01"}, {"Line2"}, {"Line1"}}},
        {"frmKwekelo2", "frmKwekelo2",
         {{"fraInstellen3", "fraInstellen", "cmdVolgende"},
          {"fraMuziek", "cmdStarten", "fraOgen"},
          {"imgOplossing"}, {"img02"}, {"lblAntwoord"}, {"lblOplossing2"}, {"lbl1"}, {"lblMaxScore"}, {"lblScore"},
          {"lbl2"}, {"lblTijd3"}, {"lblTijd2"}, {"lblTijd"}, {"imgAntwoord(0)"}, {"imgAntwoord(1)"},
          {"imgAntwoord(2)"}, {"imgAntwoord(3)"}, {"imgInstellen"}, {"imgMuziek"}, {"imgHelp"}, {"imgMuziek2"},
          {"imgSluiten"}, {"lblVraag1"}, {"imgControle"}, {"shp1"}, {"lblVraag2"}, {"img01"}, {"Line2"}, {"Line1"}}},
        // The pupils lie over the lids, so a closing lid never hides them.
        {"frmKwekelo1", "Picture1", {{"Pupil(1)"}, {"Pupil(0)"}, {"imgOgen"}}},
        {"frmKwekelo2", "Picture1", {{"Pupil(1)"}, {"Pupil(0)"}, {"imgOgen"}}},
    };
}

} // namespace Indeling
