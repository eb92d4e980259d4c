#include "lesmaker/PlaatjeVak.h"

#include <QPainter>

#include "lesmaker/PlaatjePassen.h"

PlaatjeVak::PlaatjeVak(QWidget* parent) : QLabel(parent)
{
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    setStyleSheet(QStringLiteral("background: #e8f0e0; border: 1px solid #b0b0b0;"));
}

void PlaatjeVak::zetPlaatje(const QPixmap& plaatje)
{
    plaatje_ = plaatje;
    update();
}

QSize PlaatjeVak::sizeHint() const
{
    return PlaatjePassen::kVak / 2;
}

QSize PlaatjeVak::minimumSizeHint() const
{
    return PlaatjePassen::kVak / 5;
}

void PlaatjeVak::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (plaatje_.isNull())
        return;
    const QRect vak = contentsRect().adjusted(1, 1, -1, -1);
    QSize maat = plaatje_.size();
    maat.scale(vak.size(), Qt::KeepAspectRatio);
    QRect doel(QPoint(), maat);
    doel.moveCenter(vak.center());
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(doel, plaatje_);
}
