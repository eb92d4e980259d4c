#pragma once

// What a child does to a widget, for the screen tests.
#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QWidget>

// A left click in the middle of w.
inline void klik(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// A key to the widget with the focus, else to scherm.
inline void toets(QWidget* scherm, int key)
{
    QWidget* doel = QApplication::focusWidget();
    QTest::keyClick(doel ? doel : scherm, Qt::Key(key));
}

// The pointer comes to rest over the middle of w.
inline void binnen(QWidget* w)
{
    QEnterEvent enter(w->rect().center(), w->mapTo(w->window(), w->rect().center()),
                      w->mapToGlobal(w->rect().center()));
    QApplication::sendEvent(w, &enter);
}
