#pragma once

#include <QString>

// Who the program is: its names, its version and its maker's page, each written once.
namespace desktop {

// The program's title: the caption of every error report and the application's name. The main
// window carries a caption of its own.
QString applicationTitle();

// The main window's caption, with the version.
QString windowCaption();

// The build's version, e.g. "1.5".
QString programVersion();

// The name the desktop entry, the metainfo and the running program share, so that the desktop
// matches the window to its menu entry.
QString applicationId();

// The maker's web page, ending with a slash; the link bar opens it.
QString makerAddress();

// What the link bar says: the program and version, nine spaces, and the address without its
// closing slash.
QString linkCaption();

} // namespace desktop
