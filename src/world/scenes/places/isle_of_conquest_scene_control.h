#pragma once

#include "platform/input/gestures/recognizers.h"
#include "world/cameras/follow/head_look_camera_config.h"
#include "world/cameras/helpers/camera_near_plane.h"
#include "world/scenes/bases/scene_char_ctrl.h"

/// The controller of the island. It gives the scripts dolls that walk along paths, a camera that can be dragged within
/// bounds, taps, and a pointer to what is off the screen. Its object also carries the `HeadLookCamera`.
class IsleOfConquestSceneControl : public SceneCharCtrl {
public:
    using TapHandler = engine::Action<Ref<GameObject>>;
    using PanHandler = engine::Action<float, float>;

    static constexpr float ANIM_FADETIME = 0.12F;
    /// How long a turn takes; on a shorter leg there is none.
    static constexpr float MIN_TURNAROUND_TIME = 0.2F;

    static void Describe(Fields<IsleOfConquestSceneControl>& fields);

    // These work on `Instance`, and do nothing while there is none.

    /// From x, z pairs. Until it has run, drags move nothing.
    static void Lua_InitSceneBound(const std::vector<float>& allpos);
    static float Lua_GetRandomHeight();
    static void Lua_CameraFollowTarget(const Ref<Transform>& target);
    /// Adds to the earlier handlers. `tap` gets the parent of the collider or none, `pan` the step in the world's x and
    /// z, and `panComplete` the screen point where the drag ended.
    static void Lua_RegisterGestureEventHandlers(const TapHandler& tap, const PanHandler& pan,
                                                 const PanHandler& panComplete);
    /// Removes only the newest handler of each kind.
    static void Lua_ClearGestureEventHandlers();

    // Dolls.

    /// `onLoaded` gets the model, and may put it anywhere: the doll starts from there.
    void CreatePlayer(const std::string& dollId, const std::string& modelName, float scale,
                      engine::LuaFunction onLoaded);
    /// `path` holds x, y, z of each point. A walk that is stopped or loses its doll never calls `onFinish`.
    void MovePlayer(const std::string& dollId, const std::vector<float>& path, const engine::Action<>& onFinish);
    /// The model stays where it is, and keeps its animation.
    void StopMove(const std::string& dollId);
    void PlayPlayerAnime(std::int64_t id, AnimType animType, bool stopDie = false);
    void Clear() override;

    // The view.

    /// Glides there, which undoes all drags.
    void CameraFollowTarget(const Ref<Transform>& target);
    bool IsInFrustum(const Transform& target);
    /// Puts `pointer` where the way to the target crosses a 2D collider of the UI, and turns its first child, an arrow
    /// that is drawn pointing down, that way.
    void SetPointerRot(const Transform& target, Transform& pointer);
    Ref<engine::Camera> CurCamera();
    Ref<engine::Camera> UiCamera();
    /// Null when the object carries no configuration.
    HeadLookCameraConfigPtr HeadLook() const;

    static Ref<IsleOfConquestSceneControl> Instance;

    engine::Action<> UpdateFun;

private:
    void OnCreate() override;
    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroy() override;

    void OnModelLoaded(const std::string& dollId, float scale, const engine::LuaFunction& onLoaded);
    bool IsWalking(const std::string& dollId) const;
    Routine Walk(std::string dollId, std::vector<float> path, engine::Action<> onFinish);
    /// Gives a flag that is set on arrival.
    std::shared_ptr<const bool> StartLeg(Transform& holder, Vector3 goal) const;

    void InitSceneBound(const std::vector<float>& allpos);
    Vector3 KeepInBounds(Vector3 focus, Vector3 step) const;
    void OnGestureTap();
    void OnGesturePan();
    void OnGesturePanComplete() const;

    static TapHandler _tapHandler;
    static PanHandler _panHandler;
    static PanHandler _panCompleteHandler;
    static const engine::ClassState kClassState;

    Ref<Transform> m_dollRoot;
    float WalkSpeed = 8;       // units a second
    float DragSpeed = 0.008F;  // units a pixel
    std::vector<float> RandomHeightList;
    std::map<std::string, RoutineHandle> m_Walks;  // by doll id

    TapHandler OnGestureTapCallback;
    PanHandler OnGesturePanCallback;
    PanHandler OnGesturePanCompleteCallback;
    std::shared_ptr<engine::TapRecognizer> m_TapRecognizer = std::make_shared<engine::TapRecognizer>();
    std::shared_ptr<engine::PanRecognizer> m_PanRecognizer = std::make_shared<engine::PanRecognizer>();

    Vector3 PlayerLookPoint = Vector3::Up();
    float path_distance = 0;  // the shared zoom from before the island
    Vector3 leftTop;          // the bounds, in the camera's axes
    Vector3 rightBottom;
    Ref<engine::Camera> cam;
    Ref<engine::Camera> _uiCamera;
    CameraNearPlane _nearPlane;
};
