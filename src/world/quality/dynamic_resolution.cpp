#include "world/quality/dynamic_resolution.h"

#include "platform/scene/scene_manager.h"
#include "platform/ui/text/text.h"
#include "world/quality/device_tool.h"

using namespace engine;

namespace {

const RegisterComponent<DynamicResolution> kDynamicResolutionType("DynamicResolution");

constexpr const char* kRefreshCall = "Refresh";
constexpr int kUnlimited = -1;

constexpr float kFirstStepDown = 0.82F;
constexpr float kStepDown = 0.92F;
constexpr float kStepUp = 1.1F;

PixelSize Scaled(PixelSize size, float factor) {
    const auto scale = [factor](int pixels) { return Mathf::TruncateToInt(factor * static_cast<float>(pixels)); };
    return {scale(size.width), scale(size.height)};
}

int FrameRate(int frames, float seconds) {
    return seconds > 0 ? Mathf::TruncateToInt(static_cast<float>(frames) / seconds) : 0;
}

}  // namespace

Ref<DynamicResolution> DynamicResolution::m_Inst;
float DynamicResolution::ScaleRatio = 0.69F;
int DynamicResolution::lastSceneAvgFps = 0;
PixelSize DynamicResolution::m_OriginalSize;
PixelSize DynamicResolution::m_CurrentSize;
PixelSize DynamicResolution::m_MinimalSize;
bool DynamicResolution::resized = false;
const ClassState DynamicResolution::kClassState(m_Inst, ScaleRatio, lastSceneAvgFps, m_OriginalSize, m_CurrentSize,
                                                m_MinimalSize, resized);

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
    ShowOverlay();
    SceneChange();
}

void DynamicResolution::SetMaxSize(int width, int height) {
    m_OriginalSize = {width, height};
    m_CurrentSize = m_OriginalSize;
    m_MinimalSize = Scaled(m_OriginalSize, ScaleRatio);
    resized = false;
}

void DynamicResolution::Resize(PixelSize size) {
    DeviceTool::SetResolution(size.width, size.height);
    resized = true;
}

void DynamicResolution::SceneChange() {
    recursively = InvokeRecursively;
    fpsAccumulator = currentFps = avgFpsAccumulator = currentAvgFps = 0;
    startAvg = false;
    timeSinceLevelLoad = 0;
    fpsNextPeriod = Time::GetRealtimeSinceStartup() + fpsMeasurePeriod;

    if (StartingRatio() != 1) {
        Resize(Scaled(m_CurrentSize, StartingRatio()));
    } else if (resized && OnlyOnSceneChange) {
        Resize(m_CurrentSize);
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
    if (Time::GetRealtimeSinceStartup() <= fpsNextPeriod) return;
    TakeSample();
    ShowOverlay();
}

void DynamicResolution::TakeSample() {
    const int previous = std::exchange(currentFps, FrameRate(fpsAccumulator, fpsMeasurePeriod));
    fpsAccumulator = 0;
    fpsNextPeriod += fpsMeasurePeriod;

    // The rate climbs while a scene settles, so the average starts when it first falls.
    if (currentFps < previous) startAvg = true;
    if (!BasedOnSceneAvg) return;
    if (startAvg && timeSinceLevelLoad > AvgFpsStartPeriod) {
        currentAvgFps = FrameRate(avgFpsAccumulator, timeSinceLevelLoad);
        lastSceneAvgFps = currentAvgFps;
    } else {
        avgFpsAccumulator = Mathf::TruncateToInt(timeSinceLevelLoad * static_cast<float>(currentFps));
        currentAvgFps = currentFps;
    }
}

void DynamicResolution::ScheduleRefresh() {
    if (recursively != kUnlimited && recursively <= 0) return;
    CancelInvoke(kRefreshCall);
    Invoke(kRefreshCall, RegimePeriod, [this] { Refresh(); });
}

void DynamicResolution::Refresh() {
    const int averageFps = lastSceneAvgFps > 0 ? lastSceneAvgFps : currentAvgFps;
    if (Rescale(BasedOnSceneAvg ? averageFps : currentFps)) {
        if (!OnlyOnSceneChange) Resize(m_CurrentSize);
        if (recursively > 0) --recursively;
    }
    resized = true;
    ScheduleRefresh();
}

bool DynamicResolution::Rescale(int fps) {
    if (fps > 0 && fps < InferiorFpsLimit && m_MinimalSize.height < m_CurrentSize.height) {
        const PixelSize size = Scaled(m_CurrentSize, resized ? kStepDown : kFirstStepDown);
        m_CurrentSize = {std::max(size.width, m_MinimalSize.width), std::max(size.height, m_MinimalSize.height)};
        return true;
    }
    if (resized && fps >= SuperiorFpsLimit && m_CurrentSize.height < m_OriginalSize.height) {
        const PixelSize size = Scaled(m_CurrentSize, kStepUp);
        m_CurrentSize = {std::min(size.width, m_OriginalSize.width), std::min(size.height, m_OriginalSize.height)};
        return true;
    }
    return false;
}

void DynamicResolution::ShowOverlay() const {
    const std::string overlay = EnableText ? OverlayText() : "";
    if (const Ref<Text> text = GetComponent<Text>()) text->SetText(overlay);
    if (EnableText && PrintLog) Log::Info("{0}", overlay);
}

std::string DynamicResolution::OverlayText() const {
    const std::string figures = Format(
        "{0} FPS - {8} Avg FPS\nResolution at next refresh: {1}x{2}\nOriginal resolution: {3}x{4}\n"
        "Current res and modifier: {5}x{6} * {7}",
        currentFps, m_CurrentSize.width, m_CurrentSize.height, m_OriginalSize.width, m_OriginalSize.height,
        Screen::GetWidth(), Screen::GetHeight(), StartingRatio(), currentAvgFps);
    const char* when = OnlyOnSceneChange ? "only at scene change" : "can change during scene";
    const char* basis = BasedOnSceneAvg ? "based on scene average" : "";
    const std::string howOften =
        recursively == kUnlimited ? "recursively" : Format("{0} times\n      {1}", recursively, basis);
    return Format("{0}\nMode: {1} {2}", figures, when, howOften);
}
