#pragma once

#include "colour/palette_reduce.h"
#include "surface/color.h"

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>
#include <vector>

namespace convert {

// --into: the icons to put into a program, and where.
struct IntoProgram {
    QStringList inputs;
    QString program;
    QString output;                   // -o: a new program; empty to replace the program itself
    std::optional<std::size_t> index; // --index, from 1
    QString name;                     // --name
    bool allowUnsigned = false;       // --unsigned
    surface::Color transColor = surface::clWhite;
    bool transparentGiven = false;
    std::vector<int> sizes;
    colour::Dither dither = colour::Dither::None;
};

// The .ico file whose images are those of each input's first icon, converted as the converter
// converts it, in the order of the inputs. Throws the first input's failure, named by it.
QByteArray familyOfInputs(const IntoProgram& into);

// Puts the inputs' icon into the program (programs::writeIconIntoProgram): "PROGRAM: message"
// on `err` when it fails, and the note that the program must be signed again when its
// signature was left out. True when the program was written.
bool writeIntoProgram(const IntoProgram& into, QTextStream& err);

} // namespace convert
