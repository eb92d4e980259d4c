/*
 * Builds the surroundings in which tests open the real screens, and makes those screens by object
 * name or by exercise number. zetOp() must run first, since both ways of making a screen
 * dereference env and muziek. Screens come back as raw pointers that this class does not keep.
 */
#include "support/SchermOpzet.h"

#include <QTest>

#include "exercise/frmOefening.h"
#include "help/frmHelp.h"
#include "media/frmMuziek.h"
#include "shell/frmEinde.h"
#include "shell/frmGebruik.h"
#include "shell/frmIntro.h"
#include "shell/frmMenu.h"

SchermOpzet::SchermOpzet() = default;

// Defined here because destroying the unique_ptr needs the full frmMuziek, which the header only
// forward-declares.
SchermOpzet::~SchermOpzet() = default;

void SchermOpzet::zetOp()
{
    // The music host goes before its player is emptied: it may still stop it.
    muziek.reset();
    // The new folder is filled and set as the content folder before the old object is destroyed.
    content = std::make_unique<FixtureContent>();
    env = std::make_unique<FakeEnvironment>();
    speler = FakeMediaPlayer();
    geluid = RecordingGeluid();
    muziek = std::make_unique<frmMuziek>(speler);
}

Screen* SchermOpzet::maakScherm(const QString& naam)
{
    Environment& o = env->environment;
    if (naam == QLatin1String("frmIntro"))
        return new frmIntro(o);
    if (naam == QLatin1String("frmMenu"))
        return new frmMenu(o, *muziek);
    if (naam == QLatin1String("frmGebruik"))
        return new frmGebruik(o);
    if (naam == QLatin1String("frmEinde"))
        return new frmEinde(o);
    if (naam == QLatin1String("frmHelp"))
        return new frmHelp(o);
    // A name that is no exercise screen either ends the run in schermNummer().
    return maakOefening(schermNummer(naam), o, *muziek, geluid);
}

frmOefening* SchermOpzet::openOefening(int nummer, Opening opening, Environment* omgeving)
{
    frmOefening* s = maakOefening(nummer, omgeving ? *omgeving : env->environment, *muziek, geluid);
    s->showScreen();
    if (opening == Opening::Actief) {
        s->activateWindow();
        if (!QTest::qWaitForWindowActive(s))
            qWarning("window not active");
    }
    return s;
}
