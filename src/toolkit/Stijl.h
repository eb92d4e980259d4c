#pragma once

// The application-wide look: one style on every desktop, so the buttons show
// their face colours, and the fonts the screens were designed with.
void zetStijl();
