/*
 * Puts the whole application on Qt's Fusion style and has Liberation Sans stand in where either of
 * two font families is missing.
 */
#include "toolkit/Stijl.h"

#include "toolkit/Palette.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

void zetStijl()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont::insertSubstitution(Palette::sansSerif(), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(Palette::arial(), QStringLiteral("Liberation Sans"));
}
