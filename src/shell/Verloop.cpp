#include "shell/Verloop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>

#include "exercise/Oefeningen.h"
#include "exercise/frmOefening.h"
#include "help/frmHelp.h"
#include "klas/Symbolen.h"
#include "media/Muziek.h"
#include "media/frmMuziek.h"
#include "resources/BuiltinPictures.h"
#include "shell/KlasSpel.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "shell/frmWieBenJij.h"
#include "state/Algemeen.h"
#include "toolkit/Memory.h"

Verloop::Verloop(IDialogs& dialogs, IPlatform& platform, IRandom& toeval, IMediaPlayer& speler, IGeluidSpeler& geluid)
    : environment_{*this, dialogs, platform, toeval},
      speler_(speler),
      geluid_(geluid)
{}

Verloop::~Verloop()
{
    sluitHelpVensters();
    delete menu_.data();
    delete intro_.data();
    delete muziek_;
}

const QString& Verloop::naamVraag()
{
    static const QString prompt = QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                                 "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                                 "voor iets meer uitleg bij dit programma.");
    return prompt;
}

void Verloop::start()
{
    intro_ = new frmIntro(environment_);
    // What the splash need not wait for comes once it is on screen: the
    // program's icon in all its sizes (the splash has no title bar to show
    // it), and during the splash's idle seconds the menu's pictures and those
    // of the exercises, so that a child's first click is as quick as later ones.
    connect(intro_, &frmIntro::getoond, this, [] {
        QApplication::setWindowIcon(BuiltinPictures::programIconSet());
        frmMenu::leesPlaatjesVooraf();
        frmOefening::bereidVoor();
        BuiltinPictures::makeExercisePictures();
    });
    intro_->showScreen();
}

void Verloop::startUp()
{
    muziek_ = new frmMuziek(speler_, this);
    // The host's Load runs the start sequence, and the start-up runs it once
    // more: the start tune is loaded anew and sounds from its beginning.
    muziek_->Load();
    MuziekOpstarten(muziek_->MediaPlayer1);

    menu_ = new frmMenu(environment_, *muziek_);
    menu_->showScreen();
    // While the child types its name, the exercises' fonts are loaded at the
    // menu's scale, which is theirs: the first opening is as quick as later ones.
    QTimer::singleShot(0, menu_, [menu = menu_] {
        for (const Oefeningen::Oefening& rij : Oefeningen::alle())
            rij.laadLetters(menu->scale());
    });

    if (klas_ && !klas_->klas().kinderen.isEmpty()) {
        // The class's symbols instead of the name prompt; the name prompt
        // still for a child who is not in the class.
        wieBenJij_ = new frmWieBenJij(environment_, geluid_, klas_->klas(), klas_->map(), Symbolen::map());
        wieBenJij_->setWindowModality(Qt::ApplicationModal);
        connect(wieBenJij_, &frmWieBenJij::bevestigd, this, [this](const QString& kindId) {
            klas_->kies(kindId);
            if (const auto* kind = klas_->kind())
                Algemeen::Naam = kind->naam;
            wieBenJij_->closeScreen();
            naNaam();
        });
        connect(wieBenJij_, &frmWieBenJij::nietBij, this, [this] {
            wieBenJij_->closeScreen();
            vraagNaam();
        });
        wieBenJij_->showScreen();
        return;
    }
    vraagNaam();
}

void Verloop::vraagNaam()
{
    const QString antwoord = environment_.dialogs.inputBox(menu_, naamVraag(), QStringLiteral("JE NAAM IS ..."));
    Algemeen::Naam = antwoord.isEmpty() ? QStringLiteral("vriendje") : antwoord;
    naNaam();
}

void Verloop::naNaam()
{
    if (intro_)
        intro_->closeScreen();
    BuiltinPictures::releaseLogoPages();
    // After the splash is gone and the start's pictures are made.
    QTimer::singleShot(0, this, [] { returnFreedMemory(); });
}

void Verloop::openExercise(int nummer)
{
    const Oefeningen::Oefening* rij = Oefeningen::met(nummer);
    if (!rij)
        return;
    frmOefening* oefening = rij->maak(*rij, environment_, *muziek_, geluid_);
    if (klas_)
        klas_->koppel(*oefening, *rij);
    // An exercise whose pictures are missing reports it and gives up at once.
    if (oefening->showScreen())
        menu_->hideScreen();
}

void Verloop::openInfo()
{
    auto* info = new frmGebruik(environment_);
    info->showScreen();
    menu_->hideScreen();
}

void Verloop::quit()
{
    auto* einde = new frmEinde(environment_);
    einde->showScreen();
    menu_->closeScreen();
}

void Verloop::leaveExercise(Screen& oefening)
{
    menu_->showScreen();
    sluitHelpVensters();
    oefening.closeScreen();
    meldNietBewaard();
}

void Verloop::meldNietBewaard()
{
    if (!klas_)
        return;
    const QString melding = klas_->nietBewaard();
    if (!melding.isEmpty())
        environment_.dialogs.reportProblem(menu_, melding, QStringLiteral("Kwekelo"));
}

void Verloop::openHelp(Screen& oefening)
{
    help_.removeAll(nullptr);
    if (frmHelp* help = frmHelp::open(environment_, &oefening))
        help_.append(help);
}

void Verloop::closeInfo(Screen& info)
{
    menu_->showScreen();
    info.closeScreen();
}

void Verloop::end()
{
    environment_.platform.exit(0);
}

void Verloop::naarVoren()
{
    QList<Screen*> zichtbaar;
    for (QWidget* venster : QApplication::topLevelWidgets()) {
        auto* scherm = qobject_cast<Screen*>(venster);
        if (scherm && scherm->isVisible() && !scherm->isClosed())
            zichtbaar.append(scherm);
    }
    // Help windows stay above the exercise they belong to.
    std::stable_partition(zichtbaar.begin(), zichtbaar.end(),
                          [](const Screen* scherm) { return !scherm->windowFlags().testFlag(Qt::Tool); });
    // Wayland tells no program that its window was minimised, nor lets it
    // undo that: the windows are mapped anew.
    const bool opnieuw = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    for (Screen* scherm : zichtbaar) {
        if (opnieuw) {
            scherm->hideScreen();
            scherm->showScreen();
        }
        scherm->setWindowState((scherm->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        scherm->raise();
        scherm->activateWindow();
    }
}

void Verloop::sluitHelpVensters()
{
    for (const QPointer<frmHelp>& help : std::as_const(help_)) {
        if (help && !help->isClosed())
            help->closeScreen();
    }
    help_.clear();
}

frmIntro* Verloop::intro() const
{
    return intro_;
}

frmMenu* Verloop::menu() const
{
    return menu_;
}

frmWieBenJij* Verloop::wieBenJij() const
{
    return wieBenJij_;
}

QList<frmHelp*> Verloop::openHelpVensters() const
{
    QList<frmHelp*> open;
    for (const QPointer<frmHelp>& help : help_) {
        if (help && !help->isClosed())
            open.append(help);
    }
    return open;
}
