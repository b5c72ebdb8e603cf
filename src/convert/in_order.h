#pragma once

#include "surface/color.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

namespace convert {

// One input's outcome: its icon file, or the editor's message for why it could not be read.
struct Converted {
    QByteArray iconFile;
    QString error; // empty when converted
};

// Converts every input and hands each outcome to `take` on the calling thread, in the order of
// the inputs. A long list is converted ahead on the other cores while `take` works (it writes the
// files), so reading and writing overlap; a short one is converted on the calling thread alone.
void convertInOrder(const QStringList& inputs, surface::Color transColor,
                    const std::function<void(qsizetype index, Converted&& outcome)>& take);

} // namespace convert
