#pragma once

namespace tools {

// The codes the tool buttons set; they do not follow the buttons' order.
enum ToolCode : int {
    kPen = 1,
    kRectOutline = 2,
    kLine = 3,
    kRectSolid = 4,
    kEllipseOutline = 5,
    kEllipseSolid = 6,
    kFloodFill = 7,
    // The second tool column's.
    kColourPicker = 8,
    kSelection = 9,
    kReplaceColour = 10,
};

constexpr bool isShapeTool(int tool) {
    return tool >= kRectOutline && tool <= kEllipseSolid;
}
constexpr bool isSolidTool(int tool) {
    return tool == kRectSolid || tool == kEllipseSolid;
}
// The tools whose presses the overlay takes: the shapes' rubber band and the fill's blocks.
constexpr bool usesOverlay(int tool) {
    return isShapeTool(tool) || tool == kFloodFill;
}

} // namespace tools
