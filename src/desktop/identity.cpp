/*
 * Assembles the program's names and texts from literals and build-time macros. Both the window
 * caption and the link text take the version from programVersion(), so the two cannot differ.
 */
#include "desktop/identity.h"

namespace desktop {

QString applicationTitle() {
    return QStringLiteral("Icon Editor");
}

QString windowCaption() {
    return QStringLiteral("Veldo's Icon Editor ") + programVersion();
}

QString programVersion() {
    return QStringLiteral(ICONEDIT_VERSION);
}

QString applicationId() {
    return QStringLiteral(ICONEDIT_APP_ID);
}

QString makerAddress() {
    return QStringLiteral(ICONEDIT_MAKER_URL);
}

QString linkCaption() {
    QString address = makerAddress();
    // Only one closing slash goes; an address without one stays whole.
    if (address.endsWith(u'/'))
        address.chop(1);
    return QStringLiteral("Icon Editor V") + programVersion() + QString(9, u' ') + address;
}

} // namespace desktop
