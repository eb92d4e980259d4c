#pragma once

#include <iterator>

// The kinds of question file, and what each field of their lines holds. The
// exercise table gives each question file its kind; the check, the lesson
// maker and the screens find a line's fields here, never by number. Only the
// standard library: the content build reads kVraagvelden too, for the voices
// of the word fields (content/CMakeLists.txt), so each row stays on one line
// in the form {Vraagsoort::Naam, "letters", ...}.
enum class Vraagsoort {
    Plaatje, // name the picture: which word belongs to it
    Woord,   // find the picture: which picture belongs to the word
};

// What a field holds.
enum class Veld : char {
    Plaatje = 'P', // a picture's path under the content folder: "\Beeld\wortel.gif"
    Woord = 'W',   // a word, with a voice of its own
    Nummer = 'N',  // the place of the right choice, 1 to 4
};

struct Vraagvelden {
    Vraagsoort soort;
    const char* velden; // a letter a field, in field order (Veld)
    int vraag;          // the field the child is asked about
    int woord;          // the field naming the word the line is about
    int eersteKeuze;    // the first of the four choices, which follow it
    int antwoord;       // the field naming the right choice: its word (W) or its place (N)

    static constexpr int kKeuzes = 4;

    constexpr int aantal() const
    {
        int n = 0;
        while (velden[n] != '\0')
            ++n;
        return n;
    }
    constexpr Veld veld(int nummer) const { return Veld(velden[nummer]); }
    constexpr int keuze(int i) const { return eersteKeuze + i; }
    // What the choices are: pictures or words.
    constexpr Veld keuzes() const { return veld(eersteKeuze); }
};

// clang-format off
inline constexpr Vraagvelden kVraagvelden[] = {
    {Vraagsoort::Plaatje, "PWWWWW", 0, 1, 2, 1}, // picture, right word, four words
    {Vraagsoort::Woord, "WPPPPN", 0, 0, 1, 5},   // word, four pictures, the right one's number
};
// clang-format on

constexpr const Vraagvelden& vraagvelden(Vraagsoort soort)
{
    return kVraagvelden[int(soort)];
}

static_assert(
    [] {
        for (int s = 0; s < int(std::size(kVraagvelden)); ++s) {
            const Vraagvelden& v = kVraagvelden[s];
            if (int(v.soort) != s || v.keuze(Vraagvelden::kKeuzes - 1) >= v.aantal() || v.antwoord >= v.aantal())
                return false;
            for (int i = 1; i < Vraagvelden::kKeuzes; ++i) {
                if (v.veld(v.keuze(i)) != v.keuzes())
                    return false;
            }
            // The right choice is named by its word among words, or by its place.
            const Veld antwoord = v.veld(v.antwoord);
            if (!(antwoord == Veld::Nummer || (antwoord == Veld::Woord && v.keuzes() == Veld::Woord)))
                return false;
            if (v.veld(v.woord) != Veld::Woord)
                return false;
        }
        return true;
    }(),
    "each kind of question is listed in its own row, with four choices alike and a right answer among them");
