#pragma once

#include "platform/physics/colliders/volume.h"
#include "platform/scene/component.h"

namespace engine {

/// A shape that casts hit and rigid bodies bump into. It follows its transform. See `TriggerHandler` for triggers.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields);

    Vector3 GetCenter() const { return m_Center; }
    void SetCenter(Vector3 center) { Change(m_Center, center); }

    Volume GetVolume() const;
    /// In the world.
    Bounds GetBounds() const;

    void OnFieldsChanged() override { MarkStale(); }

    bool isTrigger = false;

protected:
    template <class T>
    void Change(T& member, T value) {
        member = value;
        MarkStale();
    }

private:
    /// The kind and the extents, under a world scale without signs.
    virtual Volume Shape(Vector3 scale) const = 0;

    void OnCreate() final { WatchTransform(); }
    void OnEnabled() final;
    void OnDisabled() final;
    void OnTransformChanged() final { MarkStale(); }
    void MarkStale();

    Vector3 m_Center;
};

}  // namespace engine
