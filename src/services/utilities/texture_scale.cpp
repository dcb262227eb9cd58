/*
 * Scales a texture's picture into a new bitmap and then gives that to the texture. ThreadedScale
 * cuts the target into bands of rows and runs the chosen sampling function on each, the last band
 * on the calling thread. The bands share the source for reading and write separate rows, so they
 * need no lock.
 */
#include "services/utilities/texture_scale.h"

#include <algorithm>
#include <thread>

#include "platform/os/device.h"

using namespace engine;

namespace {

/// One slice of the target's rows; `end` is excluded.
struct ThreadData {
    // Both bitmaps are locals of ThreadedScale, so no worker may outlive that call.
    const Bitmap& texColors;
    Bitmap& newColors;
    int start;
    int end;
};

void PointScale(ThreadData threadData) {
    const float ratioX = static_cast<float>(threadData.texColors.GetWidth()) / threadData.newColors.GetWidth();
    const float ratioY = static_cast<float>(threadData.texColors.GetHeight()) / threadData.newColors.GetHeight();
    for (int y = threadData.start; y < threadData.end; ++y) {
        for (int x = 0; x < threadData.newColors.GetWidth(); ++x) {
            // Cutting off the fraction picks the source pixel: from 4 wide to 2 the ratio is 2 and
            // columns 0 and 2 are read; from 2 to 4 it is 0.5 and gives 0, 0, 1, 1.
            threadData.newColors.At(x, y) =
                threadData.texColors.At(static_cast<int>(ratioX * x), static_cast<int>(ratioY * y));
        }
    }
}

/// `Bitmap::At` clamps, so a source one pixel wide or high is not read past its edge.
Color SampleRow(const Bitmap& source, float x, int y) {
    const auto xFloor = static_cast<int>(x);
    return Color::LerpUnclamped(source.At(xFloor, y).ToColor(), source.At(xFloor + 1, y).ToColor(), x - xFloor);
}

void BilinearScale(ThreadData threadData) {
    // One less than the width leaves room for the right-hand neighbour: from 4 wide to 2 the ratio
    // is 1.5, and target column 1 blends source columns 1 and 2 equally.
    const float ratioX = static_cast<float>(threadData.texColors.GetWidth() - 1) / threadData.newColors.GetWidth();
    const float ratioY = static_cast<float>(threadData.texColors.GetHeight() - 1) / threadData.newColors.GetHeight();
    for (int y = threadData.start; y < threadData.end; ++y) {
        const auto yFloor = static_cast<int>(y * ratioY);
        for (int x = 0; x < threadData.newColors.GetWidth(); ++x) {
            const Color below = SampleRow(threadData.texColors, x * ratioX, yFloor);
            const Color above = SampleRow(threadData.texColors, x * ratioX, yFloor + 1);
            threadData.newColors.At(x, y) = Color32(Color::LerpUnclamped(below, above, y * ratioY - yFloor));
        }
    }
}

void ThreadedScale(Texture2D& texture, int newWidth, int newHeight, bool useBilinear) {
    const auto scale = useBilinear ? BilinearScale : PointScale;
    // Has to come before the clamp below, whose upper bound `newHeight` must not be less than 1.
    CheckTextureSize(newWidth, newHeight);
    const Bitmap source = texture.GetPicture();
    Bitmap target(newWidth, newHeight);
    const int cores = std::clamp(Device::Get().processorCount, 1, newHeight);
    const int rows = newHeight / cores;

    std::vector<std::jthread> workers;
    for (int i = 0; i < cores - 1; ++i)
        workers.emplace_back(scale, ThreadData{source, target, rows * i, rows * (i + 1)});
    // Takes the rows that the division left over: 10 rows on 4 cores make bands of 2, 2, 2 and 4.
    scale({source, target, rows * (cores - 1), newHeight});
    // Destroying a `jthread` joins it, so the target is complete before the texture receives it.
    workers.clear();
    texture.SetPicture(target);
}

}  // namespace

void TextureScale::Point(Texture2D& texture, int newWidth, int newHeight) {
    ThreadedScale(texture, newWidth, newHeight, false);
}

void TextureScale::Bilinear(Texture2D& texture, int newWidth, int newHeight) {
    ThreadedScale(texture, newWidth, newHeight, true);
}
