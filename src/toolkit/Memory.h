#pragma once

// Hands the heap's freed pages back to the system. The C library keeps what
// a burst of work (decoding pictures, loading the SoundFont on its own
// thread) freed, and that would stay resident for the whole session.
void returnFreedMemory();
