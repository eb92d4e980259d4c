/*
 * Fills its whole rectangle with one colour and lets mouse events through to what lies beneath.
 */
#include "toolkit/Line.h"

#include <QPainter>

Line::Line(QWidget* parent, const QString& name, const QColor& colour) : QWidget(parent), colour_(colour)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
}
