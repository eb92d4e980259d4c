#pragma once

#include <QLabel>
#include <QPointer>

#include <functional>

class QMouseEvent;
class QWidget;

// A picture or label whose click is listened to is a button for the keyboard
// and for screen readers: Tab reaches it, a mouse click leaves the focus where
// it was. What they need to know of it, it carries itself.
class Clickable {
public:
    bool isClickable() const { return clickable_; }
    // The control is named by the text of a label (a capsule by its word).
    void nameAfter(QLabel* label) { nameLabel_ = label; }
    const QLabel* nameLabel() const { return nameLabel_; }
    // Besides being enabled, the control takes a press only when this says so
    // (an answer while the answer gate is closed reports itself disabled).
    void setAvailable(std::function<bool()> available) { available_ = std::move(available); }
    bool isAvailable() const { return !available_ || available_(); }

protected:
    Clickable() = default;
    ~Clickable() = default;
    // Called when the first listener connects to the control's click.
    void becomeClickable(QWidget& control);
    // A click is a left press and its release over the same control, while
    // it is enabled; `pressed` says whether the press was one and is reset.
    static bool isClick(bool& pressed, const QWidget* control, const QMouseEvent* release);
    // Where a left press began.
    void notePress(const QMouseEvent* press);
    // A finger that moves from where it pressed drags: its release is no click.
    void noteMove(bool& pressed, const QMouseEvent* move) const;

private:
    bool clickable_ = false;
    QPointer<QLabel> nameLabel_;
    std::function<bool()> available_;
    QPointF pressedAt_;
};
