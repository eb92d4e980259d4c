#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include "toolkit/Twips.h"

// A drawing box with a sunken two-pixel border. What is drawn on it is kept
// in an image of its inner area and repainted from there. Drawing uses the
// box's own units: pixels, or twips (15 to a pixel).
class Tekenvak : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRand = 2;

    Tekenvak(QWidget* parent, const QString& name, const QColor& backColor);

    // The retained image, sized to the inner area.
    QImage& beeld();

    // Units per pixel: 1 for a pixel scale, 15 for twips.
    void setEenheid(double eenheidPerPixel) { eenheid_ = eenheidPerPixel; }
    double eenheid() const { return eenheid_; }
    double binnenBreedte() const { return binnenMaat().width() * eenheid_; }
    double binnenHoogte() const { return binnenMaat().height() * eenheid_; }
    QSize binnenMaat() const;

    // Setting the back colour clears the box to it.
    void setBackColor(const QColor& colour);
    void setForeColor(const QColor& colour) { foreColor_ = colour; }
    QColor foreColor() const { return foreColor_; }

    // A plain copy of a block of pixels from the source's top left corner to
    // this box's top left corner.
    void kopieerVan(Tekenvak& bron, QSize blok);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage beeld_;
    QColor backColor_;
    QColor foreColor_{0x00, 0x00, 0x00};
    double eenheid_ = kTwipsPerPixel;
};
