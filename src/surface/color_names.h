#pragma once

#include "surface/color.h"

#include <QtGlobal>

#include <array>

namespace surface {

struct NamedColor {
    const char* name;
    Color color;
};

// The sixteen colours of the palette by their English names (what scripts give; a person reads
// them through the "Colors" translations), in the order of the icon file's colour table.
inline constexpr std::array<NamedColor, 16> kNamedColors = {{
    {QT_TRANSLATE_NOOP("Colors", "Black"), clBlack},
    {QT_TRANSLATE_NOOP("Colors", "Maroon"), clMaroon},
    {QT_TRANSLATE_NOOP("Colors", "Green"), clGreen},
    {QT_TRANSLATE_NOOP("Colors", "Olive"), clOlive},
    {QT_TRANSLATE_NOOP("Colors", "Navy"), clNavy},
    {QT_TRANSLATE_NOOP("Colors", "Purple"), clPurple},
    {QT_TRANSLATE_NOOP("Colors", "Teal"), clTeal},
    {QT_TRANSLATE_NOOP("Colors", "Silver"), clSilver},
    {QT_TRANSLATE_NOOP("Colors", "Gray"), clGray},
    {QT_TRANSLATE_NOOP("Colors", "Red"), clRed},
    {QT_TRANSLATE_NOOP("Colors", "Lime"), clLime},
    {QT_TRANSLATE_NOOP("Colors", "Yellow"), clYellow},
    {QT_TRANSLATE_NOOP("Colors", "Blue"), clBlue},
    {QT_TRANSLATE_NOOP("Colors", "Fuchsia"), clFuchsia},
    {QT_TRANSLATE_NOOP("Colors", "Aqua"), clAqua},
    {QT_TRANSLATE_NOOP("Colors", "White"), clWhite},
}};

// The name of one of the sixteen colours ("Red", "Navy"); null for any other colour.
constexpr const char* nameOf(Color color) {
    for (const NamedColor& entry : kNamedColors)
        if (entry.color == color)
            return entry.name;
    return nullptr;
}

} // namespace surface
