#pragma once

#include <algorithm>

#include "toolkit/Layout.h"

// The places and fonts both exercise screens share (frmOefening walks
// them); each screen holds its own places in its file (frmOefening::Indeling
// and the rows of its own controls). The content builder reads
// this header too: the landscapes behind the exercise screens keep quiet
// areas round "Starten" and round the icon bar.
namespace OefeningIndeling {

inline constexpr DesignFont kKnop{Face::Arial, 18};
inline constexpr DesignFont kVraag{Face::Arial, 18, true};
inline constexpr DesignFont kTekst{Face::Arial, 15.75, true};
inline constexpr DesignFont kPaneel{Face::Arial, 14.25};
inline constexpr DesignFont kScore{Face::Arial, 27.75, true};
inline constexpr DesignFont kOp{Face::Arial, 24, true};

// clang-format off
inline constexpr LayoutRow kGedeeld[] = {
    {"Line1",         {0, 8385, 12000, 30}},
    {"Line2",         {11985, 0, 30, 8415}},
    {"shp1",          {120, 7440, 3735, 855}},
    {"imgHelp",       {1680, 7560, kIconTwips, kIconTwips}},
    {"imgInstellen",  {2400, 7560, kIconTwips, kIconTwips}},
    {"imgSluiten",    {3120, 7560, kIconTwips, kIconTwips}},
    {"lblTijd",       {2160, 6840, 495, 495}, {Face::Arial, 21.75, true}},
    {"lblTijd2",      {2760, 6960, 2415, 495}, kTekst},
    {"lblTijd3",      {240, 6960, 1935, 495}, kTekst},
    {"cmdStarten",    {3960, 840, 1815, 735}, kKnop},
    {"fraInstellen3", {240, 5040, 3615, 855}, kPaneel},
    // Taller than the design's 255 twips, which cut off the lower part of the
    // caption, and centred on the same line; it stays clear of the frame.
    {"chkGeluid",     {240, 435, 2535, 345}, kTekst},
    {"fraInstellen",  {240, 5880, 3615, 1455}, kPaneel},
    {"chkTijd",       {120, 360, 2415, 420}, kTekst},
    {"cmdInstellen",  {1200, 840, 1095, 495}, {Face::Arial, 15.75}},
};

// Made only when there are voices; above "geluiden ?", in the same style and
// at the same pitch as the two panels below it.
inline constexpr LayoutRow kVoorlezen[] = {
    {"fraVoorlezen",  {240, 4200, 3615, 855}, kPaneel},
    {"chkVoorlezen",  {240, 435, 2535, 345}, kTekst},
};
// clang-format on

// A quiet area of the landscapes: a control's rectangle grown by kRustMarge on
// every side and rounded outwards to whole kRustRaster, within the field.
inline constexpr int kRustMarge = 210;  // 14 pixels at 1:1
inline constexpr int kRustRaster = 150; // 10 pixels at 1:1

constexpr int omlaag(int twips)
{
    return (twips >= 0 ? twips / kRustRaster : -((-twips + kRustRaster - 1) / kRustRaster)) * kRustRaster;
}

constexpr int omhoog(int twips)
{
    return -omlaag(-twips);
}

constexpr TwipRect rustVlak(const TwipRect& control)
{
    const int links = std::max(kDesignField.left, omlaag(control.left - kRustMarge));
    const int boven = std::max(kDesignField.top, omlaag(control.top - kRustMarge));
    const int rechts = std::min(kDesignField.right(), omhoog(control.right() + kRustMarge));
    const int onder = std::min(kDesignField.bottom(), omhoog(control.bottom() + kRustMarge));
    return {links, boven, rechts - links, onder - boven};
}

// Round "Starten", and round the icon bar (its panel holds the icons).
inline constexpr TwipRect kRustStarten = rustVlak(layoutRow(kGedeeld, "cmdStarten").twips);
inline constexpr TwipRect kRustIconen = rustVlak(layoutRow(kGedeeld, "shp1").twips);

} // namespace OefeningIndeling
