/*
 * Times scrolling a warp list by one line a frame, with 100,000 items and with 100. Both cases
 * build the same view and follow the same path, so the difference between them is what the item
 * count costs. Each frame moves the content and then steps the engine.
 */
#include <benchmark/benchmark.h>

#include "platform/scene/engine.h"
#include "platform/ui/canvas/canvas.h"
#include "widgets/lists/ui_warp_content.h"

using namespace engine;

namespace {

constexpr float kRowHeight = 50;
constexpr int kLinesTravelled = 80;

Ref<UIWarpContent> MakeList() {
    const Ref<GameObject> canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform& view = RectTransform::Create("List", canvas->transform());
    view.SetSizeDelta({200, 10 * kRowHeight});

    const Ref<UIWarpContent> list = view.gameObject().AddComponent<UIWarpContent>();
    list->content = RectTransform::Create("Content", view);
    list->content->SetAnchors({0, 1}, {0, 1});
    list->content->SetPivot({0, 1});
    list->scrollRect = view.gameObject().AddComponent<ScrollRect>();
    list->scrollRect->content = list->content;
    list->scrollRect->horizontal = false;
    list->goItemPrefab = GameObject::CreateTemplate("Row");
    list->goItemPrefab->AddComponent<Image>();
    list->arrangement = UIWarpContent::Arrangement::Vertical;
    list->cellHeight = kRowHeight;
    // The view is ten rows high, but resting between two lines it touches eleven.
    list->viewCount = 11;
    return list;
}

/// Every frame crosses into another line, down the list and up again.
void RunScrolling(benchmark::State& state, int itemCount) {
    Engine engine(std::make_shared<VirtualClock>());
    const Ref<UIWarpContent> list = MakeList();
    list->Init(itemCount);
    int frame = 0;
    for (auto _ : state) {
        const int line = std::abs(++frame % (2 * kLinesTravelled) - kLinesTravelled);
        list->ContentPosY((line + 0.5F) * kRowHeight);
        engine.Step();
    }
}

void list_scroll(benchmark::State& state) {
    RunScrolling(state, 100'000);
}
BENCHMARK(list_scroll);

void list_scroll_baseline(benchmark::State& state) {
    RunScrolling(state, 100);
}
BENCHMARK(list_scroll_baseline);

}  // namespace
