/*
 * Lets the base class handle an event first, then puts the focus mark over a finished paint, once
 * for the frame and once for the viewport.
 */
#include "toolkit/TextBox.h"

#include <QEvent>

#include "toolkit/Style.h"

TextBox::TextBox(QWidget* parent, const QString& name) : QPlainTextEdit(parent)
{
    setObjectName(name);
}

bool TextBox::event(QEvent* event)
{
    const bool done = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint)
        FocusMark::paintOver(this);
    return done;
}

bool TextBox::viewportEvent(QEvent* event)
{
    const bool done = QPlainTextEdit::viewportEvent(event);
    if (event->type() == QEvent::Paint)
        FocusMark::paintOver(viewport());
    return done;
}
