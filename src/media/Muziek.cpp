/*
 * Steers the host's player. A tune number becomes a file name through the tune table and then a
 * path in the content folder, which the player gets before it is told to play.
 */
#include "media/Muziek.h"

#include "inhoud/Paden.h"
#include "media/Deuntjes.h"
#include "media/frmMuziek.h"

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

void StartMuziek(frmMuziek& host)
{
    host.MediaPlayer1.setFile(tunePath(MuziekBestand(kStartDeuntje)));
    host.MediaPlayer1.play();
}

void MuziekAanUit(frmMuziek& host)
{
    IMediaPlayer& player = host.MediaPlayer1;
    if (player.state() == IMediaPlayer::Playing)
        player.stop();
    else if (player.state() == IMediaPlayer::Stopped)
        player.play();
}

void MuziekOpstarten(frmMuziek& host)
{
    StartMuziek(host);
    MuziekAanUit(host);
    MuziekAanUit(host);
}

void KiesMuziek(frmMuziek& host)
{
    IMediaPlayer& player = host.MediaPlayer1;
    player.stop();
    bool ok = false;
    const QString file = MuziekBestand(host.txtMuziek.toInt(&ok));
    // Text that is no number, or a number the table lacks, skips setFile; the play below then
    // starts the file the player already had.
    if (ok && !file.isEmpty())
        player.setFile(tunePath(file));
    player.setRepeatCount(kHerhalingen);
    player.play();
}
