/*
 * Adds the two class entries to a menu and opens their windows, each made at first use and then
 * kept. klasMap_ starts as the class put ready and changes when the class window reports another
 * one opened; the progress window is then refreshed if it is visible. Messages from either window
 * replace meldingen_.
 */
#include "lesmaker/KlasMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>

#include "inhoud/Klaargezet.h"
#include "klas/Klas.h"
#include "lesmaker/frmKlas.h"
#include "lesmaker/frmVoortgang.h"

// les is called each time the progress is shown, not here, so that window gets the lesson as it is
// at that moment.
KlasMenu::KlasMenu(QWidget* venster, QMenu* menu, std::function<Les()> les)
    : QObject(venster),
      venster_(venster),
      les_(std::move(les)),
      klasMap_(Klaargezet::leesKlas())
{
    actKlas = new QAction(QStringLiteral("K&las…"), venster);
    actKlas->setObjectName(QStringLiteral("actKlas"));
    actKlas->setStatusTip(QStringLiteral("De kinderen van de klas, elk met een eigen symbool"));
    actHoeGaatHet = new QAction(QStringLiteral("&Hoe gaat het?"), venster);
    actHoeGaatHet->setObjectName(QStringLiteral("actHoeGaatHet"));
    actHoeGaatHet->setStatusTip(QStringLiteral("Welke woorden van deze les elk kind al kent"));
    menu->addSeparator();
    menu->addActions({actKlas, actHoeGaatHet});
    connect(actKlas, &QAction::triggered, this, &KlasMenu::toonKlas);
    connect(actHoeGaatHet, &QAction::triggered, this, &KlasMenu::toonVoortgang);
}

QString KlasMenu::klasNaam() const
{
    // Reads the class again on each call, so a changed name shows without any bookkeeping here.
    return klasMap_.isEmpty() ? QString() : Klas::lees(klasMap_).klas.getoondeNaam(klasMap_);
}

frmKlas* KlasMenu::klasVenster()
{
    // A QPointer turns null when its window is destroyed, after which the next call makes a new
    // one.
    if (!klas_) {
        klas_ = new frmKlas(venster_);
        // Connected before open below, so that a klasGeopend sent during that first opening is not
        // missed.
        connect(klas_, &frmKlas::klasGeopend, this, [this](const QString& map) {
            klasMap_ = map;
            zetMeldingen(klas_->meldingen());
            if (voortgang_ && voortgang_->isVisible())
                toonVoortgang();
        });
        if (!klasMap_.isEmpty() && QFileInfo(klasMap_).isDir())
            klas_->open(klasMap_);
    }
    return klas_;
}

frmVoortgang* KlasMenu::voortgangVenster()
{
    if (!voortgang_)
        voortgang_ = new frmVoortgang(venster_);
    return voortgang_;
}

void KlasMenu::toonKlas()
{
    frmKlas* w = klasVenster();
    w->show();
    w->raise();
    w->activateWindow();
}

void KlasMenu::toonVoortgang()
{
    if (klasMap_.isEmpty()) {
        // Without a class there is nothing to show: the class comes first.
        toonKlas();
        return;
    }
    frmVoortgang* w = voortgangVenster();
    const Les les = les_();
    w->toon(klasMap_, les.woorden, les.naam);
    zetMeldingen(w->overzicht().meldingen);
    w->show();
    w->raise();
    w->activateWindow();
}

void KlasMenu::zetMeldingen(const QStringList& meldingen)
{
    if (meldingen == meldingen_)
        return;
    // Stored before the signal, so that a listener calling meldingen() gets the new list.
    meldingen_ = meldingen;
    Q_EMIT meldingenVeranderd();
}
