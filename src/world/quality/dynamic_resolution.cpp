/*
 * Measures the frame rate and moves a wanted screen size in steps between a floor and the full
 * size. OnFrame counts frames and feeds the samples and the scene average, while a delayed
 * Refresh, queued by SceneChange, judges them through Rescale. The wanted size is static and
 * reaches the screen in Resize, either at once or at the next SceneChange. SetMaxSize has to
 * supply the sizes first, since at zero Rescale finds no room in either direction.
 */
#include "world/quality/dynamic_resolution.h"

#include "platform/render/screen.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text/text.h"
#include "world/quality/device_tool.h"

using namespace engine;

namespace {

const RegisterComponent<DynamicResolution> kDynamicResolutionType("DynamicResolution");

constexpr const char* kRefreshCall = "Refresh";
constexpr int kUnlimited = -1;

// Only the first judgement can take this larger step: 1920x1080 becomes 1574x885, and the next
// steps give 1448x814 and 1332x748.
constexpr float kFirstStepDown = 0.82F;
constexpr float kStepDown = 0.92F;
constexpr float kStepUp = 1.1F;

int Scaled(int pixels, float factor) {
    return Mathf::TruncateToInt(factor * static_cast<float>(pixels));
}

// Truncates, so in half a second 14 frames give 28 and 15 give 30. No elapsed time gives 0 rather
// than a division by zero.
int FrameRate(int frames, float seconds) {
    return seconds > 0 ? Mathf::TruncateToInt(static_cast<float>(frames) / seconds) : 0;
}

}  // namespace

Ref<DynamicResolution> DynamicResolution::m_Inst;
float DynamicResolution::ScaleRatio = 0.69F;
int DynamicResolution::lastSceneAvgFps = 0;
int DynamicResolution::originalwidth = 0;
int DynamicResolution::originalheight = 0;
int DynamicResolution::currentwidth = 0;
int DynamicResolution::currentheight = 0;
int DynamicResolution::minimalwidth = 0;
int DynamicResolution::minimalheight = 0;
bool DynamicResolution::resized = false;
const ClassState DynamicResolution::kClassState(m_Inst, ScaleRatio, lastSceneAvgFps, originalwidth, originalheight,
                                                currentwidth, currentheight, minimalwidth, minimalheight, resized);

void DynamicResolution::Describe(Fields<DynamicResolution>& fields) {
    fields.Add("EnableText", &DynamicResolution::EnableText)
        .Add("DisableResolutionChangesAndEvaluation", &DynamicResolution::DisableResolutionChangesAndEvaluation)
        .Add("StartingRatioOverride", &DynamicResolution::StartingRatioOverride)
        .Add("StaticResolution", &DynamicResolution::StaticResolution)
        .Add("BasedOnSceneAvg", &DynamicResolution::BasedOnSceneAvg)
        .Add("InvokeRecursively", &DynamicResolution::InvokeRecursively)
        .Add("OnlyOnSceneChange", &DynamicResolution::OnlyOnSceneChange)
        .Add("InferiorFpsLimit", &DynamicResolution::InferiorFpsLimit)
        .Add("SuperiorFpsLimit", &DynamicResolution::SuperiorFpsLimit)
        .Add("PrintLog", &DynamicResolution::PrintLog)
        .Add("RegimePeriod", &DynamicResolution::RegimePeriod)
        .Add("AvgFpsStartPeriod", &DynamicResolution::AvgFpsStartPeriod)
        .Add("fpsMeasurePeriod", &DynamicResolution::fpsMeasurePeriod);
}

// The same object has to be kept across scenes and destroyed at the end, so both go through here.
GameObject& DynamicResolution::Holder() const {
    const Ref<Transform> parent = transform().GetParent();
    return parent ? parent->gameObject() : gameObject();
}

void DynamicResolution::OnCreate() {
    m_Inst = this;
    KeepAcrossScenes(Holder());
}

void DynamicResolution::OnFirstFrame() {
    if (DisableResolutionChangesAndEvaluation) {
        gameObject().SetActive(false);
        return;
    }
    m_kText = GetComponent<Text>();
    ShowOverlay();
    SceneChange();
}

void DynamicResolution::SetMaxSize(int width, int height) {
    originalwidth = currentwidth = width;
    originalheight = currentheight = height;
    minimalwidth = Scaled(width, ScaleRatio);
    minimalheight = Scaled(height, ScaleRatio);
    resized = false;
}

// Leaves the wanted size alone: a ratio of 0.8 on 1920x1080 sets 1536x864, and a later call with 1
// sets the full size. Setting `resized` also retires the starting ratio.
void DynamicResolution::Resize(float ratio) {
    DeviceTool::SetResolution(Scaled(currentwidth, ratio), Scaled(currentheight, ratio));
    resized = true;
}

void DynamicResolution::SceneChange() {
    recursively = InvokeRecursively;
    fpsAccumulator = currentFps = avgFpsAccumulator = currentAvgFps = 0;
    startAvg = false;
    timeSinceLevelLoad = 0;
    fpsNextPeriod = Time::GetRealtimeSinceStartup() + fpsMeasurePeriod;

    if (StartingRatio() != 1) {
        Resize(StartingRatio());
    } else if (resized && OnlyOnSceneChange) {
        Resize();
        // The old average was measured at the previous size, so Refresh must fall back on the new
        // scene's own figures.
        lastSceneAvgFps = 0;
    }
    if (!StaticResolution) ScheduleRefresh();
    stopCompute = false;
}

void DynamicResolution::Stop() {
    stopCompute = true;
    CancelInvoke(kRefreshCall);
}

void DynamicResolution::Destroy() {
    m_Inst = nullptr;
    engine::Destroy(&Holder());
}

void DynamicResolution::OnFrame() {
    if (stopCompute) return;
    ++fpsAccumulator;
    ++avgFpsAccumulator;
    timeSinceLevelLoad += Time::GetUnscaledDeltaTime();
    if (Time::GetRealtimeSinceStartup() > fpsNextPeriod) TakeSample();
    if (BasedOnSceneAvg) UpdateSceneAverage();
    ShowOverlay();
}

void DynamicResolution::TakeSample() {
    const int previous = std::exchange(currentFps, FrameRate(fpsAccumulator, fpsMeasurePeriod));
    fpsAccumulator = 0;
    // Counted from the last deadline rather than from now, so that a frame ending late does not
    // push back the samples after it.
    fpsNextPeriod += fpsMeasurePeriod;
    // The rate climbs while a scene settles, so the average starts when it first falls.
    if (currentFps < previous) startAvg = true;
}

// While the average waits, 3 seconds at a sampled rate of 40 count as 120 frames. Real frames are
// added to that afterwards, so the uneven start of a scene does not weigh on the result.
void DynamicResolution::UpdateSceneAverage() {
    if (startAvg && timeSinceLevelLoad > AvgFpsStartPeriod) {
        currentAvgFps = FrameRate(avgFpsAccumulator, timeSinceLevelLoad);
        lastSceneAvgFps = currentAvgFps;
    } else {
        // Until then the frames counted stand for the last sample's rate over the whole time.
        avgFpsAccumulator = Mathf::TruncateToInt(timeSinceLevelLoad * static_cast<float>(currentFps));
        currentAvgFps = currentFps;
    }
}

void DynamicResolution::ScheduleRefresh() {
    // At 0 the judging ends until SceneChange refills the count. The unlimited value is never used
    // up, as Refresh lowers only positive counts.
    if (recursively != kUnlimited && recursively <= 0) return;
    CancelInvoke(kRefreshCall);
    Invoke(kRefreshCall, RegimePeriod, [this] { Refresh(); });
}

// Only a change of size uses up a count, so a scene whose rate stays within the limits is judged
// again after each RegimePeriod.
void DynamicResolution::Refresh() {
    const int averageFps = lastSceneAvgFps > 0 ? lastSceneAvgFps : currentAvgFps;
    if (Rescale(BasedOnSceneAvg ? averageFps : currentFps)) {
        if (!OnlyOnSceneChange) Resize();
        if (recursively > 0) --recursively;
    }
    // Has to follow Rescale, which reads the flag to choose the first step.
    resized = true;
    ScheduleRefresh();
}

// With the default limits, 1 to 28 frames a second step down, 49 or more step up, and the gap
// between keeps the size from swinging to and fro. A rate of 0 means that nothing is measured yet.
// The last step stops at the bounds: 748 lines would shrink to 688, but the floor for 1080 is 745.
bool DynamicResolution::Rescale(int fps) {
    if (fps > 0 && fps < InferiorFpsLimit && minimalheight < currentheight) {
        const float step = resized ? kStepDown : kFirstStepDown;
        currentwidth = std::max(Scaled(currentwidth, step), minimalwidth);
        currentheight = std::max(Scaled(currentheight, step), minimalheight);
        return true;
    }
    if (resized && fps >= SuperiorFpsLimit && currentheight < originalheight) {
        currentwidth = std::min(Scaled(currentwidth, kStepUp), originalwidth);
        currentheight = std::min(Scaled(currentheight, kStepUp), originalheight);
        return true;
    }
    return false;
}

void DynamicResolution::ShowOverlay() const {
    const std::string overlay = EnableText ? OverlayText() : "";
    if (m_kText) m_kText->SetText(overlay);
    if (EnableText && PrintLog) Log::Info("{0}", overlay);
}

std::string DynamicResolution::OverlayText() const {
    // Placeholders go by argument position, so {8} is the average although it is shown second. An
    // argument inserted in the middle would shift those behind it.
    const std::string figures = Format(
        "{0} FPS - {8} Avg FPS\nResolution at next refresh: {1}x{2}\nOriginal resolution: {3}x{4}\n"
        "Current res and modifier: {5}x{6} * {7}",
        currentFps, currentwidth, currentheight, originalwidth, originalheight, Screen::GetWidth(), Screen::GetHeight(),
        StartingRatio(), currentAvgFps);
    const char* when = OnlyOnSceneChange ? "only at scene change" : "can change during scene";
    const char* basis = BasedOnSceneAvg ? "based on scene average" : "";
    const std::string howOften =
        recursively == kUnlimited ? "recursively" : Format("{0} times\n      {1}", recursively, basis);
    return Format("{0}\nMode: {1} {2}", figures, when, howOften);
}
