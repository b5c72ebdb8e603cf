// The icon's sizes in the window: drawn on the grid one at a time, shown side by side in the
// strip, added and removed through the menu, undone across sizes, and saved as one file.
#include "access/keyboard_access.h"
#include "formats/ico_full_colour.h"
#include "formats/ico_writer.h"
#include "grid/cell_layout.h"
#include "widgets/image_view.h"
#include "widgets/panel.h"
#include "widgets/size_strip.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace surface;
using app_test::fileBytes;
using app_test::ScriptedWindow;

namespace {

// The colour of cell (c, r) of the size the grid shows.
Color cellIn(const window::TZumbel& w, int c, int r) {
    const grid::CellLayout l = w.layout();
    return w.Image1->raster().pixel(l.centreOf(c), l.centreOf(r));
}

// A press and release of the pen at a cell of the size the grid shows.
void penAt(window::TZumbel& w, int c, int r) {
    const grid::CellLayout l = w.layout();
    w.Image1MouseDown(tools::MouseButton::Left, tools::ssLeft, l.centreOf(c), l.centreOf(r));
    w.Image1MouseUp(tools::MouseButton::Left, 0, l.centreOf(c), l.centreOf(r));
}

// The menu's entries as it pops up, each with whether it can be chosen; and a way to choose one.
struct MenuScript {
    explicit MenuScript(window::TZumbel& w) {
        w.popUpMenu = [this](QMenu& menu, const QPoint&) {
            entries.clear();
            for (QAction* a : menu.actions())
                if (!a->isSeparator())
                    entries.push_back({a->text(), a->isEnabled()});
            for (QAction* a : menu.actions())
                if (a->text() == choose && a->isEnabled())
                    a->trigger();
            ++shown;
        };
    }
    struct Entry {
        QString text;
        bool enabled;
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries;
    QString choose;
    int shown = 0;
};

// The sizes the strip shows, "16 × 16" each, and the one marked.
std::vector<QString> stripCaptions(const window::TZumbel& w) {
    std::vector<QString> captions;
    for (int i = 0; i < w.Strip->count(); ++i)
        captions.push_back(w.Strip->entry(i).caption);
    return captions;
}

QString stripMarked(const window::TZumbel& w) {
    return w.Strip->selected() < 0 ? QString() : w.Strip->entry(w.Strip->selected()).caption;
}

QString runTool(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// On screen with the keyboard focus, pausing for nothing.
bool shownAndActive(window::TZumbel& w) {
    w.sleep = [](int) {};
    w.show();
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

QString sizeText(int side) {
    return QStringLiteral("%1 × %1").arg(side);
}

} // namespace

TEST(SizesWindow, WithTheIconAloneTheWindowIsAsItWas) {
    ScriptedWindow s;
    EXPECT_EQ(s.w.size(), QSize(403, 394));
    EXPECT_TRUE(s.w.Strip->isHidden());
    EXPECT_EQ(s.w.ImIcon->toolTip(), QStringLiteral("Icon Preview"));
    s.w.refresh(); // the previews drawn, as after any step
    const QImage before = app_test::picture(s.w);

    // A size added and removed again leaves the window exactly as it was.
    s.w.addSize(16);
    EXPECT_EQ(s.w.chosenSide(), 16);
    EXPECT_FALSE(s.w.Strip->isHidden());
    EXPECT_GT(s.w.width(), 403);
    s.w.removeSizeEntry(0);
    EXPECT_EQ(s.w.chosenSide(), 32);
    EXPECT_TRUE(s.w.Strip->isHidden());
    EXPECT_EQ(s.w.size(), QSize(403, 394));
    EXPECT_EQ(s.w.ImPre->geometry(), QRect(9, 49, 32, 32));
    // Pixel for pixel but for the undo preview, which shows the steps taken.
    QImage after = app_test::picture(s.w);
    QImage was = before;
    const QRect undoPreview(s.w.ImUndoTo->mapTo(&s.w, QPoint(0, 0)), s.w.ImUndoTo->size());
    for (QImage* image : {&after, &was})
        for (int y = undoPreview.top(); y <= undoPreview.bottom(); ++y)
            for (int x = undoPreview.left(); x <= undoPreview.right(); ++x)
                image->setPixel(x, y, 0);
    QRect differs;
    for (int y = 0; y < after.height() && after.size() == was.size(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != was.pixel(x, y))
                differs |= QRect(x, y, 1, 1);
    EXPECT_TRUE(differs.isNull()) << differs.x() << "," << differs.y() << " " << differs.width()
                                  << "x" << differs.height();
}

TEST(SizesWindow, TheOffScreenRastersStayBeyondAWidenedWindow) {
    ScriptedWindow s;
    const auto lefts = [&] {
        std::vector<int> x;
        for (const auto* image : s.w.offScreenImages())
            x.push_back(image->x());
        return x;
    };
    const std::vector<int> laidOut = lefts();
    ASSERT_EQ(laidOut.front(), 441);
    for (const int side : {16, 48}) {
        s.w.addSize(side);
        ASSERT_GT(s.w.width(), 403);
        for (std::size_t i = 0; i < laidOut.size(); ++i) {
            const auto* image = s.w.offScreenImages()[i];
            SCOPED_TRACE(image->objectName().toStdString());
            // As far beyond the widened window as beyond the 403 pixels it was laid out in.
            EXPECT_EQ(image->x(), laidOut[i] - 403 + s.w.width());
            EXPECT_FALSE(QRect(QPoint(), s.w.size()).intersects(image->geometry()));
        }
    }
    s.w.removeSizeEntry(0); // the 16
    s.w.removeSizeEntry(1); // the 48, after the 32
    ASSERT_EQ(s.w.size(), QSize(403, 394));
    EXPECT_EQ(lefts(), laidOut);
}

TEST(SizesWindow, EverySizeIsDrawnOnTheGridAndShownInTheStrip) {
    ScriptedWindow s;
    s.w.ShapeMouseDown(10); // red
    // A red block of 2 x 2 cells: what every smaller size made from it shows as red too.
    for (const auto& [c, r] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
        penAt(s.w, c, r);
    for (int side : {16, 24, 48}) {
        s.w.addSize(side);
        SCOPED_TRACE(side);
        ASSERT_EQ(s.w.chosenSide(), side);
        EXPECT_EQ(s.w.Image1->cellLayout(), *grid::layoutOfSide(side));
        EXPECT_EQ(s.w.ImPre->width(), side);
        // Made from the 32 × 32: its red corner is there, the rest white.
        EXPECT_EQ(cellIn(s.w, 0, 0), clRed);
        EXPECT_EQ(cellIn(s.w, side - 1, side - 1), clWhite);
        // The last cell of the size takes the pen.
        s.w.ShapeMouseDown(13); // blue
        penAt(s.w, side - 1, side - 1);
        EXPECT_EQ(cellIn(s.w, side - 1, side - 1), clBlue);
        EXPECT_EQ(s.w.ImPre->raster().pixel(side - 1, side - 1), clBlue);
    }
    EXPECT_EQ(stripCaptions(s.w),
              (std::vector<QString>{sizeText(16), sizeText(24), sizeText(32), sizeText(48)}));
    EXPECT_EQ(stripMarked(s.w), sizeText(48));
    EXPECT_EQ(s.w.ImIcon->toolTip(), QStringLiteral("Icon Preview, Right-Click for Sizes"));

    // Each size keeps its own cells when another is chosen.
    s.w.chooseSize(16);
    EXPECT_EQ(cellIn(s.w, 15, 15), clBlue);
    EXPECT_EQ(stripMarked(s.w), sizeText(16));
    s.w.chooseSize(32);
    EXPECT_EQ(cellIn(s.w, 31, 31), clWhite);
    EXPECT_EQ(s.w.ImPre->width(), 32);
    EXPECT_EQ(s.w.ImPre->geometry(), QRect(9, 49, 32, 32));
}

TEST(SizesWindow, UndoAndRedoGoAcrossSizesAndChoosingIsNoStep) {
    ScriptedWindow s;
    s.w.addSize(16); // step 1
    s.w.ShapeMouseDown(10);
    penAt(s.w, 3, 3);   // step 2, in the 16 × 16
    s.w.chooseSize(32); // no step
    penAt(s.w, 5, 5);   // step 3, in the 32 × 32
    ASSERT_EQ(cellIn(s.w, 5, 5), clRed);

    s.w.BuUndoClick(); // the 32 × 32's cell
    EXPECT_EQ(s.w.chosenSide(), 32);
    EXPECT_EQ(cellIn(s.w, 5, 5), clWhite);
    s.w.BuUndoClick(); // the 16 × 16's cell: the grid shows the 16 × 16 again
    EXPECT_EQ(s.w.chosenSide(), 16);
    EXPECT_EQ(cellIn(s.w, 3, 3), clWhite);
    s.w.BuUndoClick(); // the size itself
    EXPECT_EQ(s.w.chosenSide(), 32);
    EXPECT_EQ(s.w.editedFamily().drawn.size(), 1u);
    EXPECT_TRUE(s.w.Strip->isHidden());

    s.w.redo();
    EXPECT_EQ(s.w.editedFamily().drawn.size(), 2u);
    // Each Redo brings back what its Undo took: the 32 × 32 on the grid, the 16 × 16 drawn.
    s.w.redo();
    EXPECT_EQ(s.w.chosenSide(), 32);
    EXPECT_EQ(cellIn(s.w, 5, 5), clWhite);
    s.w.redo();
    EXPECT_EQ(cellIn(s.w, 5, 5), clRed);
    s.w.chooseSize(16);
    EXPECT_EQ(cellIn(s.w, 3, 3), clRed);
}

TEST(SizesWindow, TheUndoPreviewShowsItsStepsSize) {
    ScriptedWindow s;
    s.w.addSize(24);
    s.w.ShapeMouseDown(10);
    penAt(s.w, 0, 0);
    // The step kept before the press shows the 24 × 24, centred where the 32 × 32 lies.
    EXPECT_EQ(s.w.ImUndoTo->geometry(), QRect(12, 268, 24, 24));
    EXPECT_EQ(s.w.ImUndoTo->raster().pixel(0, 0), clWhite);
    penAt(s.w, 1, 0);
    EXPECT_EQ(s.w.ImUndoTo->raster().pixel(0, 0), clRed);
    s.w.chooseSize(32);
    penAt(s.w, 0, 0);
    EXPECT_EQ(s.w.ImUndoTo->geometry(), QRect(8, 264, 33, 33));
    // Undone, the grid shows the 32 × 32 and the next Undo would bring the 24 × 24 back.
    s.w.BuUndoClick();
    EXPECT_EQ(s.w.chosenSide(), 32);
    EXPECT_EQ(s.w.ImUndoTo->geometry(), QRect(12, 268, 24, 24));
}

TEST(SizesWindow, TheMenuAddsAndRemovesSizesButNeverThe32) {
    ScriptedWindow s;
    MenuScript menu(s.w);
    s.w.showSizeMenu(std::nullopt, {});
    ASSERT_EQ(menu.entries.size(), 5u);
    EXPECT_EQ(menu.entries[0], (MenuScript::Entry{QStringLiteral("Add 16 × 16"), true}));
    EXPECT_EQ(menu.entries[3],
              (MenuScript::Entry{QStringLiteral("Add 256 × 256, Enlarged"), true}));
    EXPECT_EQ(menu.entries[4], (MenuScript::Entry{QStringLiteral("Remove This Size"), false}));

    menu.choose = QStringLiteral("Add 48 × 48");
    s.w.showSizeMenu(std::nullopt, {});
    EXPECT_EQ(s.w.chosenSide(), 48);
    // Asked directly, the 32 × 32 does not go either.
    s.w.removeSizeEntry(0);
    EXPECT_EQ(s.w.editedFamily().drawn.size(), 2u);
    menu.choose = QStringLiteral("Add 256 × 256, Enlarged");
    s.w.showSizeMenu(std::nullopt, {});
    EXPECT_EQ(stripCaptions(s.w),
              (std::vector<QString>{sizeText(32), sizeText(48), sizeText(256)}));
    s.w.showSizeMenu(std::nullopt, {});
    EXPECT_TRUE(menu.entries[1].enabled);  // no 24 × 24 yet
    EXPECT_FALSE(menu.entries[2].enabled); // the 48 × 48 is there
    EXPECT_FALSE(menu.entries[3].enabled); // so is the 256 × 256

    // Remove, from the strip's entry: the 256 × 256, then the 48 × 48 on the grid.
    menu.choose = QStringLiteral("Remove 256 × 256, 32 bits");
    s.w.showSizeMenu(2, {});
    EXPECT_EQ(stripCaptions(s.w), (std::vector<QString>{sizeText(32), sizeText(48)}));
    menu.choose = QStringLiteral("Remove 48 × 48, 4 bits");
    s.w.showSizeMenu(std::nullopt, {});
    EXPECT_EQ(s.w.chosenSide(), 32);
    EXPECT_TRUE(s.w.Strip->isHidden());
    // The 32 × 32 stays, asked from its strip entry or from the grid.
    s.w.showSizeMenu(0, {});
    EXPECT_FALSE(menu.entries[4].enabled);
    EXPECT_EQ(s.w.editedFamily().drawn.size(), 1u);
}

// An icon file of a 16 × 16 and a 32 × 32 in the editor's 16 colours and a 20 × 20 at 1 bit.
QByteArray iconOfThreeDepths() {
    const auto white = [](int side) {
        QImage c(side, side, QImage::Format_RGB32), m(side, side, QImage::Format_RGB32);
        c.fill(toQRgb(clWhite));
        m.fill(toQRgb(clBlack));
        return formats::storedImageOf(IconImage(c, m));
    };
    // Black and opaque: the header, a table of black and white, colour rows, then mask rows.
    constexpr int kMono = 20, kRowBytes = (kMono + 31) / 32 * 4;
    QByteArray mono;
    {
        QDataStream out(&mono, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << quint32(40) << qint32(kMono) << qint32(2 * kMono) << quint16(1) << quint16(1)
            << quint32(0) << quint32(0) << qint32(0) << qint32(0) << quint32(2) << quint32(0)
            << quint32(0x000000) << quint32(0xFFFFFF);
        const QByteArray rows(2 * kRowBytes * kMono, '\0');
        out.writeRawData(rows.constData(), int(rows.size()));
    }
    return formats::composeIcoFile(std::vector<formats::StoredIcoImage>{
        white(16), {kMono, kMono, {2, 0, 1, 0, 1, 0}, mono}, white(32)});
}

// Opened on an entry of the strip, whether or not it is the one ringed, the menu's Remove names
// that entry's size and depth, and takes exactly that entry out.
TEST(SizesWindow, RemoveNamesTheEntryTheMenuWasOpenedOn) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("depths.ico");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(iconOfThreeDepths());
    f.close();
    const QString mono = QStringLiteral("20 × 20");
    struct Case {
        int ringed;   // the entry chosen in the strip first
        int openedOn; // the entry the menu is opened on
        const char* remove;
        std::vector<QString> left;
    };
    // The strip: 16 × 16, 20 × 20 at 1 bit, 32 × 32, and a 256 × 256 enlarged from the 32 × 32.
    const Case cases[] = {
        {0, 1, "Remove 20 × 20, 1 bit", {sizeText(16), sizeText(32), sizeText(256)}},
        {0, 3, "Remove 256 × 256, 32 bits", {sizeText(16), mono, sizeText(32)}},
        {1, 0, "Remove 16 × 16, 4 bits", {mono, sizeText(32), sizeText(256)}},
        {3, 1, "Remove 20 × 20, 1 bit", {sizeText(16), sizeText(32), sizeText(256)}},
        {0, 0, "Remove 16 × 16, 4 bits", {mono, sizeText(32), sizeText(256)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remove);
        ScriptedWindow s;
        MenuScript menu(s.w);
        s.dialogs->answer = path;
        s.w.BuOpenClick();
        s.w.addSize(256);
        ASSERT_EQ(stripCaptions(s.w),
                  (std::vector<QString>{sizeText(16), mono, sizeText(32), sizeText(256)}));
        s.w.Strip->chosen(c.ringed);
        menu.choose = QString::fromUtf8(c.remove);
        s.w.showSizeMenu(std::size_t(c.openedOn), {});
        // The five entries of sizes, then (with several sizes) the eight of other depths.
        ASSERT_EQ(menu.entries.size(), 13u);
        EXPECT_EQ(menu.entries[4], (MenuScript::Entry{menu.choose, true}));
        EXPECT_EQ(menu.entries[5].text, QStringLiteral("Add 16 × 16, 32 Bits"));
        EXPECT_EQ(stripCaptions(s.w), c.left);
    }
}

TEST(SizesWindow, TheStripByPointerAndKeys) {
    ScriptedWindow s;
    MenuScript menu(s.w);
    ASSERT_TRUE(shownAndActive(s.w));
    for (int side : {16, 48})
        s.w.addSize(side);
    s.w.chooseSize(32);
    ASSERT_EQ(stripCaptions(s.w), (std::vector<QString>{sizeText(16), sizeText(32), sizeText(48)}));

    // A click on an entry chooses its size.
    QTest::mouseClick(s.w.Strip, Qt::LeftButton, {}, s.w.Strip->entryRect(0).center());
    EXPECT_EQ(s.w.chosenSide(), 16);
    EXPECT_EQ(stripMarked(s.w), sizeText(16));

    // Ctrl+PageDown and Ctrl+PageUp: the next larger and the next smaller, stopping at the ends.
    QTest::keyClick(&s.w, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(s.w.chosenSide(), 32);
    QTest::keyClick(&s.w, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(s.w.chosenSide(), 48);
    QTest::keyClick(&s.w, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(s.w.chosenSide(), 48);
    QTest::keyClick(&s.w, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(s.w.chosenSide(), 32);

    // The strip is in the Tab chain right after the preview column; its arrows choose too.
    s.w.Panel1->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), s.w.Strip);
    QTest::keyClick(s.w.Strip, Qt::Key_Left);
    EXPECT_EQ(s.w.chosenSide(), 16);
    // Shift+F10 there opens the menu for the marked size.
    QTest::keyClick(s.w.Strip, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(menu.shown, 1);
    EXPECT_TRUE(menu.entries[4].enabled);
    // A right click on an entry asks for its own menu: the 32 × 32 cannot go.
    const QPoint at = s.w.Strip->entryRect(1).center();
    QContextMenuEvent right(QContextMenuEvent::Mouse, at, s.w.Strip->mapToGlobal(at));
    QApplication::sendEvent(s.w.Strip, &right);
    EXPECT_EQ(menu.shown, 2);
    EXPECT_FALSE(menu.entries[4].enabled);
}

// An enlarged entry has no cells of its own: chosen in any way while another size is on the grid,
// it puts the size it is enlarged from on the grid.
TEST(SizesWindow, ChoosingAnEnlargedEntryPutsItsSourceOnTheGrid) {
    struct Case {
        const char* way;
        int from; // the size on the grid before
        std::function<void(window::TZumbel&)> choose;
    };
    // The strip: 16 × 16, 32 × 32, 48 × 48, then the 256 × 256 enlarged from the 32 × 32.
    constexpr int enlarged = 3;
    const auto inStrip = [](Qt::Key key) {
        return [key](window::TZumbel& w) {
            w.Strip->setFocus();
            QTest::keyClick(w.Strip, key);
        };
    };
    const Case cases[] = {
        {"a click", 16,
         [](window::TZumbel& w) {
             QTest::mouseClick(w.Strip, Qt::LeftButton, {}, w.Strip->entryRect(enlarged).center());
         }},
        {"End in the strip", 16, inStrip(Qt::Key_End)},
        {"Right in the strip", 48, inStrip(Qt::Key_Right)},
        {"Ctrl+PageDown", 48,
         [](window::TZumbel& w) { QTest::keyClick(&w, Qt::Key_PageDown, Qt::ControlModifier); }},
        {"the screen reader's press", 16,
         [](window::TZumbel& w) {
             QAccessibleInterface* item =
                 QAccessible::queryAccessibleInterface(w.Strip)->child(enlarged);
             ASSERT_NE(item, nullptr);
             item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        ScriptedWindow s;
        ASSERT_TRUE(shownAndActive(s.w));
        s.w.ShapeMouseDown(10);
        penAt(s.w, 5, 5); // the 32 × 32's own red cell
        for (const int side : {16, 48, 256})
            s.w.addSize(side);
        ASSERT_EQ(stripCaptions(s.w),
                  (std::vector<QString>{sizeText(16), sizeText(32), sizeText(48), sizeText(256)}));
        ASSERT_EQ(s.w.sizeEntries()[enlarged].kind, icon::SizeEntry::Kind::Enlarged);
        s.w.chooseSize(c.from);
        ASSERT_EQ(s.w.chosenSide(), c.from);

        c.choose(s.w);
        EXPECT_EQ(s.w.chosenSide(), 32);
        EXPECT_EQ(s.w.Image1->cellLayout(), grid::kIconLayout);
        EXPECT_EQ(cellIn(s.w, 5, 5), clRed);
        EXPECT_EQ(cellIn(s.w, 6, 5), clWhite);
        EXPECT_EQ(s.w.ImPre->width(), 32);
        EXPECT_EQ(stripMarked(s.w), sizeText(32));
    }
}

TEST(SizesWindow, ASixteenDrawnByKeyboardAloneIsSavedForEveryReader) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    ScriptedWindow s;
    MenuScript menu(s.w);
    ASSERT_TRUE(shownAndActive(s.w));

    // The preview column's menu, from the keyboard: Add 16 × 16.
    s.w.Panel1->setFocus();
    menu.choose = QStringLiteral("Add 16 × 16");
    QTest::keyClick(s.w.Panel1, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(s.w.chosenSide(), 16);
    // To the grid and along its top row to the last cell, painting with Space.
    s.w.Image1->setFocus();
    s.w.Image1->setFocus();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(s.w.Image1, Qt::Key_Right);
    QTest::keyClick(s.w.Image1, Qt::Key_Space);
    QTest::keyClick(s.w.Image1, Qt::Key_Space);
    EXPECT_EQ(cellIn(s.w, 15, 0), clBlack);
    EXPECT_TRUE(s.w.Image1->accessibleDescription().contains(QStringLiteral("of 16")))
        << s.w.Image1->accessibleDescription().toStdString();

    const QString path = d.filePath("drawn.ico");
    s.dialogs->answer = path;
    QTest::keyClick(&s.w, Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(fileBytes(path).isEmpty());
    runTool(QStringLiteral("icotool"),
            {QStringLiteral("-x"), QStringLiteral("-o"), d.path(), path});
    const QImage small(d.filePath("drawn_1_16x16x4.png"));
    ASSERT_FALSE(small.isNull()) << d.entryList().join(u' ').toStdString();
    EXPECT_EQ(small.pixel(15, 0), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(small.pixel(14, 0)), 0); // the rest is see-through white
    EXPECT_FALSE(QImage(d.filePath("drawn_2_32x32x4.png")).isNull());
}

TEST(SizesWindow, APasteGoesIntoTheSizeOnTheGrid) {
    ScriptedWindow s;
    s.w.addSize(16);
    QImage huge(4000, 4000, QImage::Format_RGB32);
    huge.fill(qRgb(255, 0, 0));
    QGuiApplication::clipboard()->setImage(huge);
    s.w.pasteIcon();
    EXPECT_EQ(s.w.chosenSide(), 16);
    EXPECT_EQ(cellIn(s.w, 0, 0), clRed);
    EXPECT_EQ(cellIn(s.w, 15, 15), clRed);
    // The 32 × 32 was not touched, and the paste is one step.
    s.w.chooseSize(32);
    EXPECT_EQ(cellIn(s.w, 0, 0), clWhite);
    s.w.chooseSize(16);
    s.w.BuUndoClick();
    EXPECT_EQ(cellIn(s.w, 0, 0), clWhite);
}

TEST(SizesWindow, AnEnlargedSizeFollowsItsSource) {
    QTemporaryDir dir;
    const QDir d(dir.path());
    ScriptedWindow s;
    s.w.addSize(256);
    s.w.ShapeMouseDown(10);
    penAt(s.w, 1, 0);
    const QString path = d.filePath("big.ico");
    app_test::savedBytes(s, path);
    runTool(QStringLiteral("icotool"),
            {QStringLiteral("-x"), QStringLiteral("-o"), d.path(), path});
    const QImage big(d.filePath("big_2_256x256x32.png"));
    ASSERT_FALSE(big.isNull()) << d.entryList().join(u' ').toStdString();
    // The red cell is an 8 × 8 block of whole pixels.
    EXPECT_EQ(big.pixel(8, 0), qRgb(255, 0, 0));
    EXPECT_EQ(big.pixel(15, 7), qRgb(255, 0, 0));
    EXPECT_EQ(qAlpha(big.pixel(16, 0)), 0);
    EXPECT_EQ(qAlpha(big.pixel(7, 0)), 0);
}

namespace {

// An opaque 16-colour image of one colour.
formats::StoredIcoImage flat(int side, Color color) {
    QImage c(side, side, QImage::Format_RGB32), m(side, side, QImage::Format_RGB32);
    c.fill(toQRgb(color));
    m.fill(toQRgb(clBlack));
    return formats::storedImageOf(IconImage(c, m));
}

// The strip shows one entry for each of `expected`, in order: a picture of that side, of that
// colour at its centre.
void expectPictures(const window::TZumbel& w, const std::vector<std::pair<int, Color>>& expected) {
    ASSERT_EQ(w.Strip->count(), int(expected.size()));
    for (int i = 0; i < w.Strip->count(); ++i) {
        const QImage picture = w.Strip->entry(i).picture;
        const auto [side, color] = expected[std::size_t(i)];
        EXPECT_EQ(picture.size(), QSize(side, side)) << i;
        EXPECT_EQ(picture.pixel(side / 2, side / 2), toQRgb(color)) << i;
    }
}

} // namespace

TEST(SizesWindow, ImagesTheGridCannotDrawAreMarkedInTheStrip) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("family.ico");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(formats::composeIcoFile(std::vector<formats::StoredIcoImage>{
        flat(16, clBlue), flat(20, clRed), flat(32, clGreen), flat(64, clNavy)}));
    f.close();
    ScriptedWindow s;
    s.dialogs->answer = path;
    s.w.BuOpenClick();
    ASSERT_EQ(stripCaptions(s.w), (std::vector<QString>{sizeText(16), QStringLiteral("20 × 20"),
                                                        sizeText(32), sizeText(64)}));
    // Chosen in the strip, a kept image is marked there; the grid stays on its size.
    s.w.Strip->chosen(3);
    EXPECT_EQ(stripMarked(s.w), sizeText(64));
    EXPECT_EQ(s.w.chosenSide(), 32);
    // The next smaller from it is the 32 × 32, then the 20 × 20.
    s.w.chooseSmallerSize();
    EXPECT_EQ(stripMarked(s.w), sizeText(32));
    s.w.chooseSmallerSize();
    EXPECT_EQ(stripMarked(s.w), QStringLiteral("20 × 20"));
    // Removed from the strip, the kept image is gone from the saved file too.
    s.w.removeSizeEntry(1);
    EXPECT_EQ(stripCaptions(s.w), (std::vector<QString>{sizeText(16), sizeText(32), sizeText(64)}));
    EXPECT_EQ(s.w.chosenSide(), 32);
}

// Images of sides the grid has no cells for (20, 40, a 128 and a 256 PNG) are shown as they are
// read, each its own, named at start or opened; a second family shows its own, not the first's.
TEST(SizesWindow, ImagesNoGridSizeDrawsShowTheirOwnPictures) {
    QTemporaryDir dir;
    const auto png = [](int side, Color color) {
        QImage p(side, side, QImage::Format_ARGB32);
        p.fill(toQRgb(color));
        return formats::storedPng(p);
    };
    const auto write = [&](const QString& name, std::vector<formats::StoredIcoImage> images) {
        const QString path = QDir(dir.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(formats::composeIcoFile(images));
        return path;
    };
    const QString first = write("first.ico", {flat(20, clRed), flat(32, clGreen), flat(40, clBlue),
                                              flat(128, clYellow), png(256, clAqua)});
    const QString second = write("second.ico", {flat(20, clNavy), flat(32, clGreen),
                                                flat(40, clMaroon), png(256, clFuchsia)});
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "named at start" : "opened");
        ScriptedWindow s(atStart ? QStringList{QStringLiteral("iconedit"), first} : QStringList{});
        if (!atStart) {
            s.dialogs->answer = first;
            s.w.BuOpenClick();
        }
        expectPictures(s.w,
                       {{20, clRed}, {32, clGreen}, {40, clBlue}, {128, clYellow}, {256, clAqua}});
        s.dialogs->answer = second;
        s.w.BuOpenClick();
        expectPictures(s.w, {{20, clNavy}, {32, clGreen}, {40, clMaroon}, {256, clFuchsia}});
    }
}

// Every entry of a family just opened shows its own image in the strip, however it was opened:
// the pictures that come new together are made side by side, each for its own entry.
TEST(SizesWindow, AFamilyOpensWithEachEntrysOwnPicture) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("family.ico");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(formats::composeIcoFile(
        std::vector<formats::StoredIcoImage>{flat(16, clBlue), flat(20, clRed), flat(32, clGreen),
                                             flat(48, clYellow), flat(64, clNavy)}));
    f.close();
    const std::vector<std::pair<int, Color>> expected{
        {16, clBlue}, {20, clRed}, {32, clGreen}, {48, clYellow}, {64, clNavy}};
    for (const bool atStart : {true, false}) {
        SCOPED_TRACE(atStart ? "named at start" : "opened");
        ScriptedWindow s(atStart ? QStringList{QStringLiteral("iconedit"), path} : QStringList{});
        if (!atStart) {
            s.dialogs->answer = path;
            s.w.BuOpenClick();
        }
        expectPictures(s.w, expected);
    }
}
