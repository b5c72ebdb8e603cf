// The window as it first shows itself, without a start-up file.
#include "widgets/panel.h"
#include "widgets/shape.h"
#include "widgets/speed_button.h"
#include "window/main_window.h"
#include "window_test_support.h"

using namespace surface;
using app_test::colorAt;

namespace {

// Builds a fresh window for each test, with no program arguments, and checks it before any input
// reaches it. The checks work on two levels: the state held by the components, such as rasters,
// brush colours and the tool number, and a grabbed picture of the client area, which proves that
// the same state is really painted in the right place. No state passes from one test to the next.
TEST(StartState, ToolColoursAndFlags) {
    app_test::ReportRecorder recorder;
    app_test::ScriptedWindow scripted(recorder);
    window::TZumbel& w = scripted.w;
    EXPECT_TRUE(recorder.reports.isEmpty());
    EXPECT_EQ(w.Tool, 1);
    EXPECT_TRUE(w.ImOvr->isHidden());
    EXPECT_EQ(w.Image1->raster().brushColor(), clBlack); // the current colour
    EXPECT_EQ(w.SaLMB->brushColor(), clBlack);
    EXPECT_EQ(w.STransparent->brushColor(), clWhite);
    EXPECT_EQ(w.TransColor, clWhite);
    EXPECT_EQ(w.Panel1->color(), clBlack);
    EXPECT_EQ(w.OpenDialogTag, 0);
    EXPECT_EQ(w.Shape.StartX, 0);
    EXPECT_EQ(w.Shape.StartY, 0);
    EXPECT_EQ(w.Shape.EndX, 0);
    EXPECT_EQ(w.Shape.EndY, 0);
}

TEST(StartState, GridOnWhite) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    const Raster& r = w.Image1->raster();
    // Stops here if nothing was drawn, since the pixel reads below need a raster.
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.image().size(), QSize(256, 256));
    EXPECT_EQ(r.pixel(255, 255), clWhite);
    // This point and the next swap their coordinates, so a line is proved in both directions.
    EXPECT_EQ(r.pixel(248, 3), clBlack);
    EXPECT_EQ(r.pixel(3, 248), clBlack);
    EXPECT_EQ(r.pixel(4, 4), clWhite);
    // The window shows it where Image1 lies.
    const QImage shown = app_test::picture(w);
    // Image1 starts at (72, 56) in the window, so its pixel (248, 3) is looked for at (320, 59).
    EXPECT_EQ(colorAt(shown, 72 + 248, 56 + 3), clBlack);
    EXPECT_EQ(colorAt(shown, 72 + 255, 56 + 255), clWhite);
    EXPECT_EQ(colorAt(shown, 72 + 4, 56 + 4), clWhite);
}

TEST(StartState, ToolIndicatorShowsThePen) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    // QImage equality also compares the format, so the glyph is brought to RGB32 before it is held
    // against the raster.
    const QImage pen = w.BuDraw->glyph().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(pen.size(), QSize(28, 28));
    EXPECT_EQ(w.ImTool->raster().image(), pen);
    // Unscaled at the indicator's top left; the panel shows around it.
    const QImage shown = app_test::picture(w);
    const QPoint origin = w.ImTool->mapTo(&w, QPoint(0, 0));
    // Steps of 3 run from 0 to 27, so both outer edges are among the 100 points compared.
    for (int y = 0; y < 28; y += 3)
        for (int x = 0; x < 28; x += 3)
            ASSERT_EQ(shown.pixel(origin + QPoint(x, y)), pen.pixel(x, y)) << x << "," << y;
    // The glyph ends at offset 27; a stretched one would cover offset 30.
    EXPECT_EQ(colorAt(shown, origin.x() + 30, origin.y() + 30), clBlack);
}

TEST(StartState, PreviewsEmptyShowingThePanel) {
    app_test::ScriptedWindow scripted;
    window::TZumbel& w = scripted.w;
    const QImage shown = app_test::picture(w);
    for (widgets::TImage* image : {w.ImPre, w.ImAnd, w.ImIcon, w.ImUndoTo}) {
        SCOPED_TRACE(image->objectName().toStdString());
        EXPECT_TRUE(image->raster().isEmpty());
        EXPECT_TRUE(image->icon().isNull());
        // An empty image paints nothing of its own, so its centre must show the black behind it.
        const QPoint centre = image->mapTo(&w, image->rect().center());
        EXPECT_EQ(colorAt(shown, centre.x(), centre.y()), clBlack);
    }
    for (widgets::TImage* image : w.undoImages())
        EXPECT_TRUE(image->raster().isEmpty());
    for (widgets::TImage* image : {w.ImLoad, w.ImTrans, w.ImOr})
        EXPECT_TRUE(image->raster().isEmpty());
    EXPECT_TRUE(w.ImOvr->raster().isEmpty());
}

} // namespace
