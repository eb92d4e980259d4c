#pragma once

#include "toolkit/Dialogs.h"
#include "toolkit/Navigator.h"
#include "toolkit/Platform.h"
#include "toolkit/Random.h"

// The services a screen uses, handed in so a test can build any screen alone.
struct Environment {
    INavigator& navigator;
    IDialogs& dialogs;
    IPlatform& platform;
    IRandom& random;
};
