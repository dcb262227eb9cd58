/*
 * Scales and positions the children of a scroll view's content in every frame by their horizontal
 * distance from an anchor. The first frame stores each child's world position, and later frames
 * read only the stored z, while x comes from the child as scrolling has left it and y from the
 * anchor. Without content or an anchor object a frame changes nothing.
 */
#include "platform/scene/common.h"
#include "platform/ui/controls/scroll_rect.h"

namespace {

/// Makes the children of a scroll view's content larger and higher the nearer they are to an anchor object.
class BottomScrollViewLayout : public Component {
public:
    static void Describe(Fields<BottomScrollViewLayout>& fields) {
        fields.Add("scrollRect", &BottomScrollViewLayout::scrollRect)
            .Add("anchorObject", &BottomScrollViewLayout::anchorObject);
    }

private:
    static constexpr float kSmallestScale = 0.5F;
    static constexpr float kSmallestAt = 2;  // world units from the anchor
    static constexpr float kDropPerUnit = 0.1F;

    void OnFirstFrame() override {
        if (scrollRect) content = scrollRect->content;
        if (!content) return;
        for (const Transform* child : content->Children()) contentPositions.push_back(child->GetPosition());
    }

    void OnFrame() override {
        if (!content || !anchorObject) return;
        const Vector3 anchor = anchorObject->transform().GetPosition();
        for (int i = 0; i < content->GetChildCount(); ++i) {
            Transform& child = content->GetChild(i);
            const Vector3 position = child.GetPosition();
            // Height is left out because it is set below from this very distance, and would
            // otherwise feed back into the next frame.
            const float distance = std::hypot(position.x - anchor.x, position.z - anchor.z);
            // Depths are stored by index. A child past the end of the list, added after the first
            // frame, keeps its present depth.
            const float depth = i < std::ssize(contentPositions) ? contentPositions[i].z : position.z;
            // One unit from the anchor gives Lerp(1, 0.5, 0.5), a scale of 0.75, and a place 0.1
            // below the anchor.
            child.SetLocalScale(Vector3::One() * Mathf::Lerp(1, kSmallestScale, distance / kSmallestAt));
            child.SetPosition({position.x, anchor.y - kDropPerUnit * distance, depth});
        }
    }

    Ref<engine::ScrollRect> scrollRect;
    Ref<GameObject> anchorObject;
    Ref<Transform> content;
    std::vector<Vector3> contentPositions;  // as they were at the start
};

const RegisterComponent<BottomScrollViewLayout> kBottomScrollViewLayoutType("BottomScrollViewLayout");

}  // namespace
