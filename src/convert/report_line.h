#pragma once

#include "surface/editor_error.h"

#include <QString>

namespace convert {

// The line that reports `message` about `source` (an input, or one icon of it): "SOURCE:
// MESSAGE", or the message alone where it names the file itself ("Cannot open file SOURCE: ..."),
// so that no line says the path twice.
QString reportLine(const QString& source, const QString& message);

// What the converter says when `input` fails to open or read: the editor's message, with the
// system's reason where the window leaves it out (icons and bitmaps named .ico or .bmp keep their
// short message there).
QString failureOf(const surface::EditorError& error, const QString& input);

// How messages name the converter's standard output.
QString standardOutputName();

} // namespace convert
