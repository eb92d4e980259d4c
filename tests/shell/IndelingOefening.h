// Both exercise screens with their settings panels, music controls and eyes,
// as the set-up leaves them: the start screen.
#pragma once

#include "Indeling.h"
#include "IndelingMuziek.h"

namespace Indeling {

// Lists the rows of one exercise screen as it stands after loading: n == 1 gives frmKwekelo1, any
// other number frmKwekelo2. First come the controls both screens have, some with a rectangle
// chosen per screen, then the question and answers of the one screen, and last the shared music
// rows. Names, containers and tags are kept as plain pointers to literals, so the rows stay valid
// after the function returns.
inline std::vector<Rij> oefening(int n)
{
    const bool een = n == 1;
    const char* s = een ? "frmKwekelo1" : "frmKwekelo2";
    // Takes the rectangle of screen 1 first and that of screen 2 second. For cmdVolgende, for
    // example, it gives left 3960 and top 2880 on screen 1, and 2040 and 3840 on screen 2.
    auto plek = [een](QRect r1, QRect r2) { return een ? r1 : r2; };
    // The third value makes a font bold; paneel leaves it out and so expects normal weight.
    const Letter vet1575{"Arial", 15.75, true};
    const Letter vet18{"Arial", 18, true};
    const Letter vet2775{"Arial", 27.75, true};
    const Letter paneel{"Arial", 14.25};

    // The fields must be named in the order in which Rij declares them, and a field left out keeps
    // its default: visible, enabled, font and colours not checked. A twip is 1/1440 inch, so at 96
    // dots per inch 15 twips make a pixel: an icon of 630 is 42 pixels wide, and the eye picture
    // of 1455 by 735 is 97 by 49.
    std::vector<Rij> rijen = {
        // The same place on both screens.
        {.naam = "cmdStarten", .soort = "Button", .in = s, .twips = {3960, 840, 1815, 735},
         .tekst = QStringLiteral("Starten"), .letter = {"Arial", 18}, .achter = Groen},
        {.naam = "lblTijd3", .soort = "Label", .in = s, .twips = {240, 6960, 1935, 495},
         .tekst = QStringLiteral("Je hebt nog"), .letter = vet1575, .voor = Marine, .achter = Helder,
         .uitlijning = Links, .zichtbaar = false},
        {.naam = "lblTijd", .soort = "Label", .in = s, .twips = {2160, 6840, 495, 495}, .tekst = QStringLiteral("10"),
         .letter = {"Arial", 21.75, true}, .voor = Rood, .achter = Helder, .uitlijning = Midden, .zichtbaar = false},
        {.naam = "lblTijd2", .soort = "Label", .in = s, .twips = {2760, 6960, 2415, 495},
         .tekst = QStringLiteral("seconden over"), .letter = vet1575, .voor = Marine, .achter = Helder,
         .uitlijning = Links, .zichtbaar = false},
        {.naam = "shp1", .soort = "Shape", .in = s, .twips = {120, 7440, 3735, 855}, .voor = SysteemTekst,
         .achter = LichtGeel},
        {.naam = "imgHelp", .soort = "ImageControl", .in = s, .twips = {1680, 7560, 630, 630},
         .tekst = QStringLiteral("HELP : Uitleg")},
        {.naam = "imgInstellen", .soort = "ImageControl", .in = s, .twips = {2400, 7560, 630, 630},
         .tekst = QStringLiteral("INSTELLINGEN")},
        {.naam = "imgSluiten", .soort = "ImageControl", .in = s, .twips = {3120, 7560, 630, 630},
         .tekst = QStringLiteral("AFSLUITEN")},
        {.naam = "fraInstellen3", .soort = "Frame", .in = s, .twips = {240, 5040, 3615, 855},
         .tekst = QStringLiteral("geluiden ?"), .letter = paneel, .voor = DonkerBlauw, .achter = LichtGeel,
         .zichtbaar = false},
        // 375 twips high, not 255: a box of 255 cuts the lower part of its
        // 15.75 pt caption.
        {.naam = "chkGeluid", .soort = "CheckBox", .in = "fraInstellen3", .twips = {240, 480, 2535, 375},
         .tekst = QStringLiteral("aan / uit"), .letter = vet1575, .voor = Rood, .achter = LichtGeel, .waarde = true},
        {.naam = "fraInstellen", .soort = "Frame", .in = s, .twips = {240, 5880, 3615, 1455},
         .tekst = QStringLiteral("oplossen binnen de tijd ? "), .letter = paneel, .voor = DonkerBlauw,
         .achter = LichtGeel, .zichtbaar = false},
        {.naam = "chkTijd", .soort = "CheckBox", .in = "fraInstellen", .twips = {120, 360, 2415, 420},
         .tekst = QStringLiteral("10 seconden"), .letter = vet1575, .voor = Rood, .achter = LichtGeel, .waarde = true},
        {.naam = "cmdInstellen", .soort = "Button", .in = "fraInstellen", .twips = {1200, 840, 1095, 495},
         .tekst = QStringLiteral("Sluiten"), .letter = {"Arial", 15.75}, .achter = Groen},
        {.naam = "tmrTijd", .soort = "QTimer", .in = s, .zichtbaar = false, .interval = 1000},
        {.naam = "tmrTitel", .soort = "QTimer", .in = s, .interval = 600},
        {.naam = "tmrOgen1", .soort = "QTimer", .in = s, .interval = 100},
        {.naam = "tmrOgen2", .soort = "QTimer", .in = s, .interval = 3000},
        {.naam = "Line2", .soort = "Line", .in = s, .twips = {11985, 0, 30, 8415}, .voor = SysteemMenubalk},
        {.naam = "Line1", .soort = "Line", .in = s, .twips = {0, 8385, 12000, 30}, .voor = Wit},

        // Places that differ between the screens.
        {.naam = "img01", .soort = "ImageControl", .in = s, .twips = plek({0, 0, 12015, 8385}, {0, 0, 12012, 8388})},
        {.naam = "img02", .soort = "ImageControl", .in = s,
         .twips = plek({5760, -120, 6375, 6705}, {5520, -120, 6615, 7185}), .zichtbaar = false},
        {.naam = "cmdVolgende", .soort = "Button", .in = s,
         .twips = plek({3960, 2880, 1815, 735}, {2040, 3840, 1815, 735}), .tekst = QStringLiteral("Volgende"),
         .letter = {"Arial", 18}, .achter = Groen, .zichtbaar = false, .bruikbaar = false},
        {.naam = "lblOplossing2", .soort = "Label", .in = s,
         .twips = plek({7680, 6240, 3495, 495}, {8520, 6600, 3495, 495}),
         .tekst = QStringLiteral("Het juiste antwoord is :"), .letter = vet1575, .voor = Marine, .achter = Helder,
         .uitlijning = Links, .zichtbaar = false},
        {.naam = "imgControle", .soort = "ImageControl", .in = s,
         .twips = plek({7320, 7560, 615, 615}, {5640, 7560, 615, 615}), .zichtbaar = false},
        {.naam = "lbl1", .soort = "Label", .in = s, .twips = plek({8160, 7200, 2295, 375}, {6480, 7200, 2295, 375}),
         .tekst = QStringLiteral("JE SCORE IS"), .letter = vet1575, .voor = Blauw, .achter = Helder,
         .uitlijning = Midden, .zichtbaar = false},
        {.naam = "lblScore", .soort = "Label", .in = s, .twips = plek({8280, 7560, 615, 615}, {6600, 7560, 615, 615}),
         .tekst = QStringLiteral("0"), .letter = vet2775, .voor = Blauw, .achter = Helder, .uitlijning = Rechts,
         .zichtbaar = false},
        {.naam = "lbl2", .soort = "Label", .in = s, .twips = plek({8880, 7560, 975, 615}, {7200, 7560, 975, 615}),
         .tekst = QStringLiteral("op"), .letter = {"Arial", 24, true}, .voor = Rood, .achter = Helder,
         .uitlijning = Midden, .zichtbaar = false},
        {.naam = "lblMaxScore", .soort = "Label", .in = s,
         .twips = plek({9840, 7560, 735, 615}, {8160, 7560, 735, 615}), .tekst = QStringLiteral("0"),
         .letter = vet2775, .voor = Blauw, .achter = Helder, .uitlijning = Links, .zichtbaar = false},

        // The eyes: a borderless panel holding the eye box, the lids and the pupils.
        {.naam = "fraOgen", .soort = "Frame", .in = s, .twips = plek({4200, 3960, 1455, 735}, {5880, 120, 1212, 612}),
         .tekst = QString(), .achter = Grijs, .zichtbaar = false},
        // Takes no mouse input.
        {.naam = "Picture1", .soort = "OogDoos", .in = "fraOgen",
         .twips = plek({0, 0, 1455, 735}, {0, 0, 1212, 612}), .bruikbaar = false},
        {.naam = "imgOgen", .soort = "ImageControl", .in = "Picture1", .twips = {0, 0, 1455, 735}},
        {.naam = "Pupil(0)", .soort = "ImageControl", .in = "Picture1", .twips = {120, 240, 375, 375}},
        {.naam = "Pupil(1)", .soort = "ImageControl", .in = "Picture1", .twips = {840, 240, 375, 375}},
    };

    // Screen 1 shows one picture and four words to choose from, screen 2 one word and four
    // pictures. Every row in both branches starts hidden. Names such as lblVraag1 occur in both,
    // with their own text and size, which is why they are not among the shared rows.
    if (een) {
        // Two columns (left 240 and 3480) by two rows (top 5040 and 6000), numbered from left to
        // right and then down. The other arrays use the same index.
        const QRect knop[4] = {{240, 5040, 3015, 765}, {3480, 5040, 3015, 765}, {240, 6000, 3015, 765},
                               {3480, 6000, 3015, 765}};
        // Each word starts 360 twips right of and 120 below the corner of its button: 240 + 360 =
        // 600 and 5040 + 120 = 5160. If a button moves, its word must move with it.
        const QRect woord[4] = {{600, 5160, 2235, 435}, {3840, 5160, 2235, 435}, {600, 6120, 2235, 435},
                                {3840, 6120, 2235, 435}};
        // Spelled out instead of built from i, because Rij stores only the pointer; a name put
        // together in the loop would be gone before the rows are read.
        static const char* knopNaam[4] = {"imgAntwoord(0)", "imgAntwoord(1)", "imgAntwoord(2)", "imgAntwoord(3)"};
        static const char* woordNaam[4] = {"lblAntwoord(0)", "lblAntwoord(1)", "lblAntwoord(2)", "lblAntwoord(3)"};
        // With autoGrootte only left and top must hold. The width of 3750 depends on the font and
        // is not a demand.
        rijen.push_back({.naam = "lblVraag1", .soort = "Label", .in = s, .twips = {240, 120, 3750, 435},
                         .tekst = QStringLiteral("Welke groente is dit ?"), .letter = vet18, .voor = Marine,
                         .achter = Helder, .uitlijning = Links, .zichtbaar = false, .autoGrootte = true});
        rijen.push_back({.naam = "imgAfbeelding", .soort = "ImageControl", .in = s, .twips = {240, 600, 3735, 3585},
                         .zichtbaar = false});
        rijen.push_back({.naam = "lblVraag2", .soort = "Label", .in = s, .twips = {240, 4440, 3870, 435},
                         .tekst = QStringLiteral("Klik op de juiste knop."), .letter = vet18, .voor = Marine,
                         .achter = Helder, .uitlijning = Links, .zichtbaar = false, .autoGrootte = true});
        // Picture and word lie on top of each other, so both rows expect the same state and the
        // same hand pointer: the mouse may be over either one.
        for (int i = 0; i < 4; ++i) {
            rijen.push_back({.naam = knopNaam[i], .soort = "ImageControl", .in = s, .twips = knop[i],
                             .zichtbaar = false, .bruikbaar = false, .wijzer = Hand});
            // tekst holds an empty string here, which is an expectation of its own: the label has
            // no word yet. The picture row above leaves tekst out altogether.
            rijen.push_back({.naam = woordNaam[i], .soort = "Label", .in = s, .twips = woord[i],
                             .tekst = QString(), .letter = vet18, .voor = Marine, .achter = Helder,
                             .uitlijning = Midden, .zichtbaar = false, .bruikbaar = false, .wijzer = Hand});
        }
        // The set-up empties it.
        rijen.push_back({.naam = "lblOplossing", .soort = "Label", .in = s, .twips = {8400, 6720, 1920, 360},
                         .tekst = QString(), .letter = vet1575, .voor = DonkerRood, .achter = Helder,
                         .uitlijning = Midden, .zichtbaar = false, .autoGrootte = true});
    } else {
        // The same numbering as on screen 1, with larger cells: between the columns 3000 - (240 +
        // 2655) = 105 twips remain, between the rows 4200 - (1560 + 2565) = 75.
        const QRect plaatje[4] = {{240, 1560, 2655, 2565}, {3000, 1560, 2655, 2565}, {240, 4200, 2655, 2565},
                                  {3000, 4200, 2655, 2565}};
        static const char* naam[4] = {"imgAntwoord(0)", "imgAntwoord(1)", "imgAntwoord(2)", "imgAntwoord(3)"};
        // The tags count from 1 while the names count from 0: imgAntwoord(0) carries "1".
        static const char* tag[4] = {"1", "2", "3", "4"};
        rijen.push_back({.naam = "lblVraag1", .soort = "Label", .in = s, .twips = {240, 120, 4530, 435},
                         .tekst = QStringLiteral("Welke afbeelding hoort bij"), .letter = vet18, .voor = Marine,
                         .achter = Helder, .uitlijning = Links, .zichtbaar = false, .autoGrootte = true});
        // The word that the question asks about, still empty after loading. It expects the arrow,
        // unlike the pictures with their hand, and without autoGrootte its width and height must
        // hold too.
        rijen.push_back({.naam = "lblAntwoord", .soort = "Label", .in = s, .twips = {1200, 600, 2235, 435},
                         .tekst = QString(), .letter = vet18, .voor = DonkerRood, .achter = Helder,
                         .uitlijning = Midden, .zichtbaar = false, .wijzer = Pijl});
        // Fits between the word, which ends at 600 + 435 = 1035, and the first pictures at 1560;
        // its own lower edge is at 1080 + 435 = 1515.
        rijen.push_back({.naam = "lblVraag2", .soort = "Label", .in = s, .twips = {240, 1080, 4815, 435},
                         .tekst = QStringLiteral("Klik op de juiste afbeelding."), .letter = vet18, .voor = Marine,
                         .achter = Helder, .uitlijning = Links, .zichtbaar = false, .autoGrootte = true});
        for (int i = 0; i < 4; ++i) {
            // One row per answer is enough here, since the picture itself is the answer and no
            // label lies over it.
            rijen.push_back({.naam = naam[i], .soort = "ImageControl", .in = s, .twips = plaatje[i],
                             .zichtbaar = false, .bruikbaar = false, .tag = tag[i], .wijzer = Hand});
        }
        // Takes the place that the label lblOplossing has on screen 1: the answer is a picture
        // here, 1200 twips right of the left edge of lblOplossing2.
        rijen.push_back({.naam = "imgOplossing", .soort = "ImageControl", .in = s, .twips = {9720, 7080, 1095, 1125},
                         .zichtbaar = false});
    }

    // false asks for the exercise places. The two music icons then start at 240 and 960 and
    // continue in steps of 720 with imgHelp at 1680, imgInstellen at 2400 and imgSluiten at 3120,
    // one row of five on the panel shp1.
    for (const Rij& r : muziek(false, s))
        rijen.push_back(r);
    return rijen;
}

} // namespace Indeling
