#pragma once

#include <QColor>
#include <QString>

// The fonts and colours the screens were designed with, named once.
namespace Palette {

constexpr QColor ScreenGrey(0xE0, 0xE0, 0xE0);  // the background of every screen
constexpr QColor PanelYellow(0xFF, 0xFF, 0xC0); // icon bars, tune panel, settings, agreement
constexpr QColor Navy(0x00, 0x00, 0x80);        // questions and captions
constexpr QColor DarkBlue(0x00, 0x00, 0xC0);    // panel captions, the farewell
constexpr QColor Red(0xFF, 0x00, 0x00);
constexpr QColor Blue(0x00, 0x00, 0xFF);
constexpr QColor Green(0x00, 0xFF, 0x00);
constexpr QColor Yellow(0xFF, 0xFF, 0x00);

// Both are drawn in Liberation Sans, which has Arial's metrics (see DesignFonts).
inline QString arial()
{
    return QStringLiteral("Arial");
}
inline QString sansSerif()
{
    return QStringLiteral("MS Sans Serif");
}

} // namespace Palette
