#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>

class QKeyEvent;
class QMouseEvent;
class QWidget;

// Keeps a child's hurried presses from acting where they were not aimed.
//
// One rule for mouse and keys: a control accepts a press only when the press
// began after the control appeared (was shown or enabled). A press begins
// when a button or key goes down; the second half of a double click and the
// repeats of a held key belong to the press that began them. So a double
// click whose first half brings up "Volgende" never presses what lies under
// it, and a key held since before a message opened never answers it.
//
// While the program is busy (a sound plays to its end), presses wait in the
// window system's queue; dropQueued() throws them away, so that none of them
// reaches a control that appeared meanwhile.
class InputGate : public QObject {
public:
    // Watches every event of the application; once is enough.
    static void install();
    // Delivers what waits in the queue, dropping every press, release and key.
    static void dropQueued();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    InputGate() = default;
    static InputGate& instance();

    quint64 mousePress(const QMouseEvent* event);
    quint64 keyPress(const QKeyEvent* event);
    void markShown(QWidget* widget) const;
    bool appearedSince(const QWidget* widget, quint64 press) const;

    bool dropping_ = false;
    // Every press that began is numbered; a control remembers the number of
    // the last press begun when it appeared.
    quint64 lastBegun_ = 0;

    quint64 mouseGesture_ = 0;
    bool mouseDown_ = false;
    int lastButton_ = 0;
    quint64 lastPressTime_ = 0;
    QPointF lastPressPos_;

    struct HeldKey {
        quint64 gesture = 0;
        quint64 time = 0;
        bool down = false;
    };
    QHash<int, HeldKey> keys_;
};
