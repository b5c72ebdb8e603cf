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
};

constexpr bool isShapeTool(int tool) {
    return tool >= kRectOutline && tool <= kEllipseSolid;
}
constexpr bool isSolidTool(int tool) {
    return tool == kRectSolid || tool == kEllipseSolid;
}

} // namespace tools
