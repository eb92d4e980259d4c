#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;
class QWidget;
class Screen;

// The keyboard of a screen. Tab moves through the controls in reading order
// and a clear mark shows where the focus is; Space and Enter press the
// control that carries the mark. A screen adds its own keys: digits that
// press its choices, and buttons that Enter and Space press when no control
// carries the mark. On a maximised screen F11 switches between maximised and
// full screen, for the whole program.
//
// Every screen has one; keys go through the controls' own click paths.
class Toetsen : public QObject {
    Q_OBJECT
public:
    Toetsen(Screen& screen, bool maximaal);

    static Toetsen* van(const Screen& screen);

    // Key 1 presses the first of these, key 2 the second, and so on.
    void zetCijfers(const QList<QWidget*>& controls);
    // Enter and Space press the first of these that is shown and enabled.
    // While the focus mark is on, such a button takes the focus when it
    // appears, and so does the first digit's control, so a keyboard player
    // follows the question without hunting for the focus.
    void zetStandaard(const QList<QAbstractButton*>& knoppen);

    // Maximised screens open full screen once F11 has been pressed.
    static bool volledigScherm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bijEersteKeer();
    bool toets(QKeyEvent* event);
    bool tab(bool vooruit);
    bool drukStandaard();
    bool inFocusStand() const;
    void volgFocus(QWidget* control);

    Screen& screen_;
    bool maximaal_;
    bool klaar_ = false;
    QList<QPointer<QWidget>> stops_;
    QList<QPointer<QWidget>> cijfers_;
    QList<QPointer<QAbstractButton>> standaard_;
};
