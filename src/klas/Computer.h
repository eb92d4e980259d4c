#pragma once

#include <QString>

// This computer's own name in a class folder: made once, at random, and kept
// in the user's config folder ($XDG_CONFIG_HOME/kwekelo/computer), so that
// every file this computer writes into a shared class folder is its own.
namespace Computer {

// The id (16 letters and digits kept, then 8 of the machine's own id); made
// and kept at the first call. When it cannot be kept, a fresh one for this run.
QString id();

} // namespace Computer
