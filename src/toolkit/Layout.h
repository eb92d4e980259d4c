#pragma once

#include <span>
#include <string_view>

// A screen's layout as data: one row per control with its place in twips
// (relative to its parent control) and the font it was designed with. A
// screen makes its controls and then walks its rows once (Screen::layOut), so
// each screen's geometry stands in one table. The header needs nothing but
// the standard library, so the content builder can read the same numbers.

struct TwipRect {
    int left, top, width, height;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
};

// The field a maximised screen is designed on; it is scaled to its window.
inline constexpr TwipRect kDesignField{0, 0, 12000, 8400};

// The side of an icon of a screen's icon bar.
inline constexpr int kIconTwips = 630;

// The typefaces of the design (Palette::arial, Palette::sansSerif); Own
// leaves the control's font alone.
enum class Face { Own, Arial, SansSerif };

struct DesignFont {
    Face face = Face::Own;
    double points = 0;
    bool bold = false;
    bool underline = false;
};

struct LayoutRow {
    const char* name; // the control's object name
    TwipRect twips;
    DesignFont font = {};
};

// The row of control `name`; a name without a row does not compile.
consteval const LayoutRow& layoutRow(std::span<const LayoutRow> rows, std::string_view name)
{
    for (const LayoutRow& row : rows) {
        if (name == row.name)
            return row;
    }
    throw "no layout row of that name";
}
