/*
 * Checks the shift by one cell on the fixture's 32 × 32 grid. Single cells show where each
 * direction leads and that the edges wrap; a picture of random colours then shows that no cell is
 * lost or mixed up. Whole images are compared there, so the grid lines are covered too.
 */
#include "../tools/grid_fixture.h"
#include "history/scroll.h"

#include <gtest/gtest.h>
#include <random>

using namespace history;
using D = ScrollDirection;

TEST(Scroll, SingleCellsMoveCyclically) {
    struct Case {
        QPoint from;
        D direction;
        QPoint to;
    };
    const Case cases[] = {
        {{31, 5}, D::Right, {0, 5}}, {{0, 0}, D::Up, {0, 31}},     {{0, 0}, D::Left, {31, 0}},
        {{4, 31}, D::Down, {4, 0}},  {{10, 9}, D::Right, {11, 9}}, {{10, 9}, D::Down, {10, 10}},
    };
    for (const Case& c : cases) {
        GridFixture f;
        f.paint(c.from.x(), c.from.y(), surface::clRed);
        f.image1.setBrushColor(surface::clOlive);
        scroll(f.image1, c.direction);
        EXPECT_EQ(f.cellsOf(surface::clRed), (std::set<std::pair<int, int>>{{c.to.x(), c.to.y()}}));
        EXPECT_EQ(f.image1.brushColor(), surface::clOlive);
    }
}

TEST(Scroll, InversesAndFullCyclesGiveThePictureBack) {
    GridFixture f;
    // The fixed seed makes a failure repeatable.
    std::mt19937 rng(7);
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 32; ++c)
            f.paint(c, r, surface::rgb(rng() % 256, rng() % 256, rng() % 256));
    const QImage original = f.image1.image();
    for (auto [a, b] :
         {std::pair{D::Right, D::Left}, {D::Left, D::Right}, {D::Up, D::Down}, {D::Down, D::Up}}) {
        scroll(f.image1, a);
        // Without this, a shift that did nothing would pass the comparison below.
        EXPECT_NE(f.image1.image(), original);
        scroll(f.image1, b);
        EXPECT_EQ(f.image1.image(), original);
    }
    for (D d : {D::Right, D::Left, D::Up, D::Down}) {
        // After 32 shifts of one cell each, every cell has gone once round.
        for (int i = 0; i < 32; ++i)
            scroll(f.image1, d);
        EXPECT_EQ(f.image1.image(), original) << "grid lines untouched, colours back";
    }
}
