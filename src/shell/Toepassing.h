#pragma once

#include <QString>

// Makes the running QApplication the quiz: its names for the desktop, Qt's
// own texts in Dutch, the program's look (drawn over baseStyle, Qt's -style;
// empty: Fusion) and an end only through the farewell screen.
void richtToepassingIn(const QString& baseStyle);
