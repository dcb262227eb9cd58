#include "platform/render/pipeline/draw_source.h"

namespace engine {
namespace {

// A source that stops leaves a gap, so that the others keep their order and stopping costs next to nothing.
std::vector<DrawSource*> sources;
std::size_t gapCount = 0;

}  // namespace

DrawSource::~DrawSource() {
    SetDrawing(false);
}

void DrawSource::SetDrawing(bool isDrawing) {
    if (isDrawing == (m_Slot >= 0)) return;
    if (isDrawing) {
        if (gapCount > sources.size() / 2) CloseGaps();
        m_Slot = static_cast<int>(sources.size());
        sources.push_back(this);
    } else {
        sources[std::exchange(m_Slot, -1)] = nullptr;
        ++gapCount;
    }
}

const std::vector<DrawSource*>& DrawSource::All() {
    return sources;
}

void DrawSource::CloseGaps() {
    std::erase(sources, nullptr);
    gapCount = 0;
    for (std::size_t slot = 0; slot < sources.size(); ++slot) sources[slot]->m_Slot = static_cast<int>(slot);
}

}  // namespace engine
