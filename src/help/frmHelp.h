#pragma once

#include <QString>

#include <vector>

#include "access/AccessibleScreen.h"
#include "help/Tekenvak.h"
#include "toolkit/Controls.h"

class QTimer;

// The help window: Data/Help.txt rolls up like film credits over a blue
// gradient. "Sluiten" appears once the whole text has passed.
//
// Each frame is composed off screen: picBackBuffer holds the gradient,
// picBuffer gets a copy of it plus the lines, and picEinde shows the result.
class frmHelp : public AccessibleScreen {
    Q_OBJECT
public:
    explicit frmHelp(Environment& environment);

    // Opens a new help window, kept above the window of dialogParent (its
    // exercise). When Help.txt is missing, unreadable or too
    // long the player is told so and no window opens (nullptr).
    static frmHelp* open(Environment& environment, QWidget* dialogParent);
    static QString helpPad();

    // Paints the gradient over the whole inner area of the box, in its units.
    void TekenVerloop(Tekenvak& box);
    // The scroll tick: one frame, then the text moves up one pixel.
    void tmrVeld_Timer();
    void cmdEinde_Click();

    Tekenvak* picEinde;
    Tekenvak* picBuffer;
    Tekenvak* picBackBuffer;
    Button* cmdEinde;
    QTimer* tmrVeld;

    // Slot i holds line i; slot 0 is unused.
    std::vector<QString> Regels;
    qint16 AantalRegels = 0;
    qint32 Verschuiving = 0;

protected:
    void Load() override;
    void closeRequested() override;

private:
    // The set-up; false when it stopped at a step that failed (the file).
    bool zetOp();
};
