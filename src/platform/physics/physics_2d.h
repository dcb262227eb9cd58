#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace engine {

/// A line through points of its object's XY plane, for `Physics2D::Linecast`.
class EdgeCollider2D : public Component {
public:
    static void Describe(Fields<EdgeCollider2D>& fields);

    std::vector<Vector2> points = {{-0.5F, 0}, {0.5F, 0}};

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

/// After a miss there is no collider, and the point is the origin.
struct RaycastHit2D {
    Ref<EdgeCollider2D> collider;
    Vector2 point;
    float fraction = 0;  // of the way from the start to the end
};

namespace Physics2D {

/// The crossing nearest to `start`, in the world's XY plane.
RaycastHit2D Linecast(Vector2 start, Vector2 end, LayerMask layers = LayerMask::Everything());

}  // namespace Physics2D

}  // namespace engine
