#pragma once

#include <QObject>
#include <QUndoStack>

#include <functional>

#include "lesmaker/Les.h"

// The lesson being edited. Every change goes through verander(), which keeps
// the lesson before and after it on the undo stack, so each change can be
// undone and redone, whatever it was.
class LesBewerking : public QObject {
    Q_OBJECT

public:
    explicit LesBewerking(QObject* parent = nullptr);

    const Les& les() const { return les_; }
    // Starts anew with this lesson: nothing to undo, nothing unsaved.
    void begin(const Les& les);
    // What a change does outside the lesson (a voice file that follows its
    // word), done with the change and undone with it.
    struct Bijwerking {
        std::function<void()> doe;
        std::function<void()> herstel;
    };
    // Applies the change under the name the Undo menu shows ("Woord toevoegen").
    void verander(const QString& naam, const std::function<void(Les&)>& wijziging, Bijwerking bijwerking = {});

    QUndoStack* stapel() { return &stapel_; }
    // Every lesson an undo or redo can bring back, the one now included.
    QList<Les> standen() const;
    bool opgeslagen() const { return stapel_.isClean(); }
    void markeerOpgeslagen() { stapel_.setClean(); }

Q_SIGNALS:
    void veranderd();

private:
    class Stap;
    void zet(const Les& les);

    Les les_;
    QUndoStack stapel_;
};
