#pragma once

#include <QByteArray>

#include <vector>

// A sound image (a whole RIFF WAVE file held in memory) converted to the
// audio device's format: interleaved stereo float samples at the device
// rate. Empty when SDL cannot read it as WAVE, or is missing. Needs no audio
// device, so it can be checked on any bytes.
std::vector<float> decodeerGolfbeeld(const QByteArray& wavImage);

// True when SDL can decode the image as a RIFF WAVE sound, as playing does.
bool isWaveImage(const QByteArray& wavImage);

// The image with the first chunk that claims more bytes than the image holds
// cut to what is there (SDL reads no further anyway). Anything that is not
// WAVE (with or without its RIFF header) is returned as it is.
QByteArray metEerlijkeLengtes(const QByteArray& wavImage);
