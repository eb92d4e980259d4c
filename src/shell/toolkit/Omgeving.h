#pragma once

#include "shell/toolkit/Dialogs.h"
#include "shell/toolkit/Navigator.h"
#include "shell/toolkit/Platform.h"
#include "shell/toolkit/Random.h"

// The services a screen uses, handed in so a test can build any screen alone.
struct Omgeving {
    INavigator& navigator;
    IDialogs& dialogs;
    IPlatform& platform;
    IRandom& toeval;
};
