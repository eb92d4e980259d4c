/*
 * Keeps each edit as two whole copies of the lesson, so undo and redo just put one of them back
 * through zet(), which emits veranderd().
 */
#include "lesmaker/LesBewerking.h"

#include <QUndoCommand>

class LesBewerking::Stap final : public QUndoCommand {
public:
    Stap(LesBewerking& bewerking, const QString& naam, Les voor, Les na)
        : QUndoCommand(naam),
          bewerking_(bewerking),
          voor_(std::move(voor)),
          na_(std::move(na))
    {}
    void undo() override { bewerking_.zet(voor_); }
    void redo() override { bewerking_.zet(na_); }

private:
    LesBewerking& bewerking_;
    Les voor_;
    Les na_;
};

LesBewerking::LesBewerking(QObject* parent) : QObject(parent) {}

void LesBewerking::begin(const Les& les)
{
    stapel_.clear();
    zet(les);
}

void LesBewerking::verander(const QString& naam, const std::function<void(Les&)>& wijziging)
{
    Les na = les_;
    wijziging(na);
    if (na == les_)
        return;
    // push() calls redo() at once, so this line also puts the change into les_ and emits the
    // signal.
    stapel_.push(new Stap(*this, naam, les_, na));
}

void LesBewerking::zet(const Les& les)
{
    les_ = les;
    Q_EMIT veranderd();
}
