/*
 * Places rectangles in a fixed area and tracks what is left as a list of free areas, which may
 * overlap. For each waiting rectangle, Pack picks a free area, puts the rectangle at its top left,
 * and has the areas it touches split. The pieces gather in `_tmpAreas`, are trimmed there, and
 * move to `_freeAreas` before the next rectangle.
 */
#include "widgets/atlas/rect_packer.h"

#include <algorithm>

#include "widgets/atlas/list_quick_remove.h"

namespace RuntimeAtlas {
namespace {

using namespace ListQuickRemove;

int XMax(PixelRect rect) {
    return rect.x + rect.width;
}

int YMax(PixelRect rect) {
    return rect.y + rect.height;
}

}  // namespace

void RectPacker::Reset(int w, int h, int padding) {
    Width = w;
    Height = h;
    Padding = padding;
    _unpackedRects.clear();
    _packedRects.clear();
    _packedIds.clear();
    _freeAreas = {{0, 0, w, h}};
}

void RectPacker::Pack(bool sort) {
    // Sorts by rising width, and Pop takes from the end, so the widest goes first.
    if (sort) std::ranges::stable_sort(_unpackedRects, {}, &Waiting::w);
    while (!_unpackedRects.empty()) {
        const auto [w, h, id] = Pop(_unpackedRects);
        // Padding is required at the edges too: a rectangle 100 wide with a padding of 2 does not
        // fit an area 100 wide.
        const std::optional<size_t> area = _GetFreeAreaIdx(w + Padding, h + Padding);
        if (!area) continue;
        _packedRects.push_back({_freeAreas[*area].x, _freeAreas[*area].y, w, h});
        _packedIds.push_back(id);
        _GenNewFreeAreas(_packedRects.back());
        while (!_tmpAreas.empty()) _freeAreas.push_back(Pop(_tmpAreas));
    }
}

// Picks the leftmost area with enough room, but an area that passes the exact-fit test below ends
// the search at once. At equal x the one nearer the end of the list stays.
std::optional<size_t> RectPacker::_GetFreeAreaIdx(int w, int h) const {
    std::optional<size_t> best;
    for (size_t i = _freeAreas.size(); i-- > 0;) {
        const PixelRect area = _freeAreas[i];
        const bool isFurtherLeft = !best || area.x < _freeAreas[*best].x;
        if (!isFurtherLeft || area.width < w || area.height < h) continue;
        const bool fillsWidth = area.width == w && area.width <= area.height && XMax(area) < Width;
        const bool fillsHeight = area.height == h && area.height <= area.width;
        if (fillsWidth || fillsHeight) return i;
        best = i;
    }
    return best;
}

void RectPacker::_GenNewFreeAreas(PixelRect placed) {
    const PixelRect divider{placed.x, placed.y, placed.width + Padding, placed.height + Padding};
    // Runs backwards because QuickRemoveAt fills the hole with the last element, which has been
    // looked at by then.
    for (size_t i = _freeAreas.size(); i-- > 0;) {
        const PixelRect area = _freeAreas[i];
        // The `<=` also takes in areas that begin right at the divider's far edge. Such an area
        // comes back whole as a piece, so that trimming can compare it with the others.
        const bool touches =
            divider.x < XMax(area) && area.x <= XMax(divider) && divider.y < YMax(area) && area.y <= YMax(divider);
        if (!touches) continue;
        _DivideArea(divider, area);
        QuickRemoveAt(_freeAreas, i);
    }
    _TrimSubAreas();
}

// Cuts the strips right, left, above and below, each over the area's full height or width, so they
// overlap at the corners. A divider of 32 × 22 in the corner of a 100 × 100 area leaves 68 × 100
// on the right and 100 × 78 below.
void RectPacker::_DivideArea(PixelRect divider, PixelRect area) {
    const PixelRect pieces[] = {
        {XMax(divider), area.y, XMax(area) - XMax(divider), area.height},
        {area.x, area.y, divider.x - area.x, area.height},
        {area.x, area.y, area.width, divider.y - area.y},
        {area.x, YMax(divider), area.width, YMax(area) - YMax(divider)},
    };
    std::ranges::remove_copy_if(pieces, std::back_inserter(_tmpAreas), &PixelRect::IsEmpty);
}

void RectPacker::_TrimSubAreas() {
    for (size_t i = _tmpAreas.size(); i-- > 0;) {
        const PixelRect& piece = _tmpAreas[i];
        const auto holdsPiece = [&](const PixelRect& other) {
            return &other != &piece && other.Intersection(piece) == piece;
        };
        // Of two equal pieces one goes; the other then has no twin left and stays.
        if (std::ranges::any_of(_tmpAreas, holdsPiece)) QuickRemoveAt(_tmpAreas, i);
    }
}

}  // namespace RuntimeAtlas
