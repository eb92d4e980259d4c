/*
 * Gives the player its repeat count at construction, ahead of the start tune.
 */
#include "media/frmMuziek.h"

#include "media/Deuntjes.h"
#include "media/Muziek.h"

frmMuziek::frmMuziek(IMediaPlayer& player, QObject* parent) : QObject(parent), MediaPlayer1(player)
{
    setObjectName(QStringLiteral("frmMuziek"));
    MediaPlayer1.setRepeatCount(kHerhalingen);
}

void frmMuziek::Load()
{
    MuziekOpstarten(MediaPlayer1);
}

void frmMuziek::Unload()
{
    // In any other state the player is left alone.
    if (MediaPlayer1.state() == IMediaPlayer::Playing)
        MediaPlayer1.stop();
}
