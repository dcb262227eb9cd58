#pragma once

#include <optional>
#include <vector>

#include "platform/render/textures/bitmap.h"

namespace RuntimeAtlas {

using engine::PixelRect;

/// Places rectangles in a fixed area, each in the leftmost free area that takes it. One that fits nowhere is dropped.
class RectPacker {
public:
    /// `padding` stays free after each rectangle, on both axes.
    RectPacker(int w, int h, int padding) { Reset(w, h, padding); }

    void Reset(int w, int h, int padding);
    void Reset() { Reset(Width, Height, Padding); }
    void AddRect(int w, int h, int id) { _unpackedRects.push_back({w, h, id}); }
    /// Places all that wait: with `sort` the widest first, else the last added.
    void Pack(bool sort);

    /// The placed rectangles, in the order they were placed.
    int RectCount() const { return static_cast<int>(_packedRects.size()); }
    int GetRectId(int index) const { return _packedIds.at(index); }
    PixelRect GetRect(int index) const { return _packedRects.at(index); }

private:
    struct Waiting {
        int w;
        int h;
        int id;
    };

    std::optional<size_t> _GetFreeAreaIdx(int w, int h) const;
    void _GenNewFreeAreas(PixelRect placed);
    void _DivideArea(PixelRect divider, PixelRect area);
    void _TrimSubAreas();

    int Width = 0;
    int Height = 0;
    int Padding = 0;
    std::vector<Waiting> _unpackedRects;
    std::vector<PixelRect> _packedRects;
    std::vector<int> _packedIds;
    std::vector<PixelRect> _freeAreas;  // they may overlap
    std::vector<PixelRect> _tmpAreas;   // the pieces that one placement makes
};

}  // namespace RuntimeAtlas
