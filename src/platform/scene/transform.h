#pragma once

#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/prefetch.h"
#include "platform/scene/component.h"

namespace engine {

enum class Space { World, Self };

/// An object's pose and its place in the hierarchy. The world pose is cached until something above it moves.
class Transform : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    Transform() = default;

    Vector3 GetLocalPosition() const { return m_LocalPosition; }
    Quaternion GetLocalRotation() const { return m_LocalRotation; }
    Vector3 GetLocalEulerAngles() const { return m_LocalRotation.EulerAngles(); }
    Vector3 GetLocalScale() const { return m_LocalScale; }
    /// The setters throw on a value that is not finite, and change nothing then.
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::Euler(angles)); }
    void SetLocalScale(Vector3 scale);
    /// All three at once, unchecked; `rotation` must be of unit length. For animation, which poses many nodes.
    void SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
        const bool hasMoved = position != m_LocalPosition;
        m_LocalPosition = position;
        m_LocalRotation = rotation;
        m_LocalScale = scale;
        InvalidateWorld();
        if (hasMoved && m_HearsLocalPosition) OnLocalPositionSet();
    }
    /// The origin, no rotation and scale 1.
    void ResetLocalPose() { SetLocalPose({}, {}, Vector3::One()); }

    Vector3 GetPosition() const { return LocalToWorldMatrix().GetTranslation(); }
    Quaternion GetRotation() const;
    Vector3 GetEulerAngles() const { return GetRotation().EulerAngles(); }
    /// The scale along the object's own axes in the world; only approximate under a skewing parent.
    Vector3 GetLossyScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::Euler(angles)); }

    Vector3 GetForward() const { return GetRotation() * Vector3::Forward(); }
    Vector3 GetRight() const { return GetRotation() * Vector3::Right(); }
    Vector3 GetUp() const { return GetRotation() * Vector3::Up(); }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }

    /// Does nothing when the point is the object's own position.
    void LookAt(Vector3 point, Vector3 up = Vector3::Up());
    void Translate(Vector3 offset, Space space = Space::Self);
    void Rotate(Vector3 eulerAngles, Space space = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space space = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);

    const Matrix4x4& LocalToWorldMatrix() const {
        if (m_IsWorldStale) UpdateWorldMatrix();
        return m_World;
    }
    /// An axis of scale 0 maps to 0, and the other two still work.
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }
    Vector3 TransformDirection(Vector3 direction) const { return GetRotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformVector(Vector3 vector) const { return WorldToLocalMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformDirection(Vector3 direction) const { return GetRotation().Inverse() * direction; }

    /// Asks for the cache line of the local pose and the parent, ahead of a walk over transforms that lie apart.
    void PrefetchPose() const { PrefetchBytes(&m_LocalPosition, &m_Parent + 1); }

    /// Set by any change of the world pose, and cleared only by `SetHasChanged`.
    bool HasChanged() const { return m_HasChanged; }
    void SetHasChanged(bool changed);

    Ref<Transform> GetParent() const { return m_Parent; }
    /// The parent without a handle, for walks that change nothing.
    const Transform* Parent() const { return m_Parent; }
    Transform& GetRoot();
    /// None makes it a root of its scene. Throws when the parent is the object itself or lies below it.
    void SetParent(const Ref<Transform>& parent, bool keepWorldPose = true);
    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    int GetChildCount() const { return static_cast<int>(m_Children.size()); }
    /// Throws when there is no such child.
    Transform& GetChild(int index) const;
    /// A snapshot, safe to walk while the hierarchy changes.
    std::vector<Ref<Transform>> GetChildren() const { return {m_Children.begin(), m_Children.end()}; }
    /// The live list, for walks that change nothing.
    const std::vector<Transform*>& Children() const { return m_Children; }
    /// Follows a path of names, "Arm/Hand", through inactive objects too; ".." goes up.
    Ref<Transform> Find(std::string_view path);
    /// The first descendant of that name, depth first, inactive ones included.
    Ref<Transform> FindDescendant(std::string_view name) const;

    int GetSiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    void OnFieldsChanged() override;

protected:
    // For a subclass that derives the local position from values of its own. They run on inactive objects too.
    /// Such a subclass says so here. `SetLocalPose` then calls `OnLocalPositionSet`; for a plain transform it need
    /// not read the object's type, which spares posing a cache line of every bone.
    explicit Transform(bool hearsLocalPosition) : m_HearsLocalPosition(hearsLocalPosition) {}
    /// Somebody has set the local position.
    virtual void OnLocalPositionSet() {}
    /// The object has a new parent. With `keptWorldPose` the local pose has been made to fit, else it is as it was.
    virtual void OnReparented(bool /*keptWorldPose*/) {}
    /// This transform has just taken a plain one's place, pose and children.
    virtual void OnUpgraded() {}
    /// Moves the object without `OnLocalPositionSet`.
    void StoreLocalPosition(Vector3 position);

private:
    friend class Component;
    friend class GameObject;
    friend class Scene;

    void Dispose() override;
    /// Inline for posing, which moves bones that are stale already.
    void InvalidateWorld() {
        m_HasChanged = true;
        if (!m_IsWorldStale) MarkWorldStale();
    }
    void MarkWorldStale();
    void UpdateWorldMatrix() const;
    Matrix4x4 InverseLocalMatrix() const;
    std::vector<Transform*>& Siblings() const;
    /// Leaves the parent's or the scene's list, and joins one, without running any hook.
    void Unlink();
    void Link(Transform* parent, Scene* scene);
    void TakeOver(Transform& old);

    // The local pose, the flags and the parent fill one cache line, which is all that posing and the walk down a
    // skeleton read of each bone: bones lie apart in memory, and each line costs a wait.
    alignas(kCacheLine) Vector3 m_LocalPosition;
    Quaternion m_LocalRotation;
    Vector3 m_LocalScale = Vector3::One();
    mutable bool m_IsWorldStale = true;  // then so is everything below
    bool m_HasChanged = true;
    const bool m_HearsLocalPosition = false;
    Transform* m_Parent = nullptr;  // beside the pose: a walk down a skeleton reads the two alone
    mutable Matrix4x4 m_World;
    std::vector<Transform*> m_Children;
    std::vector<Component*> m_Watchers;
};

/// For a walk over many transforms that lie apart in memory, as posing and skinning make: called at each step,
/// asks for what the steps a little ahead will read. `handleAt` gives the handle of the transform of a step.
template <class HandleAt>
void PrefetchPosesAhead(std::size_t step, std::size_t stepCount, HandleAt handleAt) {
    // Far ahead, a handle's anchor, which says where its transform lies; nearer, the transform's pose.
    constexpr std::size_t kAnchorsAhead = 8;
    constexpr std::size_t kPosesAhead = 4;
    if (step + kAnchorsAhead < stepCount) handleAt(step + kAnchorsAhead).PrefetchAnchor();
    if (step + kPosesAhead >= stepCount) return;
    if (const Transform* ahead = handleAt(step + kPosesAhead).Get()) ahead->PrefetchPose();
}

}  // namespace engine
