#pragma once

#include "core/ui/bridge/event_forward.h"
#include "presentation/tutorial/tutorial_circle.h"

class HollowOutMask;

enum class ElementSide { Top, RightTop, Right, RightBottom, Bottom, LeftBottom, Left, LeftTop };

EnumNames NamesOf(ElementSide);

/// The tutorial overlay's root. It finds a target, lays a proxy rectangle over it for the mask or the spotlight to
/// leave open, points the arrow at it, and tells the script what the player does.
class TutorialHelper : public Component {
public:
    static void Describe(Fields<TutorialHelper>& fields);

    /// Polls for the object until it is there and active, and `waitTime` later gives it to `FindAction`. A `timeout`
    /// above 0 ends in a call without arguments. It goes on while the overlay is inactive, and rests in a scene switch.
    void FindGameObject(const std::string& path, float waitTime, float timeout, bool ignoreActive = false);
    /// Calls the function even when the overlay is gone by then.
    void Wait(float seconds, const engine::LuaFunction& function);
    /// Copies the objects at those paths under `parent`, where they look the same.
    void CoypBatch(const std::vector<std::string>& paths, const Ref<Transform>& parent);

    /// A target under another root than the overlay's is one in the scene. With `hollowEvent`, touches reach it.
    void SetTarget(const Ref<engine::RectTransform>& target, bool hollowEvent);
    void ArrowFollow(ElementSide side);
    void ReleaseFollow();
    /// `EventAction` is called after the first event that gets through.
    void ForwardEvent(const Ref<GameObject>& destination, EventForward::ForwardType eventType);

    engine::LuaFunction FindAction;
    engine::LuaFunction AnyClickAction;
    engine::LuaFunction EventAction;
    Ref<TutorialCircle> Circle;  // serves when there is no hollow mask

private:
    void OnFrame() override;
    void OnDestroy() override;
    void DetectAnyClick();

    static Routine Search(Ref<TutorialHelper> self, float waitTime, float timeout, bool ignoreActive);

    void _MatchTargetSizeAndPosition(bool onlyPos);
    void _Set2DTarget(bool onlyPos);
    void _Set3DTarget(bool onlyPos);
    void PlaceArrow();

    Ref<engine::RectTransform> m_transProxy;
    Ref<engine::RectTransform> m_transBlock;
    Ref<HollowOutMask> m_hollowMask;
    Ref<EventForward> m_forward;
    Ref<Transform> m_arrowParent;
    Vector2 m_arrowOffset{35, 25};  // from the proxy's edge

    std::string m_targetPath;
    Ref<engine::RectTransform> m_followTarget;
    ElementSide m_arrowSide = ElementSide::Top;
    bool m_is2D = false;
    bool m_needFollow = false;
    bool m_detect = false;  // a press was seen, and its release is awaited
};
