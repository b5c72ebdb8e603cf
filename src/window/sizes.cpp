// The sizes of the icon: which one the grid draws, the previews and the strip that show them, and
// the menu that adds and removes them.
#include "icon/family_sizes.h"
#include "icon/picture_fit.h"
#include "icon/preview.h"
#include "widgets/image_view.h"
#include "widgets/shape.h"
#include "window/layout.h"
#include "window/main_window.h"

#include <QCoreApplication>
#include <QMenu>
#include <algorithm>
#include <cstdlib>

namespace window {

namespace {

bool sameIcon(const surface::IconImage& a, const surface::IconImage& b) {
    return a.color() == b.color() && a.mask() == b.mask();
}

} // namespace

grid::CellLayout TZumbel::layout() const {
    return grid::layoutOfSide(edited_.chosen).value_or(grid::kIconLayout);
}

icon::EditedFamily TZumbel::editedNow() const {
    icon::EditedFamily now = edited_;
    if (icon::DrawnSize* chosen = now.drawnOf(now.chosen))
        chosen->sheet = Image1->raster().image();
    return now;
}

void TZumbel::takeEdited(icon::EditedFamily edited) {
    edited_ = std::move(edited);
    if (!edited_.drawnOf(edited_.chosen))
        edited_.chosen = icon::kIconSide;
    // The grid's raster is the chosen size's sheet from now on.
    if (icon::DrawnSize* chosen = edited_.drawnOf(edited_.chosen))
        chosen->sheet = QImage();
    stripMark_.reset();
    showChosenSize();
}

std::vector<icon::DrawnIcon> TZumbel::drawnIcons(const surface::IconImage& chosen) const {
    std::vector<icon::DrawnIcon> drawn;
    drawn.reserve(edited_.drawn.size());
    for (const icon::DrawnSize& d : edited_.drawn) {
        surface::IconImage now = chosen;
        if (d.side != edited_.chosen) {
            surface::Raster sheet(grid::kSize, grid::kSize);
            sheet.setImage(d.sheet);
            now = icon::iconOfCells(sheet, TransColor,
                                    grid::layoutOfSide(d.side).value_or(grid::kIconLayout));
        }
        const bool changed = d.opened.isNull() || !sameIcon(now, d.opened);
        drawn.push_back({d.side, now, changed, d.member});
    }
    return drawn;
}

void TZumbel::chooseSize(int side) {
    icon::DrawnSize* next = edited_.drawnOf(side);
    stripMark_.reset();
    if (side == edited_.chosen || !next) {
        updateStrip();
        return;
    }
    if (icon::DrawnSize* current = edited_.drawnOf(edited_.chosen))
        current->sheet = Image1->raster().image();
    edited_.chosen = side;
    // The brush, the current colour, stays the grid's.
    Image1->raster().setImage(next->sheet);
    next->sheet = QImage();
    showChosenSize();
    refresh();
}

void TZumbel::chooseNextSize(bool larger) {
    const std::vector<icon::SizeEntry> entries = sizeEntries();
    if (entries.empty())
        return;
    // Where the strip's mark is now.
    std::size_t at = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const icon::SizeEntry& e = entries[i];
        if (stripMark_ ? (e.kind == icon::SizeEntry::Kind::Kept && e.member == *stripMark_)
                       : (e.kind == icon::SizeEntry::Kind::Drawn && e.width == edited_.chosen))
            at = i;
    }
    if (larger ? at + 1 >= entries.size() : at == 0)
        return;
    const icon::SizeEntry& next = entries[larger ? at + 1 : at - 1];
    switch (next.kind) {
    case icon::SizeEntry::Kind::Drawn:
        chooseSize(next.width);
        break;
    case icon::SizeEntry::Kind::Kept:
        stripMark_ = next.member;
        updateStrip();
        break;
    case icon::SizeEntry::Kind::Enlarged:
        // An enlarged size is drawn on its source.
        for (const icon::EnlargedSize& e : edited_.enlarged)
            if (e.side == next.width)
                chooseSize(e.source);
        break;
    }
}

void TZumbel::addSize(int side) {
    const bool drawable = grid::layoutOfSide(side).has_value();
    if (drawable ? edited_.drawnOf(side) != nullptr
                 : std::any_of(edited_.enlarged.begin(), edited_.enlarged.end(),
                               [&](const icon::EnlargedSize& e) { return e.side == side; }))
        return;
    if (!drawable) {
        const std::optional<int> source = icon::enlargementSource(edited_, side);
        if (!source || side > icon::kLargestFamilySide)
            return;
        SaveUndo();
        edited_.enlarged.push_back({side, *source});
        refresh();
        return;
    }
    // Made from the nearest drawn size, the larger of two equally near, as the converter makes
    // a missing size; then it is the user's to retouch.
    const std::vector<icon::DrawnIcon> drawn =
        drawnIcons(icon::iconOfCells(Image1->raster(), TransColor, layout()));
    const auto nearest = std::min_element(drawn.begin(), drawn.end(), [&](auto& a, auto& b) {
        return std::pair(std::abs(a.side - side), -a.side) <
               std::pair(std::abs(b.side - side), -b.side);
    });
    surface::Raster sheet(grid::kSize, grid::kSize);
    icon::drawSheet(sheet, icon::madeOfSize(nearest->icon, side), TransColor);
    SaveUndo();
    icon::DrawnSize made;
    made.side = side;
    made.sheet = sheet.image();
    const auto at = std::find_if(edited_.drawn.begin(), edited_.drawn.end(),
                                 [&](const icon::DrawnSize& d) { return d.side > side; });
    edited_.drawn.insert(at, made);
    chooseSize(side);
    refresh();
}

void TZumbel::removeSizeEntry(std::size_t index) {
    const std::vector<icon::SizeEntry> entries = sizeEntries();
    if (index >= entries.size())
        return;
    const icon::SizeEntry entry = entries[index];
    if (entry.kind == icon::SizeEntry::Kind::Drawn && entry.width == icon::kIconSide)
        return;
    SaveUndo();
    switch (entry.kind) {
    case icon::SizeEntry::Kind::Drawn: {
        if (edited_.chosen == entry.width)
            chooseSize(icon::kIconSide);
        // The size goes whole: its drawn image and every other image of its size.
        for (std::size_t i = edited_.family.members.size(); i-- > 0;)
            if (edited_.family.members[i].isSquareOf(entry.width))
                icon::removeMember(edited_, i);
        std::erase_if(edited_.drawn,
                      [&](const icon::DrawnSize& d) { return d.side == entry.width; });
        // What was enlarged from it follows another drawn size, or goes.
        for (icon::EnlargedSize& e : edited_.enlarged)
            if (e.source == entry.width)
                e.source = icon::enlargementSource(edited_, e.side).value_or(0);
        std::erase_if(edited_.enlarged, [](const icon::EnlargedSize& e) { return e.source == 0; });
        break;
    }
    case icon::SizeEntry::Kind::Kept:
        icon::removeMember(edited_, entry.member);
        break;
    case icon::SizeEntry::Kind::Enlarged:
        std::erase_if(edited_.enlarged,
                      [&](const icon::EnlargedSize& e) { return e.side == entry.width; });
        break;
    }
    stripMark_.reset();
    showChosenSize();
    refresh();
}

std::vector<icon::SizeEntry> TZumbel::sizeEntries() const {
    const std::vector<icon::DrawnIcon> drawn = drawnIcons(
        ImIcon->icon().isNull() ? icon::iconOfCells(Image1->raster(), TransColor, layout())
                                : ImIcon->icon());
    return icon::sizeEntriesOf(edited_, drawn);
}

void TZumbel::showChosenSize() {
    for (TImage* preview : {ImPre, ImAnd, ImIcon, ImOr})
        placePreview(*preview, edited_.chosen);
    ImIcon->setToolTip(
        edited_.hasSeveralSizes()
            ? QCoreApplication::translate("Window", "Icon Preview, Right-Click for Sizes")
            : QCoreApplication::translate("Window", "Icon Preview"));
    update();
}

void TZumbel::updateStrip() {}

void TZumbel::showSizeMenu(std::optional<std::size_t> entry, const QPoint& globalPos) {
    const std::vector<icon::SizeEntry> entries = sizeEntries();
    if (!entry) {
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].kind == icon::SizeEntry::Kind::Drawn &&
                entries[i].width == edited_.chosen)
                entry = i;
    }
    QMenu menu(this);
    for (const int side : {16, 24, 48}) {
        QAction* add =
            menu.addAction(QCoreApplication::translate("Sizes", "Add %1 × %1").arg(side));
        add->setEnabled(!edited_.drawnOf(side));
        connect(add, &QAction::triggered, this, [this, side] { dispatch([&] { addSize(side); }); });
    }
    const int large = icon::kLargestFamilySide;
    QAction* enlarge =
        menu.addAction(QCoreApplication::translate("Sizes", "Add %1 × %1, Enlarged").arg(large));
    const bool hasLarge = std::any_of(entries.begin(), entries.end(),
                                      [&](const icon::SizeEntry& e) { return e.width == large; });
    enlarge->setEnabled(!hasLarge && icon::enlargementSource(edited_, large).has_value());
    connect(enlarge, &QAction::triggered, this,
            [this, large] { dispatch([&] { addSize(large); }); });
    menu.addSeparator();
    QAction* remove = menu.addAction(QCoreApplication::translate("Sizes", "Remove This Size"));
    const bool removable = entry && *entry < entries.size() &&
                           !(entries[*entry].kind == icon::SizeEntry::Kind::Drawn &&
                             entries[*entry].width == icon::kIconSide);
    remove->setEnabled(removable);
    if (removable) {
        const std::size_t index = *entry;
        connect(remove, &QAction::triggered, this,
                [this, index] { dispatch([&] { removeSizeEntry(index); }); });
    }
    popUpMenu(menu, globalPos);
}

} // namespace window
