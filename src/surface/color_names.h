#pragma once

#include "surface/color.h"

#include <array>

namespace surface {

struct NamedColor {
    const char* name;
    Color color;
};

// The sixteen colours of the palette by name, in the order of the icon file's colour table.
inline constexpr std::array<NamedColor, 16> kNamedColors = {{
    {"Black", clBlack},
    {"Maroon", clMaroon},
    {"Green", clGreen},
    {"Olive", clOlive},
    {"Navy", clNavy},
    {"Purple", clPurple},
    {"Teal", clTeal},
    {"Silver", clSilver},
    {"Gray", clGray},
    {"Red", clRed},
    {"Lime", clLime},
    {"Yellow", clYellow},
    {"Blue", clBlue},
    {"Fuchsia", clFuchsia},
    {"Aqua", clAqua},
    {"White", clWhite},
}};

// The name of one of the sixteen colours ("Red", "Navy"); null for any other colour.
constexpr const char* nameOf(Color color) {
    for (const NamedColor& entry : kNamedColors)
        if (entry.color == color)
            return entry.name;
    return nullptr;
}

} // namespace surface
