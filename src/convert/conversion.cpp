#include "convert/conversion.h"

#include "icon/ico_writer.h"
#include "icon/preview.h"
#include "icon/transfer.h"

#include <QDir>
#include <QFileInfo>
#include <array>

namespace convert {

using namespace surface;

namespace {

struct NamedColor {
    const char* name;
    Color color;
};

// In the order of the palette and the icon file's colour table.
constexpr std::array<NamedColor, 16> kNames = {{
    {"Black", clBlack},
    {"Maroon", clMaroon},
    {"Green", clGreen},
    {"Olive", clOlive},
    {"Navy", clNavy},
    {"Purple", clPurple},
    {"Teal", clTeal},
    {"Silver", clSilver},
    {"Gray", clGray},
    {"Red", clRed},
    {"Lime", clLime},
    {"Yellow", clYellow},
    {"Blue", clBlue},
    {"Fuchsia", clFuchsia},
    {"Aqua", clAqua},
    {"White", clWhite},
}};

} // namespace

std::optional<Color> colorNamed(QStringView name) {
    if (name.startsWith(u"cl", Qt::CaseInsensitive))
        name = name.mid(2);
    for (const NamedColor& entry : kNames)
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.color;
    return std::nullopt;
}

QString colorNames() {
    QStringList names;
    for (const NamedColor& entry : kNames)
        names << QString::fromLatin1(entry.name).toLower();
    return names.join(u' ');
}

QByteArray Converter::iconFileOf(const QString& input, Color transColor) {
    const icon::OpenedPicture picture = icon::readPicture(input);
    icon::clearRasters(imTrans_, imOvr_, image1_, transColor, clBlack);
    icon::placeOnTransfer(picture, imTrans_, transColor);
    icon::transferToCells(imTrans_, image1_);
    icon::UpdatePreview(image1_, imPre_);
    return icon::encodeIco(icon::composeIcon(imPre_, transColor).icon());
}

QByteArray iconFileOf(const QString& input, Color transColor) {
    return Converter().iconFileOf(input, transColor);
}

QString outputPathIn(const QString& folder, const QString& input) {
    return QDir(folder).filePath(QFileInfo(input).completeBaseName() + QStringLiteral(".ico"));
}

} // namespace convert
