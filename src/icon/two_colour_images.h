#pragma once

#include "formats/ico_writer.h"
#include "icon/icon_family.h"

#include <QImage>
#include <array>
#include <optional>

namespace icon {

// A 2-colour image of the family keeps its depth while what it shows can be held in its own two
// colours: it is saved so, and the strip names it so.

// The two colours of a 2-colour image as read (its table); none for another image or one whose
// table cannot be read.
std::optional<std::array<QRgb, 2>> twoColoursOf(const IconMember& member);

// Whether a 2-colour image in `table` holds `pixels` exactly: every opaque one (alpha 128 and
// above) is one of the two, and a see-through one has a black entry to be stored as (under the
// mask any other colour inverts the background).
bool fitsTwoColours(const QImage& pixels, const std::array<QRgb, 2>& table);

// `pixels` as a 2-colour image in `table`, each opaque pixel the nearer of the two as it looks
// (colour::reduceToTable), alpha below 128 see-through; none where it has see-through pixels and
// neither colour is black.
std::optional<formats::StoredIcoImage> storedInTwoColours(const QImage& pixels,
                                                          const std::array<QRgb, 2>& table);

// The image a drawn size's changed `icon` is saved as, given the family image it was drawn from:
// 2 colours where that image has them and the icon still fits them; none otherwise (then it is
// saved in 16 colours).
std::optional<formats::StoredIcoImage> keptInTwoColours(const IconFamily& family,
                                                        std::optional<std::size_t> member,
                                                        const surface::IconImage& icon);

} // namespace icon
