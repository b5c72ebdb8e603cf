#include "app/main_window.h"

namespace app {

void TZumbel::Image1MouseDown(tools::MouseButton /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}

void TZumbel::Image1MouseMove(int /*shift*/, int /*x*/, int /*y*/) {}

void TZumbel::Image1MouseUp(tools::MouseButton /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}

void TZumbel::ImOvrMouseDown(tools::MouseButton /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}

void TZumbel::ImOvrMouseMove(int /*shift*/, int /*x*/, int /*y*/) {}

void TZumbel::ImOvrMouseUp(tools::MouseButton /*button*/, int /*shift*/, int /*x*/, int /*y*/) {}

void TZumbel::ShapeMouseDown(int /*index*/) {}

void TZumbel::STransparentMouseDown() {}

void TZumbel::Panel1Click() {}

void TZumbel::ImPreClick() {}

void TZumbel::BuSaveClick() {}

void TZumbel::BuOpenClick() {}

void TZumbel::BuUndoClick() {}

void TZumbel::BuNewClick() {}

void TZumbel::BuDrawClick() {}

void TZumbel::BuLineClick() {}

void TZumbel::BuRectClick() {}

void TZumbel::BuBoxClick() {}

void TZumbel::BuOvalClick() {}

void TZumbel::BuOval2Click() {}

void TZumbel::BuFillClick() {}

void TZumbel::ButtonRoRightClick() {}

void TZumbel::ButtonRoLeftClick() {}

void TZumbel::ButtonRoUpClick() {}

void TZumbel::ButtonRoDownClick() {}

void TZumbel::Panel3Click() {}

void TZumbel::FormClose() {}

} // namespace app
