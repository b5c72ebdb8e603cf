#include "convert/conversion.h"

#include "icon/ico_writer.h"
#include "icon/transfer.h"
#include "surface/color_names.h"

#include <QDir>
#include <QFileInfo>

namespace convert {

using namespace surface;

std::optional<Color> colorNamed(QStringView name) {
    if (name.startsWith(u"cl", Qt::CaseInsensitive))
        name = name.mid(2);
    for (const NamedColor& entry : kNamedColors)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.color;
    return std::nullopt;
}

QString colorNames() {
    QStringList names;
    for (const NamedColor& entry : kNamedColors)
        names << QString::fromLatin1(entry.name).toLower();
    return names.join(u' ');
}

QByteArray Converter::iconFileOf(const QString& input, Color transColor) {
    const icon::OpenedPicture picture = icon::readPicture(input);
    icon::placeOnTransfer(picture, imTrans_, transColor);
    return icon::encodeIco(icon::iconOfTransfer(imTrans_, transColor));
}

QByteArray iconFileOf(const QString& input, Color transColor) {
    return Converter().iconFileOf(input, transColor);
}

QString outputPathIn(const QString& folder, const QString& input) {
    return QDir(folder).filePath(QFileInfo(input).completeBaseName() + QStringLiteral(".ico"));
}

} // namespace convert
