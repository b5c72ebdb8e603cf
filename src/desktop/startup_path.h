#pragma once

#include <QString>
#include <QStringList>

namespace desktop {

constexpr int kMaxStartupPath = 255;

// The file named after the program: the arguments after the program itself joined by single
// blanks, every double quote removed, at most 255 characters. Empty without arguments.
QString startupPath(const QStringList& arguments);

} // namespace desktop
