#include "platform/Letterbox.h"

#include <gtest/gtest.h>

struct FitCase {
    int outerW, outerH;
    int x, y, w, h;
};

TEST(Letterbox, FitsTheFrameWithItsShapeKept) {
    const FitCase cases[] = {
        {1024, 768, 0, 0, 1024, 768},     // same size
        {1920, 1080, 240, 0, 1440, 1080}, // wide desktop: bars left and right
        {1280, 1024, 0, 32, 1280, 960},   // tall desktop: bars top and bottom
        {2048, 1536, 0, 0, 2048, 1536},   // same shape, larger
        {800, 600, 0, 0, 800, 600},       // smaller than the frame
        {0, 0, 0, 0, 1024, 768},          // no surface yet
    };
    for (const FitCase& c : cases) {
        const Letterbox box(c.outerW, c.outerH, 1024, 768);
        EXPECT_EQ(box.X(), c.x) << c.outerW << "x" << c.outerH;
        EXPECT_EQ(box.Y(), c.y) << c.outerW << "x" << c.outerH;
        EXPECT_EQ(box.Width(), c.w) << c.outerW << "x" << c.outerH;
        EXPECT_EQ(box.Height(), c.h) << c.outerW << "x" << c.outerH;
    }
}

TEST(Letterbox, MapsSurfacePointsIntoFramePixels) {
    const Letterbox box(1920, 1080, 1024, 768);
    int x = 0, y = 0;
    box.ToInner(240, 0, &x, &y); // top-left corner of the frame
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    box.ToInner(960, 540, &x, &y); // centre
    EXPECT_EQ(x, 512);
    EXPECT_EQ(y, 384);
    box.ToInner(100, 1079, &x, &y); // on the left bar: outside, negative
    EXPECT_LT(x, 0);
    EXPECT_EQ(y, 767);
    box.ToInner(1919, 0, &x, &y); // on the right bar: past the frame
    EXPECT_GE(x, 1024);
}
