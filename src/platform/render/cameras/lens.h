#pragma once

#include "platform/base/math/matrix4x4.h"

namespace engine {

class Transform;

/// The shape of what a camera or a projector covers, along its object's +Z axis.
struct Lens {
    bool orthographic = false;
    float orthographicSize = 5;  // half the height
    float fieldOfView = 60;      // vertical, in degrees
    float nearClipPlane = 0.3F;
    float farClipPlane = 1000;

    /// Adds these fields to the table of a component that is a lens.
    template <class Table>
    static void DescribeLens(Table& fields) {
        fields.Add("orthographic", &Lens::orthographic)
            .Add("orthographicSize", &Lens::orthographicSize)
            .Add("fieldOfView", &Lens::fieldOfView)
            .Add("nearClipPlane", &Lens::nearClipPlane)
            .Add("farClipPlane", &Lens::farClipPlane);
    }

    /// These two move values that make no picture, such as a size of 0, to the nearest that do.
    Matrix4x4 Projection(float aspect) const;
    /// Half the width and height of what is covered at that distance.
    Vector2 HalfExtentAt(float distance, float aspect) const;
};

/// From the world to a space that looks along -Z from `eye`, whose scale has no part in it.
Matrix4x4 ViewMatrixOf(const Transform& eye);

}  // namespace engine
