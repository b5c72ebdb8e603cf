#pragma once

#include <QByteArray>

// A 16-bit icon library (NE) of `groups` icons, each a 32 x 32 image of 16 colours and a
// 128 x 128 image of 32 bits, every group's pictures different: about 70 KB a group.
QByteArray makeIconLibrary(int groups);
