/*
 * Binds the small value types and the number helpers that other script classes exchange:
 * rectangles, bounds, rays, planes, curves, Mathf and Random. Stored members become fields,
 * computed ones become properties with a getter alone, and static functions are added with
 * Function instead of Method.
 */
#include "binding/binding.h"

using namespace engine;

namespace {

void BindRect(script::Module& module) {
    // None of these properties has a setter and no constructor is bound, so scripts read a Rect
    // but cannot alter its parts through this table. The names position and min give the same
    // corner.
    module.Class<Rect>("OrvoEngine.Rect")
        .Property("xMin", [](const Rect& rect) { return rect.x; })
        .Property("yMin", [](const Rect& rect) { return rect.y; })
        .Property("xMax", &Rect::XMax)
        .Property("yMax", &Rect::YMax)
        .Property("position", &Rect::Min)
        .Property("min", &Rect::Min)
        .Property("max", &Rect::Max)
        .Property("size", &Rect::Size)
        .Property("center", &Rect::Center)
        .Method("Contains", &Rect::Contains)
        .Method("Overlaps", &Rect::Overlaps);
}

void BindSolids(script::Module& module) {
    // Only center and extents can be assigned; size, min and max come from methods and have no
    // setter. Encapsulate takes either a point or another Bounds.
    module.Class<Bounds>("OrvoEngine.Bounds")
        .Constructor<Vector3, Vector3>()
        .Field("center", &Bounds::center)
        .Field("extents", &Bounds::extents)
        .Property("size", &Bounds::Size)
        .Property("min", &Bounds::Min)
        .Property("max", &Bounds::Max)
        .Method("Contains", &Bounds::Contains)
        .Method("Intersects", &Bounds::Intersects)
        .Method("Encapsulate", Pick<Vector3>(&Bounds::Encapsulate))
        .Method("Encapsulate", Pick<const Bounds&>(&Bounds::Encapsulate));
    // The origin may be changed later, but the direction can be given only to the constructor.
    module.Class<Ray>("OrvoEngine.Ray")
        .Constructor<Vector3, Vector3>()
        .Field("origin", &Ray::origin)
        .ReadOnly("direction", &Ray::direction)
        .Method("GetPoint", &Ray::GetPoint);
    module.Class<Plane>("OrvoEngine.Plane")
        .Constructor<Vector3, Vector3>()
        .ReadOnly("normal", &Plane::normal)
        .ReadOnly("distance", &Plane::distance)
        .Method("GetDistanceToPoint", &Plane::GetDistanceToPoint)
        .Method("Raycast", &Plane::Raycast);
}

void BindCurve(script::Module& module) {
    // Linear and EaseInOut are called on the class. Here length is the number of keys, not a
    // duration: a curve that holds 3 keys gives 3.
    module.Class<AnimationCurve>("OrvoEngine.AnimationCurve")
        .Constructor<>()
        .Function("Linear", AnimationCurve::Linear)
        .Function("EaseInOut", AnimationCurve::EaseInOut)
        .Method("Evaluate", &AnimationCurve::Evaluate)
        .Method("AddKey", Pick<float, float>(&AnimationCurve::AddKey))
        .Property("length", [](const AnimationCurve& curve) { return curve.GetKeys().size(); });
}

void BindNumbers(script::Module& module) {
    // Clamp is a template and needs a type before it has an address. With double, whole numbers
    // from a script stay exact up to 2^53.
    module.Library("OrvoEngine.Mathf")
        .Constant("PI", Mathf::kPi)
        .Constant("Deg2Rad", Mathf::kDeg2Rad)
        .Constant("Rad2Deg", Mathf::kRad2Deg)
        .Function("Clamp", Mathf::Clamp<double>)
        .Function("Clamp01", Mathf::Clamp01)
        .Function("Lerp", Mathf::Lerp)
        .Function("InverseLerp", Mathf::InverseLerp)
        .Function("LerpAngle", Mathf::LerpAngle)
        .Function("DeltaAngle", Mathf::DeltaAngle)
        .Function("MoveTowards", Mathf::MoveTowards)
        .Function("SmoothStep", Mathf::SmoothStep)
        .Function("Repeat", Mathf::Repeat)
        .Function("PingPong", Mathf::PingPong)
        .Function("Round", Mathf::Round)
        .Function("Sign", Mathf::Sign)
        .Function("Approximately", Mathf::Approximately);
    // The float overload of Range is the one bound, so Range(1, 3) runs it as well, whereas
    // OrvoFramework.Util also offers an int form of Random. The properties call their function at
    // each read, so two reads of value may differ.
    module.Library("OrvoEngine.Random")
        .Function("InitState", Random::Seed)
        .Function("Range", Pick<float, float>(&Random::Range))
        .StaticProperty("value", Random::Value)
        .StaticProperty("insideUnitCircle", Random::InsideUnitCircle)
        .StaticProperty("insideUnitSphere", Random::InsideUnitSphere)
        .StaticProperty("onUnitSphere", Random::OnUnitSphere);
}

const RegisterBinding kRectBinding(BindRect);
const RegisterBinding kSolidsBinding(BindSolids);
const RegisterBinding kCurveBinding(BindCurve);
const RegisterBinding kNumbersBinding(BindNumbers);

}  // namespace
