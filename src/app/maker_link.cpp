/*
 * Supplies the maker's address from the ICONEDIT_MAKER_URL macro and builds the link bar's caption
 * from it.
 */
#include "app/maker_link.h"

namespace app {

QString makerAddress() {
    return QStringLiteral(ICONEDIT_MAKER_URL);
}

QString linkCaption() {
    QString address = makerAddress();
    if (address.endsWith(u'/'))
        address.chop(1);
    return QStringLiteral("Icon Editor V1.5") + QString(9, u' ') + address;
}

} // namespace app
