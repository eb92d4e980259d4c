#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QKeyEvent;
class QWidget;
class Screen;

// The keyboard of a screen. Tab moves through the controls in reading order
// (Qt's focus chain, put in that order) and a clear mark shows where the
// focus is; Space and Enter press the control that carries the mark. A
// screen adds its own keys: digits that press its choices, and buttons that
// Enter and Space press when no control carries the mark. On a maximised
// screen F11 switches between maximised and full screen, for the whole
// program.
//
// Every screen of the game has one (AccessibleScreen); keys go through the
// controls' own click paths.
class Keys : public QObject {
    Q_OBJECT
public:
    explicit Keys(Screen& screen);

    // Key 1 presses the first of these, key 2 the second, and so on.
    void setDigitControls(const QList<QWidget*>& controls);
    // Enter and Space press the first of these that is shown and enabled.
    // While the focus mark is on, such a button takes the focus when it
    // appears, and so does the first digit's control, so a keyboard player
    // follows the question without hunting for the focus.
    void setDefaultButtons(const QList<QAbstractButton*>& buttons);

    // The key presses the button while it is shown and enabled; otherwise
    // the key is not the screen's.
    void setKeyButton(int key, QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setUpOnce();
    bool handleKey(QKeyEvent* event);
    bool firstTab(bool forward);
    bool pressDefault();
    bool showingFocus() const;
    void followFocus(QWidget* control);

    Screen& screen_;
    bool maximised_;
    bool ready_ = false;
    QPointer<QWidget> first_; // the first Tab stop in reading order
    QList<QPointer<QWidget>> digits_;
    QList<QPointer<QAbstractButton>> defaults_;
    QList<QPair<int, QPointer<QAbstractButton>>> keyButtons_;
};
