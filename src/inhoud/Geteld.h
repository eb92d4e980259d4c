#pragma once

#include <QString>

// A counted message in Dutch: the text for one ("1 kind dat ... kon"),
// or the other for any other number ("0 kinderen", "3 kinderen die ...
// konden"). Both hold %1 for the number; a higher placeholder is left for
// the caller's next arg().
inline QString geteld(qsizetype aantal, const QString& een, const QString& meer)
{
    return (aantal == 1 ? een : meer).arg(aantal);
}
