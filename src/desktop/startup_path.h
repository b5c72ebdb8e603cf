#pragma once

#include <QString>
#include <QStringList>

namespace desktop {

constexpr int kMaxStartupPath = 255;

// The file named after the program: the arguments after the program itself joined by single
// blanks, every double quote removed, at most 255 characters. Empty without arguments.
QString startupPath(const QStringList& arguments);

// Where the file named at start lies: a relative `path` taken in `startFolder` (the folder the
// program was started in), so that Save proposes the file itself and not a namesake in whatever
// folder the dialog shows; an absolute or empty one as it is.
QString startupFileIn(const QString& path, const QString& startFolder);

} // namespace desktop
