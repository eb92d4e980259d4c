#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

// Hears which word a child asks for on a screen: the word of a control whose
// pointer rests on it for half a second, that takes the keyboard focus while
// the focus mark shows, or that is clicked, as each control is set up. It
// hands the word on and decides nothing else; the screen says it or not.
class Woordwijzer : public QObject {
    Q_OBJECT
public:
    enum Bij { Rust = 1, Focus = 2, Klik = 4 };
    static constexpr int RustMs = 500;
    // Leaving a control for another with the same word (a word on its
    // button) is no new rest.
    static constexpr int WegMs = 100;

    Woordwijzer(QObject* parent, std::function<void(const QString&)> spreek);

    void volg(QWidget* control, std::function<QString()> woord, int bij);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Volg {
        std::function<QString()> woord;
        int bij = 0;
    };
    void zeg(const QString& woord);

    std::function<void(const QString&)> zeg_;
    QHash<QObject*, Volg> volgt_;
    QTimer rust_;
    QTimer weg_;
    QString onderPointer_;
};
