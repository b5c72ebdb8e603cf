#pragma once

#include <QString>

namespace app {

// The maker's web page, ending with a slash; the link bar opens it.
QString makerAddress();

// What the link bar says: the program and version, nine spaces, and the address without its
// closing slash.
QString linkCaption();

} // namespace app
