#pragma once
// The whole frame read back from the back buffer, and how two such frames
// differ: a software rasteriser may round a pixel by one level differently
// when a frame is drawn in parts, which no one can see; anything drawn or
// left out shows as a larger difference.
#include <GL/gl.h>
#include <algorithm>
#include <cstdlib>
#include <vector>

struct FrameCapture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;

    static FrameCapture Read(int width, int height) {
        FrameCapture frame{width, height, std::vector<unsigned char>(size_t(width) * height * 3)};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, frame.rgb.data());
        return frame;
    }
    // The largest difference of any channel of any pixel.
    int LargestDifference(const FrameCapture& other) const {
        if (other.rgb.size() != rgb.size())
            return 256;
        int largest = 0;
        for (size_t i = 0; i < rgb.size(); ++i)
            largest = std::max(largest, std::abs(int(rgb[i]) - int(other.rgb[i])));
        return largest;
    }
};
