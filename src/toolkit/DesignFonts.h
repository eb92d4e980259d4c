#pragma once

#include <QString>

#include <thread>

// The families the screens were designed with, and what is drawn in their
// place where they are not installed.
namespace DesignFonts {

// Names the installed family drawn for each design family: Liberation Sans,
// which has Arial's metrics.
void nameSubstitutes();

// The family a design font is made in: the design's own when it is
// installed, else the first installed substitute, else the design's name for
// Qt to look further. Named directly, an installed family spares Qt its
// search through fontconfig's fallbacks for a family it lacks, which costs
// more than making the font itself.
QString installedFamily(const QString& designFamily);

// Reads the system's font configuration (fontconfig's, which Qt draws with
// on Linux) on a thread of its own while the program and Qt start: read on
// the screen thread, it comes between the start and the splash's first
// font. Where there is no fontconfig it does nothing. wait() before the
// first font is made; the destructor waits too.
class ConfigurationAhead {
public:
    ConfigurationAhead();
    void wait();

private:
    std::jthread reader_;
};

} // namespace DesignFonts
