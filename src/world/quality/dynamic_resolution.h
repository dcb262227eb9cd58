#pragma once

#include "platform/scene/common.h"

namespace engine {
class Text;
}  // namespace engine

/// Measures the frame rate, lowers the render resolution when the game runs slowly and raises it again when it runs
/// fast. It lasts across scenes, and shows its measurements in its object's text, if there is one.
class DynamicResolution : public Component {
public:
    static void Describe(Fields<DynamicResolution>& fields);

    static Ref<DynamicResolution> Inst() { return m_Inst; }
    /// Starts again from that size, with `ScaleRatio` of it as the floor.
    static void SetMaxSize(int width, int height);
    /// Whether the size has been judged since.
    static bool IsResized() { return resized; }

    /// Applies the size that was decided, and measures afresh. Call it after each scene switch.
    void SceneChange();
    void Stop();
    void Destroy();

    static float ScaleRatio;

    bool EnableText = false;
    bool DisableResolutionChangesAndEvaluation = false;
    float StartingRatioOverride = 1;  // applied at the first scene change
    bool StaticResolution = false;
    bool BasedOnSceneAvg = true;  // rather than on the last sample
    int InvokeRecursively = 1;    // changes in a scene; -1 for any number
    bool OnlyOnSceneChange = true;
    int InferiorFpsLimit = 29;
    int SuperiorFpsLimit = 49;
    bool PrintLog = false;

    // In seconds.
    float RegimePeriod = 2;       // between two judgements
    float AvgFpsStartPeriod = 2;  // before the scene's average counts
    float fpsMeasurePeriod = 0.5F;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void TakeSample();
    void UpdateSceneAverage();
    void ScheduleRefresh();
    void Refresh();
    /// Whether it changed the size.
    bool Rescale(int fps);
    /// Applies the wanted size, times `ratio`.
    static void Resize(float ratio = 1);
    float StartingRatio() const { return resized ? 1 : StartingRatioOverride; }
    GameObject& Holder() const;
    void ShowOverlay() const;
    std::string OverlayText() const;

    static Ref<DynamicResolution> m_Inst;
    static int lastSceneAvgFps;  // 0 for none
    static int originalwidth;
    static int originalheight;
    static int currentwidth;  // wanted, though perhaps not yet applied
    static int currentheight;
    static int minimalwidth;
    static int minimalheight;
    static bool resized;
    static const engine::ClassState kClassState;

    bool startAvg = false;
    int fpsAccumulator = 0;
    float fpsNextPeriod = 0;
    int currentFps = 0;
    int avgFpsAccumulator = 0;
    int currentAvgFps = 0;
    float timeSinceLevelLoad = 0;
    int recursively = 0;  // changes left
    bool stopCompute = false;
    Ref<engine::Text> m_kText;  // of its own object, where the overlay goes
};
