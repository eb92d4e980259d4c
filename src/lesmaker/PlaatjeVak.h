#pragma once

#include <QLabel>
#include <QPixmap>
#include <QRect>

// The chosen word's picture, fitted to the room the window has: at most half
// the quiz's picture box, at least a fifth, so that the whole window still
// fits a small screen (1024 x 600). Dragging over it marks the piece of the
// picture to keep (uitsnede).
class PlaatjeVak final : public QLabel {
    Q_OBJECT

public:
    explicit PlaatjeVak(QWidget* parent = nullptr);

    void zetPlaatje(const QPixmap& plaatje);
    const QPixmap& plaatje() const { return plaatje_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    // The piece dragged over, in the picture's own pixels.
    void uitsnede(const QRect& stuk);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect doel() const; // where the picture is drawn
    QPixmap plaatje_;
    QPoint begin_;
    QRect slepen_; // the piece being dragged over, in the widget; null when none
};
