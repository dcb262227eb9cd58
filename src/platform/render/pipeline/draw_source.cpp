#include "platform/render/pipeline/draw_source.h"

#include <cstdint>

#include "platform/base/log.h"
#include "platform/render/pipeline/draw_queue.h"

namespace engine {

/// The sources that draw, side by side with their boxes, so that a camera tests them all in one tight pass and asks
/// only those that it sees. Boxes are worked out when they go stale, not on every drawing.
class DrawSourceSlots {
public:
    void Join(DrawSource& source, DrawSource::Culling culling) {
        if (m_GapCount > m_Slots.size() / 2) CloseGaps();
        source.m_Slot = static_cast<int>(m_Slots.size());
        source.m_Culling = culling;
        source.m_IsBoxStale = false;
        m_Slots.push_back({.source = &source, .test = Test::kNever});
        if (culling == DrawSource::Culling::kNone) {
            m_Slots.back().test = Test::kAlways;
        } else if (culling == DrawSource::Culling::kFrameBox) {
            m_FrameBoxSlots.push_back(source.m_Slot);
        } else {
            MarkStale(source);
        }
    }

    /// Leaves a gap, so that the others keep their order and leaving costs next to nothing.
    void Leave(DrawSource& source) {
        m_Slots[std::exchange(source.m_Slot, -1)] = {};
        ++m_GapCount;
    }

    void MarkStale(DrawSource& source) {
        if (source.m_Slot < 0 || source.m_Culling != DrawSource::Culling::kKeptBox) return;
        if (std::exchange(source.m_IsBoxStale, true)) return;
        m_StaleSlots.push_back(source.m_Slot);
    }

    void ForgetKeptBoxes() { m_IsAnyShapeChanged = true; }

    const Bounds& BoxOf(const DrawSource& source) const { return m_Slots.at(source.m_Slot).box; }

    void CollectAll(DrawQueue& queue) {
        RefreshBoxes();
        // The overlay pass's world is the screen, where no box lies.
        const bool isOverlay = queue.GetCamera() == nullptr;
        for (std::size_t slot = 0; slot < m_Slots.size(); ++slot) {
            const Slot& at = m_Slots[slot];
            const bool isSeen = at.test == Test::kByBox ? !isOverlay && queue.Sees(at.box) : at.test == Test::kAlways;
            if (isSeen) RunGuarded("drawing", [&] { m_Slots[slot].source->CollectDraws(queue); });
        }
    }

private:
    /// How a queue decides whether to ask the source.
    enum class Test : std::uint8_t {
        kNever,  // a gap, or a source whose box could not be worked out
        kAlways,
        kByBox,
    };

    struct Slot {
        Bounds box;
        DrawSource* source = nullptr;
        Test test = Test::kNever;
    };

    void RefreshBoxes() {
        if (std::exchange(m_IsAnyShapeChanged, false)) {
            for (const Slot& slot : m_Slots) {
                if (slot.source) MarkStale(*slot.source);
            }
        }
        // Working a box out may fail, and then it is tried again next time.
        for (const int slot : std::exchange(m_StaleSlots, {})) {
            if (DrawSource* source = m_Slots[slot].source) {
                source->m_IsBoxStale = false;
                if (!Refresh(slot)) MarkStale(*source);
            }
        }
        for (const int slot : m_FrameBoxSlots) {
            if (m_Slots[slot].source) Refresh(slot);
        }
    }

    bool Refresh(int slot) {
        Bounds box;
        const bool isKnown = RunGuarded("culling", [&] { box = m_Slots[slot].source->ComputeBox(); });
        m_Slots[slot].box = box;
        m_Slots[slot].test = isKnown ? Test::kByBox : Test::kNever;
        return isKnown;
    }

    void CloseGaps() {
        std::erase_if(m_Slots, [](const Slot& slot) { return slot.source == nullptr; });
        m_GapCount = 0;
        m_StaleSlots.clear();
        m_FrameBoxSlots.clear();
        for (std::size_t slot = 0; slot < m_Slots.size(); ++slot) {
            DrawSource& source = *m_Slots[slot].source;
            source.m_Slot = static_cast<int>(slot);
            if (source.m_Culling == DrawSource::Culling::kFrameBox) m_FrameBoxSlots.push_back(source.m_Slot);
            if (source.m_IsBoxStale) m_StaleSlots.push_back(source.m_Slot);
        }
    }

    std::vector<Slot> m_Slots;  // in the order the sources were switched on, with gaps
    std::size_t m_GapCount = 0;
    std::vector<int> m_StaleSlots;
    std::vector<int> m_FrameBoxSlots;
    bool m_IsAnyShapeChanged = false;
};

namespace {

constinit DrawSourceSlots slots;

}  // namespace

DrawSource::~DrawSource() {
    SetDrawing(false);
}

void DrawSource::ForgetKeptBoxes() {
    slots.ForgetKeptBoxes();
}

void DrawSource::SetDrawing(bool isDrawing, Culling culling) {
    if (isDrawing == (m_Slot >= 0)) return;
    if (isDrawing) {
        slots.Join(*this, culling);
    } else {
        slots.Leave(*this);
    }
}

void DrawSource::MarkBoxStale() {
    slots.MarkStale(*this);
}

const Bounds& DrawSource::GetBox() const {
    return slots.BoxOf(*this);
}

void DrawSource::CollectAll(DrawQueue& queue) {
    slots.CollectAll(queue);
}

}  // namespace engine
