/*
 * Fills the widget before outlining it, so the border stays visible.
 */
#include "toolkit/Shape.h"

#include <QPainter>

Shape::Shape(QWidget* parent, const QString& name, const QColor& fill) : QWidget(parent), fill_(fill)
{
    setObjectName(name);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), fill_);
    painter.setPen(palette().color(QPalette::WindowText));
    // The outline reaches one pixel past its rectangle, so a width of 100 is drawn as 99.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
