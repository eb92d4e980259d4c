/*
 * Finds a tune's file by its number in kDeuntjes and drives the given player with it; nothing is
 * kept here, so which tune is loaded and whether it sounds is known to the player alone.
 */
#include "media/Muziek.h"

#include "audio/MediaPlayer.h"
#include "inhoud/Paden.h"
#include "media/Deuntjes.h"

namespace {

QString tunePath(const QString& file)
{
    return Paden::inhoudsPad({QStringLiteral("\\Geluid"), QLatin1Char('\\') + file});
}

} // namespace

QString MuziekBestand(int nummer)
{
    for (const Deuntje& deuntje : kDeuntjes) {
        if (deuntje.nummer == nummer)
            return QString::fromLatin1(deuntje.bestand);
    }
    return {};
}

void StartMuziek(IMediaPlayer& player)
{
    player.setFile(tunePath(MuziekBestand(kStartDeuntje)));
    player.play();
}

void MuziekAanUit(IMediaPlayer& player)
{
    if (player.state() == IMediaPlayer::Playing)
        player.stop();
    else if (player.state() == IMediaPlayer::Stopped)
        player.play();
}

void MuziekOpstarten(IMediaPlayer& player)
{
    StartMuziek(player);
    MuziekAanUit(player);
    MuziekAanUit(player);
}

void KiesMuziek(IMediaPlayer& player, const QString& nummer)
{
    player.stop();
    bool ok = false;
    const QString file = MuziekBestand(nummer.toInt(&ok));
    // Text that is no number, or a number such as 9 without a tune, loads nothing, so the play
    // below starts the tune already loaded.
    if (ok && !file.isEmpty())
        player.setFile(tunePath(file));
    player.setRepeatCount(kHerhalingen);
    player.play();
}
