#pragma once

#include <QString>

class frmMuziek;

// The file of tune `nummer` (1 to 8) in Geluid; empty for any other number.
QString MuziekBestand(int nummer);

// Loads the start tune and plays it.
void StartMuziek(frmMuziek& host);
// The on/off switch: a sounding tune stops, a stopped one plays; a player in
// any other state is left alone.
void MuziekAanUit(frmMuziek& host);
// The start sequence: StartMuziek, then MuziekAanUit twice. With a player
// that follows its commands at once, that loads the start tune and plays it,
// stops it and plays it again, so it sounds afterwards; the switch's two
// calls cancel out. The host's Load runs it, and the start-up runs it once
// more, which loads the start tune anew and plays it from its beginning.
void MuziekOpstarten(frmMuziek& host);
// Stops, loads the tune whose number the host holds (an unknown number keeps
// the tune that was loaded), sets the repetitions and plays.
void KiesMuziek(frmMuziek& host);
