/*
 * Sets up a group box that fills its own background; each colour setter changes one palette role
 * and keeps the others.
 */
#include "toolkit/Frame.h"

Frame::Frame(QWidget* parent, const QString& name, const QString& caption) : QGroupBox(caption, parent)
{
    setObjectName(name);
    setAutoFillBackground(true);
}

void Frame::setBackColor(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

void Frame::setForeColor(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, colour);
    setPalette(pal);
}

void Frame::setBorderless()
{
    setFlat(true);
    // A style may still draw a line along a flat group box, so the sheet removes the border too.
    setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
}
