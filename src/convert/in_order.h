#pragma once

#include "convert/conversion.h"
#include "surface/color.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace convert {

// One input's outcome: the icons asked for, or the editor's message for why it could not be read.
struct Converted {
    std::vector<ConvertedIcon> icons;
    QString error; // empty when the file was read
};

// Converts every input (its icon at `index`, from 0, or every icon without one) and hands each
// outcome to `take` on the calling thread, in the order of the inputs. A long list is converted
// ahead on the other cores while `take` works (it writes the files), so reading and writing
// overlap; a short one is converted on the calling thread alone. `sizes`,
// `picturesBringTransparent` and `depths` as Converter takes them.
void convertInOrder(const QStringList& inputs, surface::Color transColor,
                    std::optional<std::size_t> index, colour::Dither dither,
                    const std::function<void(qsizetype index, Converted&& outcome)>& take,
                    const std::vector<int>& sizes = {}, bool picturesBringTransparent = false,
                    const std::vector<int>& depths = {});

} // namespace convert
