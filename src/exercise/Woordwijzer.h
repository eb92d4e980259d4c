#pragma once

#include <QHash>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

// Hears which word a child asks for on a screen: the word of a control whose
// pointer rests on it for half a second, that takes the keyboard focus while
// the focus mark shows, that is clicked, or that is pressed and held for half
// a second (a finger on a touch screen cannot rest without pressing), as each
// control is set up; a press that moves asks for nothing. A held press asks only for the word: its release never
// reaches the control, so it is no click and no answer. It hands the word
// on and decides nothing else; the screen says it or not.
//
// A word that waits (a rest, a focus, a hold not yet long enough) is asked
// only while `open` says so, when its time comes: once the child has
// answered, the word its pointer or focus was on is not said over the right
// one.
class Woordwijzer : public QObject {
    Q_OBJECT
public:
    enum Bij { Rust = 1, Focus = 2, Klik = 4, Houd = 8 };
    static constexpr int RustMs = 500;
    static constexpr int HoudMs = 500;
    // Leaving a control for another with the same word (a word on its
    // button) is no new rest.
    static constexpr int WegMs = 100;

    Woordwijzer(QObject* parent, std::function<void(const QString&)> spreek, std::function<bool()> open);

    void volg(QWidget* control, std::function<QString()> woord, int bij);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Volg {
        std::function<QString()> woord;
        int bij = 0;
    };
    void zeg(const QString& woord);
    // The waiting word, if the screen is still open to it.
    void zegWachtend(const QString& woord);

    std::function<void(const QString&)> zeg_;
    std::function<bool()> open_;
    QHash<QObject*, Volg> volgt_;
    QTimer rust_;
    QTimer weg_;
    QString onderPointer_;
    QTimer houd_;
    QPointer<QObject> vast_; // the control pressed, while the press lasts
    QPointF vastBij_;        // where
    bool gehouden_ = false;  // its word was said: the release is no click
};
