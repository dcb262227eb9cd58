/*
 * Keeps the tree of transforms consistent as they are moved, reordered, replaced and looked up. A
 * linked transform stands in one list, its parent's m_Children or its scene's m_Roots, and
 * Siblings() picks which from m_Parent and m_RootOf. Unlink() clears both, so Link() has to follow
 * before anything asks for siblings again. SetParent() changes the links and the pose first and
 * notifies the objects last.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"

namespace engine {
namespace {

/// The local scale that gives `worldScale`, where a local scale of 1 gives `unitScale`.
Vector3 DivideScale(Vector3 worldScale, Vector3 unitScale, Vector3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        // Zero, subnormal, infinite and NaN divisors keep the fallback's value for that axis.
        if (std::isnormal(unitScale[axis])) fallback[axis] = worldScale[axis] / unitScale[axis];
    }
    return fallback;
}

}  // namespace

Transform& Transform::GetRoot() {
    return m_Parent ? m_Parent->GetRoot() : *this;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

void Transform::SetParent(const Ref<Transform>& parent, bool keepWorldPose) {
    Transform* newParent = parent.Get();
    if (newParent == m_Parent || IsDestroyed() || gameObject().m_IsDying) return;
    // IsChildOf() counts a transform as its own child, so parenting it to itself throws too.
    if (newParent && newParent->IsChildOf(*this)) {
        throw Error("\"{0}\" cannot become a child of \"{1}\", which lies within it", GetName(), parent->GetName());
    }

    const Ref<Transform> oldParent = m_Parent;
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetLossyScale();
    // Only a root has m_RootOf set, and Unlink() clears it, so the scene is read from the root
    // beforehand.
    Scene* scene = GetRoot().gameObject().m_RootOf;
    Unlink();
    Link(newParent, scene);

    if (keepWorldPose) {
        // With a local scale of 1, GetLossyScale() below measures what the new parent contributes:
        // for a world scale of 6 under a contribution of 2, the local scale becomes 3.
        const Vector3 oldScale = std::exchange(m_LocalScale, Vector3::One());
        m_LocalPosition = newParent ? newParent->InverseTransformPoint(position) : position;
        SetRotation(rotation);
        m_LocalScale = DivideScale(scale, GetLossyScale(), oldScale);
        InvalidateWorld();
    }
    OnReparented(keepWorldPose);

    gameObject().RefreshActive();
    gameObject().NotifyParentChanged();
    if (oldParent) oldParent->gameObject().NotifyChildrenChanged();
    // Reads m_Parent again, so the parent told is the current one even if an earlier notification
    // moved this transform.
    if (const Ref<Transform> nowParent = m_Parent) nowParent->gameObject().NotifyChildrenChanged();
}

std::vector<Transform*>& Transform::Siblings() const {
    if (m_Parent) return m_Parent->m_Children;
    if (!gameObject().m_RootOf) throw MissingReferenceError("\"{0}\" is destroyed", GetName());
    return gameObject().m_RootOf->m_Roots;
}

void Transform::Unlink() {
    // From the back, where the newest are and where a scene's unloading starts.
    std::vector<Transform*>& siblings = Siblings();
    // base() points one past the match: for B in [A, B, C] it gives C's position, hence the -1.
    // The transform must be in the list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    m_Parent = nullptr;
    gameObject().m_RootOf = nullptr;
}

void Transform::Link(Transform* parent, Scene* scene) {
    m_Parent = parent;
    // Has to precede Siblings(), which chooses the list by these two fields.
    gameObject().m_RootOf = parent ? nullptr : scene;
    Siblings().push_back(this);
    InvalidateWorld();
}

void Transform::TakeOver(Transform& old) {
    old.InvalidateWorld();
    m_LocalPosition = old.m_LocalPosition;
    m_LocalRotation = old.m_LocalRotation;
    m_LocalScale = old.m_LocalScale;
    m_Parent = old.m_Parent;
    m_Children = std::exchange(old.m_Children, {});
    m_Watchers = std::exchange(old.m_Watchers, {});
    // Replacing in place keeps the sibling index. For a root, gameObject() must already lead to
    // the scene here.
    std::ranges::replace(Siblings(), &old, this);
    for (Transform* child : m_Children) child->m_Parent = this;

    TakeIdentityOf(old);
    old.TearDown();
    old.Bury();
}

void Transform::Dispose() {
    Log::Error("the transform of \"{0}\" cannot be destroyed without its object", gameObject().GetPath());
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) {
        throw Error("\"{0}\" has no child {1}, only {2} in all", GetName(), index, GetChildCount());
    }
    return *m_Children[index];
}

Ref<Transform> Transform::Find(std::string_view path) {
    const std::string_view name = path.substr(0, path.find('/'));
    // The last name has no slash after it: "Arm" would start at 4, past its length of 3, and
    // substr would throw.
    const std::string_view rest = path.substr(std::min(name.size() + 1, path.size()));
    if (name.empty() || name == ".") return rest.empty() ? Ref(this) : Find(rest);
    if (name == "..") return m_Parent ? m_Parent->Find(rest) : nullptr;
    for (Transform* child : m_Children) {
        if (child->GetName() != name) continue;
        // Siblings may share a name, so a dead end moves on to the next match.
        if (const Ref<Transform> found = child->Find(rest)) return found;
    }
    return nullptr;
}

// Goes depth first: a match deep under an earlier child wins over a later direct child.
Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    for (Transform* child : m_Children) {
        if (child->GetName() == name) return child;
        if (const Ref<Transform> found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (IsDestroyed()) return;
    std::vector<Transform*>& siblings = Siblings();
    const int from = GetSiblingIndex();
    const int to = Mathf::Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    siblings.erase(siblings.begin() + from);
    // The index counts after removal: moving A to 2 in [A, B, C, D] gives [B, C, A, D].
    siblings.insert(siblings.begin() + to, this);
    if (m_Parent) m_Parent->gameObject().NotifyChildrenChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

}  // namespace engine
