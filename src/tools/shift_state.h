#pragma once

namespace tools {

// Held modifier keys and mouse buttons of a pointer event, as a bit set.
enum ShiftBit : int {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64,
};

// Drawing moves act only with the left button alone and no modifier key.
constexpr bool isLeftDragOnly(int shift) {
    return shift == ssLeft;
}

enum class MouseButton { Left, Right, Middle };

} // namespace tools
