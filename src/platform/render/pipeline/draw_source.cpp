#include "platform/render/pipeline/draw_source.h"

#include <bit>
#include <cstdint>

#include "platform/base/log.h"
#include "platform/render/pipeline/draw_queue.h"

namespace engine {

/// The sources that draw, side by side with their boxes, so that a camera tests them all in one tight pass, four at
/// once, and asks only those that it sees. Boxes are worked out when they go stale, not on every drawing.
class DrawSourceSlots {
public:
    void Join(DrawSource& source, DrawSource::Culling culling) {
        if (m_GapCount > m_Sources.size() / 2) CloseGaps();
        source.m_Slot = static_cast<int>(m_Sources.size());
        source.m_Culling = culling;
        source.m_IsBoxStale = false;
        m_Sources.push_back(&source);
        if (m_Quads.size() * BoundsQuad::kLanes < m_Sources.size()) m_Quads.emplace_back();
        if (culling == DrawSource::Culling::kNone) {
            SetTest(source.m_Slot, Test::kAlways);
        } else if (culling == DrawSource::Culling::kFrameBox) {
            m_FrameBoxSlots.push_back(source.m_Slot);
        } else {
            MarkStale(source);
        }
    }

    /// Leaves a gap, so that the others keep their order and leaving costs next to nothing.
    void Leave(DrawSource& source) {
        const int slot = std::exchange(source.m_Slot, -1);
        m_Sources[slot] = nullptr;
        SetTest(slot, Test::kNever);
        ++m_GapCount;
    }

    void MarkStale(DrawSource& source) {
        if (source.m_Slot < 0 || source.m_Culling != DrawSource::Culling::kKeptBox) return;
        if (std::exchange(source.m_IsBoxStale, true)) return;
        m_StaleSlots.push_back(source.m_Slot);
    }

    void ForgetKeptBoxes() { m_IsAnyShapeChanged = true; }

    Bounds BoxOf(const DrawSource& source) const {
        const auto slot = static_cast<std::size_t>(source.m_Slot);
        return m_Quads.at(slot / BoundsQuad::kLanes).boxes.Get(slot % BoundsQuad::kLanes);
    }

    void CollectAll(DrawQueue& queue) {
        RefreshBoxes();
        // The overlay pass's world is the screen, where no box lies.
        const bool isOverlay = queue.GetCamera() == nullptr;
        // What a quad asks is known before any of its sources is asked; one that joins meanwhile waits for the next
        // drawing, and one that leaves is not asked.
        for (std::size_t quad = 0; quad < m_Quads.size(); ++quad) {
            Quad& four = m_Quads[quad];
            unsigned asked = four.always;
            if (four.byBox && !isOverlay) asked |= queue.SeesEach(four.boxes, four.firstPlane) & four.byBox;
            for (; asked != 0; asked &= asked - 1) {
                const std::size_t slot = quad * BoundsQuad::kLanes + std::countr_zero(asked);
                if (DrawSource* source = m_Sources[slot]) RunGuarded("drawing", [&] { source->CollectDraws(queue); });
            }
        }
    }

private:
    /// How a queue decides whether to ask the source.
    enum class Test : std::uint8_t {
        kNever,  // a gap, or a source whose box could not be worked out
        kAlways,
        kByBox,
    };

    /// Four slots in a row: their boxes, and for each test the bits of the slots that take it.
    struct Quad {
        BoundsQuad boxes;
        std::uint8_t always = 0;
        std::uint8_t byBox = 0;
        std::uint8_t firstPlane = 0;  // of the last camera's frustum, which put all four out of view
    };

    void SetTest(int slot, Test test) {
        Quad& four = m_Quads[slot / BoundsQuad::kLanes];
        const auto bit = static_cast<std::uint8_t>(1U << (slot % BoundsQuad::kLanes));
        four.always = test == Test::kAlways ? four.always | bit : four.always & ~bit;
        four.byBox = test == Test::kByBox ? four.byBox | bit : four.byBox & ~bit;
    }

    static Test TestOf(const Quad& four, std::size_t lane) {
        const unsigned bit = 1U << lane;
        return (four.always & bit) ? Test::kAlways : (four.byBox & bit) ? Test::kByBox : Test::kNever;
    }

    void RefreshBoxes() {
        if (std::exchange(m_IsAnyShapeChanged, false)) {
            for (DrawSource* source : m_Sources) {
                if (source) MarkStale(*source);
            }
        }
        // Working a box out may fail, and then it is tried again next time.
        for (const int slot : std::exchange(m_StaleSlots, {})) {
            if (DrawSource* source = m_Sources[slot]) {
                source->m_IsBoxStale = false;
                if (!Refresh(slot)) MarkStale(*source);
            }
        }
        for (const int slot : m_FrameBoxSlots) {
            if (m_Sources[slot]) Refresh(slot);
        }
    }

    bool Refresh(int slot) {
        Bounds box;
        const bool isKnown = RunGuarded("culling", [&] { box = m_Sources[slot]->ComputeBox(); });
        m_Quads[slot / BoundsQuad::kLanes].boxes.Set(slot % BoundsQuad::kLanes, box);
        SetTest(slot, isKnown ? Test::kByBox : Test::kNever);
        return isKnown;
    }

    void CloseGaps() {
        const std::vector<Quad> quads = std::exchange(m_Quads, {});
        std::size_t kept = 0;
        for (std::size_t slot = 0; slot < m_Sources.size(); ++slot) {
            if (!m_Sources[slot]) continue;
            if (kept % BoundsQuad::kLanes == 0) m_Quads.emplace_back();
            const Quad& from = quads[slot / BoundsQuad::kLanes];
            const std::size_t lane = slot % BoundsQuad::kLanes;
            const auto to = static_cast<int>(kept);
            m_Quads.back().boxes.Set(to % BoundsQuad::kLanes, from.boxes.Get(lane));
            SetTest(to, TestOf(from, lane));
            m_Sources[kept++] = m_Sources[slot];
        }
        m_Sources.resize(kept);
        m_GapCount = 0;
        m_StaleSlots.clear();
        m_FrameBoxSlots.clear();
        for (std::size_t slot = 0; slot < m_Sources.size(); ++slot) {
            DrawSource& source = *m_Sources[slot];
            source.m_Slot = static_cast<int>(slot);
            if (source.m_Culling == DrawSource::Culling::kFrameBox) m_FrameBoxSlots.push_back(source.m_Slot);
            if (source.m_IsBoxStale) m_StaleSlots.push_back(source.m_Slot);
        }
    }

    std::vector<DrawSource*> m_Sources;  // in the order they were switched on, with gaps
    std::vector<Quad> m_Quads;           // slot i is lane i % 4 of quad i / 4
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

Bounds DrawSource::GetBox() const {
    return slots.BoxOf(*this);
}

void DrawSource::CollectAll(DrawQueue& queue) {
    slots.CollectAll(queue);
}

}  // namespace engine
