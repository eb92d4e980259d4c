#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QWidget>

// Deletes the top-level windows of class W that a test function left (a
// failed check returns halfway), after `eerst` has run on each. Each is held
// by a guarded pointer before any goes: deleting a window deletes its menus
// and dialogs, which the list of top-level widgets still names.
template <class W, class Eerst> void ruimVenstersOp(Eerst eerst)
{
    QList<QPointer<W>> open;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* venster = qobject_cast<W*>(w))
            open << venster;
    }
    for (const QPointer<W>& venster : open) {
        if (venster) {
            eerst(venster.data());
            delete venster.data();
        }
    }
}
