// The layout of every screen, written once as data: each control's name,
// kind, container, rectangle in twips, text, font, colours, alignment and
// state when the screen has just been loaded. tst_indeling holds the live
// screens to these tables at 1:1 and at 2:1.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

namespace Indeling {

enum Wijzer { GeenWijzer, Hand, Pijl };

struct Letter {
    const char* familie = nullptr; // nullptr: not checked
    double punten = 0;
    bool vet = false;
    bool onderstreept = false;
};

struct Rij {
    const char* naam;               // objectName
    const char* soort;              // class of the control
    const char* in;                 // objectName of the container
    QRect twips{};                  // left, top, width, height; empty for timers
    std::optional<QString> tekst{}; // caption, title, or tooltip of an icon
    Letter letter{};
    QColor voor{};                // invalid: not checked
    QColor achter{};              // invalid: not checked; Helder: a clear label
    int uitlijning = 0;           // Qt::AlignLeft, AlignHCenter, AlignRight; 0: not checked
    bool zichtbaar = true;        // the control's own visibility after loading
    bool bruikbaar = true;        // enabled (in its container)
    bool autoGrootte = false;     // sizes itself to its text: only left and top hold
    int interval = 0;             // timers
    std::optional<bool> waarde{}; // check box ticked, option button selected
    const char* tag = nullptr;
    Wijzer wijzer = GeenWijzer;
    std::optional<bool> plaatje{}; // an image holds a picture after loading
};

inline const QColor Helder{Qt::transparent};

inline const QColor Grijs(0xE0, 0xE0, 0xE0);
inline const QColor Rood(0xFF, 0x00, 0x00);
inline const QColor Blauw(0x00, 0x00, 0xFF);
inline const QColor Marine(0x00, 0x00, 0x80);
inline const QColor DonkerRood(0xC0, 0x00, 0x00);
inline const QColor DonkerBlauw(0x00, 0x00, 0xC0);
inline const QColor LichtGeel(0xFF, 0xFF, 0xC0);
inline const QColor Groen(0x00, 0xFF, 0x00);
inline const QColor Geel(0xFF, 0xFF, 0x00);
inline const QColor Cyaan(0x00, 0xFF, 0xFF);
inline const QColor Wit(0xFF, 0xFF, 0xFF);
inline const QColor Zwart(0x00, 0x00, 0x00);
// The system's text and menu-bar colours.
inline const QColor SysteemTekst(0x00, 0x00, 0x00);
inline const QColor SysteemMenubalk(0xF0, 0xF0, 0xF0);

constexpr int Links = Qt::AlignLeft;
constexpr int Midden = Qt::AlignHCenter;
constexpr int Rechts = Qt::AlignRight;

// A window: caption, back colour and, for a fixed window, its size in twips
// and its place.
enum class Soort { Gemaximaliseerd, ZonderTitel, Gereedschap };
struct Venster {
    const char* naam;
    QString titel;
    QColor achter;
    Soort soort = Soort::Gemaximaliseerd;
    QSize twips{};
    std::optional<QPoint> plek{}; // outer top left in twips on the screen; none: centred
};

// Which controls lie in front of which: every control of a layer lies in
// front of every control of the layers after it. Only what the screens
// promise; the order within a layer is free.
struct Stapel {
    const char* scherm;
    const char* in;
    std::vector<std::vector<const char*>> lagen;
};

} // namespace Indeling
