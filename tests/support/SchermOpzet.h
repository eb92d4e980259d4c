#pragma once

#include <QString>

#include <memory>

#include "support/TestSupport.h"

class Screen;
class frmMuziek;
class frmOefening;

// What a test of the real screens stands on: a small content folder, every
// service of a screen faked, the hidden music host over a fake player, and a
// sound player that records what the child hears. A test class derives from
// it and calls zetOp() before each test (or once, when its screens live
// through the whole run).
class SchermOpzet {
protected:
    SchermOpzet();
    ~SchermOpzet();

    // Everything made anew: the content folder, the services, the music
    // host; both players start empty and no answer is let through.
    void zetOp();

    // The screen with this object name ("frmMenu", "frmKwekelo2"), made as
    // the flow makes it and not yet shown.
    Screen* maakScherm(const QString& naam);

    enum class Opening { Getoond, Actief };
    // Exercise `nummer`'s screen, made as the flow makes it (with `omgeving`,
    // else the fakes) and shown; Actief also waits for it to be the active
    // window, for keys and focus.
    frmOefening* openOefening(int nummer, Opening opening = Opening::Getoond, Environment* omgeving = nullptr);

    std::unique_ptr<FixtureContent> content;
    std::unique_ptr<FakeEnvironment> env;
    FakeMediaPlayer speler;
    std::unique_ptr<frmMuziek> muziek;
    RecordingGeluid geluid;
};
