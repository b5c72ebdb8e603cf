// A picture brought to the two (or few) colours of an image's own table.
#include "colour/table_reduce.h"

#include <gtest/gtest.h>
#include <vector>

using colour::reduceToTable;

namespace {

const QRgb kBlack = qRgb(0, 0, 0), kWhite = qRgb(255, 255, 255);

QImage onePixel(QRgb p) {
    QImage one(1, 1, QImage::Format_ARGB32);
    one.setPixel(0, 0, p);
    return one;
}

TEST(TableReduce, EachPixelTakesTheNearestTableColourAndAlphaBelowHalfIsClear) {
    const std::vector<QRgb> bw{kBlack, kWhite};
    struct Case {
        QRgb pixel;
        QRgb expected;
    };
    const Case cases[] = {
        {qRgba(250, 250, 250, 255), kWhite},
        {qRgba(20, 20, 20, 255), kBlack},
        {qRgba(255, 255, 0, 255), kWhite},   // yellow is light
        {qRgba(0, 0, 140, 255), kBlack},     // navy is dark
        {qRgba(250, 250, 250, 128), kWhite}, // half opaque is opaque
        {qRgba(250, 250, 250, 127), 0u},     // below half is a hole
        {qRgba(0, 0, 0, 0), 0u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reduceToTable(onePixel(c.pixel), bw).pixel(0, 0), c.expected)
            << std::hex << c.pixel;
    // An image's own pair, whatever it is: the nearer of the two by how it looks.
    const std::vector<QRgb> pair{qRgb(0, 0, 128), qRgb(255, 255, 0)};
    EXPECT_EQ(reduceToTable(onePixel(qRgb(30, 30, 200)), pair).pixel(0, 0), pair[0]);
    EXPECT_EQ(reduceToTable(onePixel(qRgb(240, 230, 90)), pair).pixel(0, 0), pair[1]);
    // Equally near: the first entry.
    EXPECT_EQ(reduceToTable(onePixel(qRgb(9, 9, 9)), std::vector<QRgb>{kBlack, kBlack}).pixel(0, 0),
              kBlack);
}

TEST(TableReduce, KeepsTheSizeAndGivesNothingForNothing) {
    QImage wide(5, 3, QImage::Format_ARGB32);
    wide.fill(qRgba(200, 200, 200, 255));
    const QImage out = reduceToTable(wide, std::vector<QRgb>{kBlack, kWhite});
    EXPECT_EQ(out.size(), QSize(5, 3));
    EXPECT_EQ(out.pixel(4, 2), kWhite);
    EXPECT_TRUE(reduceToTable(QImage(), std::vector<QRgb>{kBlack}).isNull());
    EXPECT_TRUE(reduceToTable(wide, {}).isNull());
}

} // namespace
