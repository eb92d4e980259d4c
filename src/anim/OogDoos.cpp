/*
 * Paints one solid colour and lays a picture over it, sized by the scale of the screen the box
 * stands on; storing a new picture only schedules the repaint.
 */
#include "anim/OogDoos.h"

#include <QPainter>

#include "toolkit/Screen.h"

OogDoos::OogDoos(QWidget* parent, const QString& name) : QWidget(parent)
{
    setObjectName(name);
    setEnabled(false);
    // Clicks on the eyes reach what lies under them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OogDoos::setBackgroundPicture(const QPixmap& picture)
{
    achtergrond_ = picture;
    update();
}

void OogDoos::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xFF, 0x00, 0x00));
    if (!achtergrond_.isNull()) {
        const Screen* screen = Screen::of(this);
        const double scale = screen ? screen->scale() : 1.0;
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // A 200 by 100 picture at scale 1.5 covers 300 by 150; what passes the widget's edge is
        // clipped.
        painter.drawPixmap(QRectF(QPointF(0, 0), QSizeF(achtergrond_.size()) * scale), achtergrond_,
                           QRectF(achtergrond_.rect()));
    }
}
