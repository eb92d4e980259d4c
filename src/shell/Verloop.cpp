#include "shell/Verloop.h"

#include <QApplication>

#include "exercise/frmKwekelo1.h"
#include "exercise/frmKwekelo2.h"
#include "help/frmHelp.h"
#include "media/Muziek.h"
#include "media/frmMuziek.h"
#include "resources/BuiltinPictures.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"
#include "state/Algemeen.h"

Verloop::Verloop(IDialogs& dialogs, IPlatform& platform, IRandom& toeval, IMediaPlayer& speler, IGeluidSpeler& geluid)
    : omgeving_{*this, dialogs, platform, toeval}, speler_(speler), geluid_(geluid)
{
}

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
    intro_ = new frmIntro(omgeving_);
    // What the splash need not wait for comes once it is on screen: the
    // program's icon in all its sizes (the splash has no title bar to show
    // it), and the menu's pictures, decoded during the splash's idle seconds.
    connect(intro_, &frmIntro::getoond, this, [] {
        QApplication::setWindowIcon(Ingebouwd::programIconSet());
        frmMenu::leesPlaatjesVooraf();
    });
    intro_->showScreen();
}

void Verloop::startVolgorde()
{
    muziek_ = new frmMuziek(speler_, this);
    muziek_->Load();
    StartMuziek(*muziek_);
    MuziekAanUit(*muziek_);
    MuziekAanUit(*muziek_);

    menu_ = new frmMenu(omgeving_, *muziek_);
    menu_->showScreen();

    const QString antwoord = omgeving_.dialogs.inputBox(menu_, naamVraag(), QStringLiteral("JE NAAM IS ..."));
    Algemeen::Naam = antwoord.isEmpty() ? QStringLiteral("vriendje") : antwoord;

    if (intro_)
        intro_->closeScreen();
}

template <typename Oefening>
void Verloop::openOefening()
{
    auto* oefening = new Oefening(omgeving_, *muziek_, geluid_);
    // An exercise whose pictures are missing reports it and gives up at once.
    if (oefening->showScreen())
        menu_->hideScreen();
}

void Verloop::openOefening1()
{
    openOefening<frmKwekelo1>();
}

void Verloop::openOefening2()
{
    openOefening<frmKwekelo2>();
}

void Verloop::openInfo()
{
    auto* info = new frmGebruik(omgeving_);
    info->showScreen();
    menu_->hideScreen();
}

void Verloop::afsluiten()
{
    auto* einde = new frmEinde(omgeving_);
    einde->showScreen();
    menu_->closeScreen();
}

void Verloop::verlaatOefening(Screen& oefening)
{
    menu_->showScreen();
    sluitHelpVensters();
    oefening.closeScreen();
}

void Verloop::openHelp(Screen& oefening)
{
    help_.removeAll(nullptr);
    if (frmHelp* help = frmHelp::open(omgeving_, &oefening))
        help_.append(help);
}

void Verloop::sluitInfo(Screen& info)
{
    menu_->showScreen();
    info.closeScreen();
}

void Verloop::einde()
{
    omgeving_.platform.beeindig(0);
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

QList<frmHelp*> Verloop::openHelpVensters() const
{
    QList<frmHelp*> open;
    for (const QPointer<frmHelp>& help : help_) {
        if (help && !help->isClosed())
            open.append(help);
    }
    return open;
}
