#pragma once

#include <QString>

#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Clickable.h"
#include "toolkit/Frame.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"
#include "toolkit/OptionButton.h"
#include "toolkit/Shape.h"
#include "toolkit/TextBox.h"

// The controls the screens are built from, one class a file. Each carries
// its own name as its objectName, so tests and tools find it with findChild.

// Gives a control of an array its name: "lblAntwoord(2)".
QString indexedName(const char* name, int index);
