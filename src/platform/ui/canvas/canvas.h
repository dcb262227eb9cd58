#pragma once

#include <memory>

#include "platform/render/cameras/camera.h"
#include "platform/ui/ui_component.h"

namespace engine {

class CanvasBatcher;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

EnumNames NamesOf(RenderMode);

/// Shows the graphics below it, in hierarchy order. A canvas inside another takes its mode, camera and scale from the
/// outermost one, and is drawn as part of it unless it overrides sorting. A disabled canvas hides all below it.
class Canvas : public UiComponent {
public:
    static void Describe(Fields<Canvas>& fields);

    Canvas();
    ~Canvas() override;

    /// The nearest canvas on the object or above it, active or not; null when there is none.
    static Canvas* Above(const Transform& transform);
    /// Finishes all pending layout and meshes now.
    static void ForceUpdateCanvases();

    bool IsRootCanvas() const { return !GetParentCanvas(); }
    Canvas& GetRootCanvas() const;
    /// The canvas whose place in the drawing order this one shares: itself if it is a root or overrides sorting.
    Canvas& GetSortingCanvas() const;

    RenderMode GetRenderMode() const { return GetRootCanvas().m_RenderMode; }
    void SetRenderMode(RenderMode mode);
    Ref<Camera> GetWorldCamera() const { return GetRootCanvas().m_WorldCamera; }
    void SetWorldCamera(Ref<Camera> camera);
    float GetPlaneDistance() const { return GetRootCanvas().m_PlaneDistance; }
    void SetPlaneDistance(float distance);
    /// Also true for a camera-space canvas without a camera.
    bool IsOverlay() const;
    /// The camera that screen points are seen through: none for an overlay, and in the world the main one by default.
    Ref<Camera> GetEventCamera() const;

    /// Screen pixels to a canvas unit; in the world, the pixels that text is drawn with.
    float GetScaleFactor() const { return GetRootCanvas().m_ScaleFactor; }
    void SetScaleFactor(float factor);
    float GetReferencePixelsPerUnit() const { return GetRootCanvas().m_ReferencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float pixels);
    /// Whether graphics snap to whole screen pixels; never in the world.
    bool IsPixelPerfect() const;
    void SetPixelPerfect(bool isPixelPerfect);

    bool GetOverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrides);
    int GetSortingOrder() const { return GetSortingCanvas().m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    int GetSortingLayerValue() const;
    std::string GetSortingLayerName() const;
    void SetSortingLayerName(std::string name) { m_SortingLayer = std::move(name); }
    /// The world point whose distance from the camera orders canvases that otherwise tie.
    Vector3 GetSortingPosition() const;

    /// Fits a root canvas to its screen or camera. Runs every frame, and after every setter that matters to it.
    void Place();
    /// Holds graphics only while this is a sorting canvas.
    CanvasBatcher& GetBatcher() const { return *m_Batcher; }

    void OnFieldsChanged() override;

private:
    /// What fitting to the screen overwrites.
    struct Placement {
        Vector2 pivot;
        Vector2 sizeDelta;
        Vector3 position;
        Vector3 scale;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;

    Canvas* GetParentCanvas() const;
    void Fit(Vector2 pixels, float unitsPerPixel);
    void PlaceBefore(Camera& camera);
    void RestoreOwnPlacement();

    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_WorldCamera;
    float m_PlaneDistance = 100;
    float m_ScaleFactor = 1;
    float m_ReferencePixelsPerUnit = 100;
    bool m_IsPixelPerfect = false;
    bool m_OverrideSorting = false;
    int m_SortingOrder = 0;
    std::string m_SortingLayer = "Default";

    std::optional<Placement> m_OwnPlacement;  // comes back when the canvas is nested or put in the world
    std::unique_ptr<CanvasBatcher> m_Batcher;
};

}  // namespace engine
