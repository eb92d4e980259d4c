#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include "toolkit/Environment.h"
#include "toolkit/Navigator.h"

class IGeluidSpeler;
class KlasSpel;
class IMediaPlayer;
class frmEinde;
class frmGebruik;
class frmHelp;
class frmIntro;
class frmMenu;
class frmMuziek;
class frmWieBenJij;

// The screen flow of the whole program in one place: it owns the lifetimes
// (the one menu, the music host, the open help windows) and performs every
// transition. In each, the next screen is shown before the one that is left
// is hidden or closed.
class Verloop final : public QObject, public INavigator {
    Q_OBJECT
public:
    Verloop(IDialogs& dialogs, IPlatform& platform, IRandom& toeval, IMediaPlayer& speler, IGeluidSpeler& geluid);
    ~Verloop() override;

    // Process start: the splash screen, nothing else.
    void start();
    // Play with a class: "Wie ben jij?" instead of the name prompt, and the
    // answers kept. `klas` outlives the flow; nullptr: no class.
    void zetKlas(KlasSpel* klas) { klas_ = klas; }

    void startUp() override;
    void openExercise(int nummer) override;
    void openInfo() override;
    void quit() override;
    void leaveExercise(Screen& oefening) override;
    void openHelp(Screen& oefening) override;
    void closeInfo(Screen& info) override;
    void end() override;

    // Another start of the game: the screens on view come forward.
    void naarVoren();

    frmIntro* intro() const;
    frmMenu* menu() const;
    frmMuziek* muziek() const { return muziek_; }
    QList<frmHelp*> openHelpVensters() const;
    frmWieBenJij* wieBenJij() const;

    static const QString& naamVraag();

private:
    void sluitHelpVensters();
    void vraagNaam();
    void naNaam();
    // Tells the adult, once a child stops an exercise, of answers the class
    // folder would not take.
    void meldNietBewaard();

    Environment environment_;
    IMediaPlayer& speler_;
    IGeluidSpeler& geluid_;
    QPointer<frmIntro> intro_;
    QPointer<frmMenu> menu_;
    frmMuziek* muziek_ = nullptr;
    QList<QPointer<frmHelp>> help_;
    KlasSpel* klas_ = nullptr;
    QPointer<frmWieBenJij> wieBenJij_;
};
