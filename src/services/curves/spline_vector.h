#pragma once

#include "platform/base/math/vector3.h"

namespace Kurvz {

/// A control point of a spline.
class SplineVector {
public:
    virtual ~SplineVector() = default;
    virtual engine::Vector3 Position() const = 0;
};

}  // namespace Kurvz

/// A control point that stays where it is.
class MySplineVector : public Kurvz::SplineVector {
public:
    explicit MySplineVector(engine::Vector3 vector) : _vector(vector) {}

    engine::Vector3 Position() const override { return _vector; }

private:
    engine::Vector3 _vector;
};
