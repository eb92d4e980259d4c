#pragma once

#include <QList>
#include <QString>

#include "access/AccessibleScreen.h"
#include "toolkit/Controls.h"

class IGeluidSpeler;
struct Klas;

// "Wie ben jij?": the symbols of the class, each with its child's name
// under it, in place of the name prompt. A tap chooses a child (and says its
// name when a voice for it was made), a second tap or the green mark
// confirms; "Ik sta er niet bij" leads to the name prompt. Each symbol is a
// button named after its child for the keyboard and screen readers.
class frmWieBenJij final : public AccessibleScreen {
    Q_OBJECT
public:
    // The class read from `klasMap`, its symbols from `symboolMap` (a
    // content folder).
    frmWieBenJij(Environment& environment, IGeluidSpeler& geluid, const Klas& klas, const QString& klasMap,
                 const QString& symboolMap);

    // Symbol `index` (the children in class order, then "Ik sta er niet bij").
    void imgSymbool_Click(int index);
    void cmdKlaar_Click();

    QList<ImageControl*> symbolen() const { return symbolen_; }
    Button* cmdKlaar = nullptr;
    Label* lblVraag = nullptr;
    // The child chosen so far, -1 for none.
    int gekozen() const { return gekozen_; }

    // At most this many children fit on the screen beside "Ik sta er niet bij".
    static constexpr int kMaxKinderen = 47;

Q_SIGNALS:
    // The child with that id confirmed; or no child of the class.
    void bevestigd(const QString& kindId);
    void nietBij();

protected:
    void Load() override;
    void closeRequested() override;

private:
    void kies(int index);

    IGeluidSpeler& geluid_;
    QString klasMap_;
    QStringList ids_;
    QList<ImageControl*> symbolen_;
    QList<Label*> namen_;
    QList<TwipRect> cellen_;
    // Behind the chosen child's symbol and name.
    Shape* shpGekozen_ = nullptr;
    int gekozen_ = -1;
};
