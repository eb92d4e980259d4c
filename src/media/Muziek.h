#pragma once

#include <QString>

class IMediaPlayer;

// The file of tune `nummer` (1 to 8) in Geluid; empty for any other number.
QString MuziekBestand(int nummer);

// The music procedures work on the music host's player (frmMuziek::MediaPlayer1).

// Loads the start tune and plays it.
void StartMuziek(IMediaPlayer& player);
// The on/off switch: a sounding tune stops, a stopped one plays; a player in
// any other state is left alone.
void MuziekAanUit(IMediaPlayer& player);
// The start sequence: StartMuziek, then MuziekAanUit twice. With a player
// that follows its commands at once, that loads the start tune and plays it,
// stops it and plays it again, so it sounds afterwards; the switch's two
// calls cancel out. The host's Load runs it, and the start-up runs it once
// more, which loads the start tune anew and plays it from its beginning.
void MuziekOpstarten(IMediaPlayer& player);
// Stops, loads the tune whose number `nummer` holds (the host's txtMuziek; an
// unknown number keeps the tune that was loaded), sets the repetitions and plays.
void KiesMuziek(IMediaPlayer& player, const QString& nummer);
