/*
 * Measures what a frame of the UI costs when nothing changes and when labels change. Board builds
 * one canvas with a grid of graphics, and its RunFrame steps the engine and then asks every
 * sorting canvas for its batches. The static pair compares 2,000 images with 20, and the label
 * pair keeps 2,000 labels and changes one or all of them per frame.
 */
#include <benchmark/benchmark.h>

#include "platform/base/single.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas/canvas_batcher.h"
#include "platform/ui/canvas/canvas_stack.h"
#include "platform/ui/events/event_system.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/text/text.h"

namespace engine {
namespace {

constexpr int kMany = 2000;
constexpr int kFew = 20;
constexpr int kColumns = 40;
constexpr Vector2 kCellSize(120, 30);

/// A canvas with a table of graphics.
template <class Kind>
class Board {
public:
    explicit Board(int count) {
        const Ref<GameObject> root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<GraphicRaycaster>();
        root->AddComponent<EventSystem>();
        for (int i = 0; i < count; ++i) {
            RectTransform& cell = RectTransform::Create("Cell", root->transform());
            cell.SetSizeDelta(kCellSize);
            // Cells fill rows of 40: cell 41 is in column 1 of row 1, so it lands at (120, 30).
            cell.SetAnchoredPosition(Vector2::Scale(Vector2(i % kColumns, i / kColumns), kCellSize));
            graphics.push_back(cell.gameObject().AddComponent<Kind>());
        }
        // The first frame is run here, so the cost of setting up new graphics stays out of the
        // timed loop.
        RunFrame();
    }

    /// All that the toolkit does in a frame, batching included, short of drawing.
    void RunFrame() {
        m_Engine.Step();
        for (const Ref<Canvas>& canvas : Single<CanvasStack>().GetSortingCanvases()) {
            benchmark::DoNotOptimize(canvas->GetBatcher().GetBatches().size());
        }
    }

    std::vector<Ref<Kind>> graphics;

private:
    // As a member it is constructed before the constructor's body, so the engine is there when the
    // objects are created.
    Engine m_Engine{std::make_shared<VirtualClock>()};
};

void RunUnchanged(benchmark::State& state, int count) {
    Board<Image> board(count);
    for (auto _ : state) board.RunFrame();
}

void ui_static(benchmark::State& state) {
    RunUnchanged(state, kMany);
}
BENCHMARK(ui_static);

void ui_static_baseline(benchmark::State& state) {
    RunUnchanged(state, kFew);
}
BENCHMARK(ui_static_baseline);

void RunChangingLabels(benchmark::State& state, int changing) {
    Board<Text> board(kMany);
    int score = 10'000;
    const auto change = [&](int count) {
        // The count runs on across calls, so a label gets a text other than its last one. It is
        // incremented before the remainder is taken: the first label reads "Score 10001", and
        // 99999 is followed by 0.
        for (int i = 0; i < count; ++i) board.graphics[i]->SetText(Format("Score {0}", ++score % 100'000));
        board.RunFrame();
    };
    // Gives all labels their first text before timing, so that the loop pays only for the labels
    // it changes.
    change(kMany);
    for (auto _ : state) change(changing);
}

void ui_one_label(benchmark::State& state) {
    RunChangingLabels(state, 1);
}
BENCHMARK(ui_one_label);

void ui_one_label_baseline(benchmark::State& state) {
    RunChangingLabels(state, kMany);
}
BENCHMARK(ui_one_label_baseline);

}  // namespace
}  // namespace engine
