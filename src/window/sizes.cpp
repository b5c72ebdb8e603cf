// The sizes of the icon: which one the grid draws, the previews and the strip that show them, and
// the menu that adds and removes them.
#include "access/keyboard_access.h"
#include "colour/linear_shrink.h"
#include "colour/picture_fit.h"
#include "icon/family_sizes.h"
#include "icon/made_depths.h"
#include "icon/preview.h"
#include "surface/palette.h"
#include "widgets/grid_frame.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/size_strip.h"
#include "widgets/ui_font.h"
#include "window/layout.h"
#include "window/main_window.h"
#include "window/size_texts.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <future>
#include <system_error>

namespace window {

namespace {

// Colours and mask must both match, so a change to the mask alone still counts as a change in
// drawnIcons.
bool sameIcon(const surface::IconImage& a, const surface::IconImage& b) {
    return a.color() == b.color() && a.mask() == b.mask();
}

// What `make` gives for `key`, worked out once; the map starts afresh before it grows large.
constexpr std::size_t kMostRemembered = 64;

template <typename Map, typename Make>
typename Map::mapped_type remembered(Map& map, const typename Map::key_type& key, Make make) {
    if (const auto known = map.find(key); known != map.end())
        return known->second;
    if (map.size() >= kMostRemembered)
        map.clear();
    return map.emplace(key, make()).first->second;
}

} // namespace

grid::CellLayout TZumbel::layout() const {
    return grid::fullColourLayoutOfSide(edited_.chosen).value_or(grid::kIconLayout);
}

icon::EditedFamily TZumbel::editedNow() const {
    icon::EditedFamily now = edited_;
    if (icon::DrawnSize* chosen = now.onGrid())
        chosen->sheet = Image1->raster().image();
    else if (icon::FullColourSize* full = now.fullOnGrid())
        full->sheet = Image1->raster().image();
    return now;
}

void TZumbel::takeEdited(icon::EditedFamily edited) {
    edited_ = std::move(edited);
    if (!edited_.onGrid() && !edited_.fullOnGrid()) {
        edited_.chosen = surface::kIconSide;
        edited_.chosenFull.reset();
    }
    // The grid's raster is the chosen size's sheet from now on.
    if (icon::DrawnSize* chosen = edited_.onGrid())
        chosen->sheet = QImage();
    else if (icon::FullColourSize* full = edited_.fullOnGrid())
        full->sheet = QImage();
    stripMark_.reset();
    showChosenSize();
}

std::vector<icon::DrawnIcon> TZumbel::drawnIcons(const surface::IconImage& chosen) const {
    std::vector<icon::DrawnIcon> drawn;
    drawn.reserve(edited_.drawn.size());
    for (const icon::DrawnSize& d : edited_.drawn) {
        surface::IconImage now = chosen;
        if (&d != edited_.onGrid()) {
            // A sheet not on the grid changes only by an undo or redo, which brings another
            // sheet: its icon is worked out once.
            now = remembered(sheetIcons_, std::pair(d.sheet.cacheKey(), TransColor), [&] {
                surface::Raster sheet(grid::kSize, grid::kSize);
                sheet.setImage(d.sheet);
                return icon::iconOfCells(sheet, TransColor,
                                         grid::layoutOfSide(d.side).value_or(grid::kIconLayout));
            });
        }
        const bool changed = d.opened.isNull() || !sameIcon(now, d.opened);
        drawn.push_back({d.side, now, changed, d.member});
    }
    return drawn;
}

void TZumbel::chooseSize(int side) {
    icon::DrawnSize* next = edited_.drawnOf(side);
    stripMark_.reset();
    if ((side == edited_.chosen && !edited_.chosenFull) || !next) {
        updateStrip();
        return;
    }
    keepGridSheet();
    edited_.chosen = side;
    // The cursor lets a held press go in the cells it was made in, before the raster changes.
    applyLayout();
    // The brush, the current colour, stays the grid's.
    Image1->raster().setImage(next->sheet);
    next->sheet = QImage();
    // The table's colours are all a 16-colour image can hold.
    if (std::find(surface::kPalette.begin(), surface::kPalette.end(),
                  Image1->raster().brushColor()) == surface::kPalette.end())
        setCurrentColor(surface::clBlack);
    showChosenSize();
    refresh();
}

// Steps through the entries in strip order, starting at the first if none is marked, and stops at
// either end without wrapping. With three entries and the last marked, at + 1 is 3 and nothing
// happens.
void TZumbel::chooseNextSize(bool larger) {
    const std::vector<icon::SizeEntry> entries = sizeEntries();
    if (entries.empty())
        return;
    const std::size_t at = markedEntry(entries).value_or(0);
    if (larger ? at + 1 >= entries.size() : at == 0)
        return;
    stripChosen(int(larger ? at + 1 : at - 1));
}

// A side the grid has a layout for gets a sheet of its own. Any other side is only recorded as an
// enlargement of a drawn size. Refusals return before SaveUndo(), so they leave no empty undo
// step.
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
    const std::vector<icon::DrawnIcon> drawn = drawnIconsNow();
    // The list must not be empty, since the result is dereferenced below; removeSizeEntry never
    // takes away the kIconSide entry. With 16 and 32 drawn, a new 24 is 8 away from both and is
    // made from the 32.
    const auto nearest = std::min_element(drawn.begin(), drawn.end(), [&](auto& a, auto& b) {
        return icon::nearerSide(a.side, b.side, side);
    });
    surface::Raster sheet(grid::kSize, grid::kSize);
    icon::drawSheet(sheet, icon::madeOfSize(nearest->icon, side), TransColor);
    // Taken before the insert, so that undoing brings back the family without the new size.
    SaveUndo();
    icon::DrawnSize made;
    made.side = side;
    made.sheet = sheet.image();
    // Inserting before the first larger side keeps the list ascending: 24 added to 16, 32, 48 goes
    // before the 32. With no larger side it goes to the end.
    const auto at = std::find_if(edited_.drawn.begin(), edited_.drawn.end(),
                                 [&](const icon::DrawnSize& d) { return d.side > side; });
    edited_.drawn.insert(at, made);
    chooseSize(side);
}

void TZumbel::removeSizeEntry(std::size_t index) {
    const std::vector<icon::SizeEntry> entries = sizeEntries();
    if (index >= entries.size())
        return;
    const icon::SizeEntry entry = entries[index];
    if (!icon::isRemovable(edited_, entry))
        return;
    SaveUndo();
    switch (entry.kind) {
    case icon::SizeEntry::Kind::Drawn: {
        if (entry.full) {
            // Only this image goes: the other depths of its size stay.
            if (edited_.chosenFull == entry.full)
                chooseSize(surface::kIconSide);
            icon::removeMember(edited_, entry.member);
            break;
        }
        if (edited_.chosen == entry.width)
            chooseSize(surface::kIconSide);
        // Its full-colour images stay, each an entry of its own.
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

std::vector<icon::DrawnIcon> TZumbel::drawnIconsNow() const {
    // The icon preview shows the grid's icon once the previews were drawn.
    return drawnIcons(ImIcon->icon().isNull()
                          ? icon::iconOfCells(Image1->raster(), TransColor, layout())
                          : ImIcon->icon());
}

std::vector<icon::SizeEntry> TZumbel::sizeEntries() const {
    return icon::sizeEntriesOf(edited_, drawnIconsNow(), fullIconsNow());
}

std::optional<std::size_t> TZumbel::markedEntry(const std::vector<icon::SizeEntry>& entries) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const icon::SizeEntry& e = entries[i];
        const bool onGrid = e.full ? icon::isOnGrid(edited_, *e.full)
                                   : !edited_.chosenFull && e.width == edited_.chosen;
        if (stripMark_ ? (e.kind == icon::SizeEntry::Kind::Kept && e.member == *stripMark_)
                       : (e.kind == icon::SizeEntry::Kind::Drawn && onGrid))
            return i;
    }
    return std::nullopt;
}

void TZumbel::applyLayout() {
    // A selection is of the cells of one size.
    if (selectionFrame_)
        dropSelection();
    Image1->setCellLayout(layout());
    ImOvr->setCellLayout(layout());
    // Inside Shape17 lie the overlay's 257 pixels, the last row and column the window's: they
    // close the cells of the 32 × 32 and the 16 × 16, but would run dark through the frame of
    // the others, which are framed on device pixels instead, evenly at every scale.
    const bool framed = layout().framed();
    Frame->setCellLayout(layout());
    Frame->setVisible(framed);
    Shape17->setVisible(!framed);
    if (keyboard_)
        keyboard_->setCellLayout(layout());
}

void TZumbel::showChosenSize() {
    applyLayout();
    for (TImage* preview : {ImPre, ImAnd, ImIcon, ImOr})
        placePreview(*preview, edited_.chosen);
    ImIcon->setToolTip(
        edited_.hasSeveralSizes()
            ? QCoreApplication::translate("Window", "Icon Preview, Right-Click for Sizes")
            : QCoreApplication::translate("Window", "Icon Preview"));
    showColourHints();
    update();
}

void TZumbel::createSizeStrip() {
    Strip = new widgets::SizeStrip(this);
    Strip->setObjectName(QStringLiteral("Strip"));
    Strip->setFont(widgets::uiFont(11));
    Strip->setAccessibleName(QCoreApplication::translate("Accessibility", "Sizes of the icon"));
    // A large image shown smaller keeps its light: each shown pixel the average of its area.
    Strip->setShrink([](const QImage& picture, const QSize& size) {
        return colour::shrinkInLinearLight(picture, size);
    });
    Strip->hide();
    connect(Strip, &widgets::SizeStrip::chosen, this,
            [this](int index) { dispatch([&] { stripChosen(index); }); });
    connect(Strip, &widgets::SizeStrip::menuRequested, this, [this](int index, QPoint at) {
        dispatch([&] {
            showSizeMenu(index >= 0 ? std::optional<std::size_t>(std::size_t(index)) : std::nullopt,
                         at);
        });
    });
}

void TZumbel::createGridFrame() {
    Frame = new widgets::GridFrame(this, Shape17->geometry(), Image1->pos() - Shape17->pos(),
                                   surface::toQColor(Shape17->penColor()));
    Frame->setObjectName(QStringLiteral("Frame"));
    Frame->stackUnder(Image1);
    Frame->hide();
}

void TZumbel::stripChosen(int index) {
    const std::vector<icon::SizeEntry> entries = sizeEntries();
    if (index < 0 || std::size_t(index) >= entries.size())
        return;
    const icon::SizeEntry& entry = entries[std::size_t(index)];
    switch (entry.kind) {
    case icon::SizeEntry::Kind::Drawn:
        if (entry.full)
            chooseFullColour(*entry.full);
        else
            chooseSize(entry.width);
        break;
    case icon::SizeEntry::Kind::Kept:
        stripMark_ = entry.member;
        updateStrip();
        break;
    case icon::SizeEntry::Kind::Enlarged:
        for (const icon::EnlargedSize& e : edited_.enlarged)
            if (e.side == entry.width)
                chooseSize(e.source);
        break;
    }
}

namespace {

std::tuple<int, int, qint64, qint64> keptKey(const icon::IconMember& member) {
    return {int(icon::SizeEntry::Kind::Kept), member.width,
            qint64(quintptr(member.data.constData())), member.data.size()};
}

} // namespace

TZumbel::StripKey TZumbel::stripKey(const icon::SizeEntry& entry) const {
    // A picture depends on its icon's pixels, or on the bytes of a kept image, alone.
    if (entry.kind == icon::SizeEntry::Kind::Kept)
        return keptKey(edited_.family.members[entry.member]);
    return StripKey{int(entry.kind), entry.width, entry.icon.color().cacheKey(),
                    entry.icon.mask().cacheKey()};
}

void TZumbel::beginKeptPictures(const icon::IconFamily& family) {
    keptPictures_ = {}; // those of a family opened before and never shown
    // An image of a side the grid has no cells for is shown as it is read. The largest (a 256 ×
    // 256 PNG, say) takes as long to decode as the rest of opening: it is decoded meanwhile.
    std::vector<icon::IconMember> kept;
    std::vector<StripKey> keys;
    for (const icon::IconMember& m : family.members)
        if (m.isRead() && !grid::layoutOfSide(m.width) && !grid::fullColourLayoutOfSide(m.width)) {
            kept.push_back(m);
            keys.push_back(keptKey(m));
        }
    if (kept.empty())
        return;
    try {
        keptPictures_.pictures = std::async(std::launch::async, [kept = std::move(kept)] {
            std::vector<QImage> pictures;
            pictures.reserve(kept.size());
            for (const icon::IconMember& m : kept)
                pictures.push_back(icon::keptPicture(m));
            return pictures;
        });
        keptPictures_.keys = std::move(keys);
    } catch (const std::system_error&) {
        // No thread to be had: the strip makes them when it shows them.
    }
}

void TZumbel::takeKeptPictures(const std::vector<icon::SizeEntry>& entries) const {
    if (!keptPictures_.pictures.valid())
        return;
    std::vector<QImage> pictures = keptPictures_.pictures.get();
    // Only those of entries shown now: the bytes a key names may have gone since, and their place
    // be another image's.
    const std::vector<StripKey>& keys = keptPictures_.keys;
    for (const icon::SizeEntry& e : entries)
        if (const auto at = std::find(keys.begin(), keys.end(), stripKey(e)); at != keys.end())
            stripPictures_.insert_or_assign(*at, pictures[std::size_t(at - keys.begin())]);
    keptPictures_ = {};
}

QImage TZumbel::stripPicture(const icon::SizeEntry& entry) const {
    return remembered(stripPictures_, stripKey(entry),
                      [&] { return icon::entryPicture(edited_, entry); });
}

void TZumbel::makeStripPictures(const std::vector<icon::SizeEntry>& entries) const {
    // Those begun as the family opened are not made again; they are taken last, as late as can be.
    const std::vector<StripKey>& begun = keptPictures_.keys;
    std::vector<const icon::SizeEntry*> missing;
    for (const icon::SizeEntry& e : entries)
        if (const StripKey key = stripKey(e);
            !stripPictures_.contains(key) &&
            std::find(begun.begin(), begun.end(), key) == begun.end())
            missing.push_back(&e);
    // One new picture is the grid's size after a change: made where it is needed, as always.
    if (missing.size() < 2) {
        takeKeptPictures(entries);
        return;
    }
    // Several are new when a family has just opened. They are made on another thread while this
    // one measures the captions, which the strip does next: its font's first text loads the
    // font, which takes about as long as the pictures. Nothing changes the sizes meanwhile.
    std::future<std::vector<QImage>> made;
    try {
        made = std::async(std::launch::async, [&] {
            std::vector<QImage> pictures;
            pictures.reserve(missing.size());
            for (const icon::SizeEntry* e : missing)
                pictures.push_back(icon::entryPicture(edited_, *e));
            return pictures;
        });
    } catch (const std::system_error&) {
        takeKeptPictures(entries);
        return; // no thread to be had: stripPicture makes them here, one after the other
    }
    const QFontMetrics metrics = Strip->fontMetrics();
    for (const icon::SizeEntry& e : entries)
        (void)metrics.horizontalAdvance(sizeCaption(e));
    const std::vector<QImage> pictures = made.get();
    if (stripPictures_.size() + missing.size() + begun.size() > kMostRemembered)
        stripPictures_.clear();
    for (std::size_t i = 0; i < missing.size(); ++i)
        stripPictures_.emplace(stripKey(*missing[i]), pictures[i]);
    takeKeptPictures(entries);
}

void TZumbel::updateStrip() {
    // With the 32 × 32 alone the window is as it always was.
    const QSize kWindow = kWindowSize + QSize(columnShift(), 0);
    if (!Strip)
        return;
    if (!edited_.hasSeveralSizes()) {
        if (Strip->isVisible() || size() != kWindow) {
            Strip->hide();
            Strip->setEntries({}, -1);
            setFixedSize(kWindow);
            keepRastersOffScreen();
        }
        return;
    }
    const std::vector<icon::SizeEntry> entries = sizeEntries();
    makeStripPictures(entries);
    std::vector<widgets::StripEntry> shown;
    shown.reserve(entries.size());
    for (const icon::SizeEntry& e : entries) {
        QString spoken = sizeAndColours(e);
        if (e.kind == icon::SizeEntry::Kind::Enlarged)
            spoken = QCoreApplication::translate("Sizes", "%1, enlarged").arg(spoken);
        // Size and depth in the text, the hint and the name alike: three 16 × 16 images of
        // 16, 256 colours and 32 bits are three different pictures to Windows.
        shown.push_back({stripPicture(e), sizeCaption(e), spoken, depthName(e), spoken});
    }
    const std::optional<std::size_t> marked = markedEntry(entries);
    // Right of the preview column, as far from it as the column is from the window's edge.
    const int kLeft = 403 + columnShift();
    constexpr int kTop = 48, kHeight = 313, kMargin = 10;
    Strip->setDarkGround(surface::toQColor(Panel1->color()));
    Strip->setMostWidth(kMostWindowWidth - kLeft - kMargin);
    Strip->setEntries(std::move(shown), marked ? int(*marked) : -1);
    const int width = Strip->requiredWidth(kHeight);
    Strip->setGeometry(kLeft, kTop, width, kHeight);
    Strip->show();
    // Large pictures shown smaller are made meanwhile, while the rest of the window paints.
    Strip->prepareShrunk();
    setFixedSize(kLeft + width + kMargin, kWindow.height());
    keepRastersOffScreen();
}

void TZumbel::keepRastersOffScreen() {
    for (TImage* image : offScreenImages())
        keepOffScreen(*image, width());
}

void TZumbel::showSizeMenu(std::optional<std::size_t> entry, const QPoint& globalPos) {
    const std::vector<icon::SizeEntry> entries = sizeEntries();
    if (!entry)
        entry = markedEntry(entries);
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
    const bool removable =
        entry && *entry < entries.size() && icon::isRemovable(edited_, entries[*entry]);
    // Opened on one entry while another is ringed, the menu says which one goes.
    QAction* remove = menu.addAction(
        removable
            ? QCoreApplication::translate("Sizes", "Remove %1").arg(sizeAndDepth(entries[*entry]))
            : QCoreApplication::translate("Sizes", "Remove This Size"));
    remove->setEnabled(removable);
    if (removable) {
        const std::size_t index = *entry;
        connect(remove, &QAction::triggered, this,
                [this, index] { dispatch([&] { removeSizeEntry(index); }); });
    }
    // Other depths once the icon has several sizes; an icon of one image keeps its menu.
    if (edited_.hasSeveralSizes())
        addDepthEntries(menu, entry && *entry < entries.size() ? &entries[*entry] : nullptr,
                        entry.value_or(0));
    popUpMenu(menu, globalPos);
}

void TZumbel::addDepthEntries(QMenu& menu, const icon::SizeEntry* entry, std::size_t at) {
    menu.addSeparator();
    for (const int side : grid::kFullColourSides) {
        QAction* add =
            menu.addAction(QCoreApplication::translate("Sizes", "Add %1 × %1, 32 Bits").arg(side));
        add->setEnabled(!icon::hasFullColourOf(edited_, side));
        connect(add, &QAction::triggered, this,
                [this, side] { dispatch([&] { addFullColourSize(side); }); });
    }
    // Made from the entry the menu was opened on: a full-colour image of a size drawn in 16
    // colours.
    const bool makes = entry && entry->full && grid::layoutOfSide(entry->width).has_value();
    QAction* make = menu.addAction(
        makes ? QCoreApplication::translate("Sizes", "Make 16 Colours from %1")
                    .arg(sizeAndDepth(*entry))
              : QCoreApplication::translate("Sizes", "Make 16 Colours from This Size"));
    make->setEnabled(makes);
    if (makes) {
        const std::size_t index = *entry->full;
        connect(make, &QAction::triggered, this,
                [this, index] { dispatch([&] { makeSixteenColours(index); }); });
    }
    const bool replaces = entry && icon::takesPicture(*entry);
    QAction* replace = menu.addAction(
        replaces ? QCoreApplication::translate("Sizes", "Replace %1 by a Picture…")
                       .arg(sizeAndDepth(*entry))
                 : QCoreApplication::translate("Sizes", "Replace This Size by a Picture…"));
    replace->setEnabled(replaces);
    if (replaces) {
        connect(replace, &QAction::triggered, this,
                [this, at] { dispatch([&] { replaceByPicture(at); }); });
    }
    // Or by the picture on the clipboard, while it holds one.
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    const bool pastes = replaces && clipboard && clipboard->hasImage();
    QAction* paste = menu.addAction(
        replaces ? QCoreApplication::translate("Sizes", "Replace %1 by the Pasted Picture")
                       .arg(sizeAndDepth(*entry))
                 : QCoreApplication::translate("Sizes", "Replace This Size by the Pasted Picture"));
    paste->setEnabled(pastes);
    if (pastes) {
        connect(paste, &QAction::triggered, this,
                [this, at] { dispatch([&] { replaceByPasted(at); }); });
    }
}

} // namespace window
