#pragma once

#include <QLabel>
#include <QPixmap>

// The chosen word's picture, fitted to the room the window has: at most half
// the quiz's picture box, at least a fifth, so that the whole window still
// fits a small screen (1024 x 600).
class PlaatjeVak final : public QLabel {
public:
    explicit PlaatjeVak(QWidget* parent = nullptr);

    void zetPlaatje(const QPixmap& plaatje);
    const QPixmap& plaatje() const { return plaatje_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap plaatje_;
};
