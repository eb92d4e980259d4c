/*
 * Keeps the edited lesson as whole snapshots: verander() pushes a step with the lesson before and
 * after it, and begin(), undo and redo all put a lesson in place through zet(), which emits
 * veranderd().
 */
#include "lesmaker/LesBewerking.h"

#include <QUndoCommand>

#include <utility>

class LesBewerking::Stap final : public QUndoCommand {
public:
    Stap(LesBewerking& bewerking, const QString& naam, Les voor, Les na, Bijwerking bijwerking)
        : QUndoCommand(naam),
          bewerking_(bewerking),
          voor_(std::move(voor)),
          na_(std::move(na)),
          bijwerking_(std::move(bijwerking))
    {}
    // The files first: the window shows the lesson as it finds them.
    void undo() override
    {
        if (bijwerking_.herstel)
            bijwerking_.herstel();
        bewerking_.zet(voor_);
    }
    void redo() override
    {
        if (bijwerking_.doe)
            bijwerking_.doe();
        bewerking_.zet(na_);
    }

    const Les& voor() const { return voor_; }
    const Les& na() const { return na_; }

private:
    LesBewerking& bewerking_;
    Les voor_;
    Les na_;
    Bijwerking bijwerking_;
};

LesBewerking::LesBewerking(QObject* parent) : QObject(parent) {}

void LesBewerking::begin(const Les& les)
{
    // Emptied before zet() emits, so a slot on veranderd() already finds no steps and a clean
    // stack.
    stapel_.clear();
    zet(les);
}

void LesBewerking::verander(const QString& naam, const std::function<void(Les&)>& wijziging, Bijwerking bijwerking)
{
    Les na = les_;
    wijziging(na);
    // An equal lesson adds no step, and its bijwerking is dropped without running doe.
    if (na == les_)
        return;
    // push() owns the step and calls its redo() at once, which runs doe and sets les_.
    stapel_.push(new Stap(*this, naam, les_, na, std::move(bijwerking)));
}

void LesBewerking::zet(const Les& les)
{
    les_ = les;
    Q_EMIT veranderd();
}

QList<Les> LesBewerking::standen() const
{
    QList<Les> uit{les_};
    // count() includes undone steps, so redoable lessons are listed too; duplicates stay: one
    // change gives three entries.
    for (int i = 0; i < stapel_.count(); ++i) {
        const auto* stap = static_cast<const Stap*>(stapel_.command(i));
        uit << stap->voor() << stap->na();
    }
    return uit;
}
