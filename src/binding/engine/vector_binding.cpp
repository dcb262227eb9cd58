/*
 * Exposes the vector, quaternion and color types to scripts. A template registers what Vector2 and
 * Vector3 share and returns the table builder, so Vector3 can continue the chain with operations
 * that need three dimensions. Vector4, Quaternion and Color are described on their own. The
 * constants of these types are bound as getter functions rather than stored values.
 */
#include "binding/binding.h"

using namespace engine;

namespace {

// `New`, `Get`, `Set`, `Clone` and the operators of these classes are written in Lua; see platform/script/lua.

/// What vectors of two and of three components have in common.
template <class Vector>
script::TableBuilder<Vector> BindVector(script::Module& module, std::string_view path) {
    // Works for any type that offers all the members named here, so adding an entry requires it in
    // both Vector2 and Vector3. Left and down are derived by subtracting from a default vector:
    // with right at (1, 0), left comes out as (-1, 0). Normalized is bound twice, as the property
    // normalized and as the function Normalize, and both give the same result. The returned
    // builder lets the caller add more to the same class.
    return module.Class<Vector>(path)
        .StaticProperty("zero", Vector::Zero)
        .StaticProperty("one", Vector::One)
        .StaticProperty("right", Vector::Right)
        .StaticProperty("up", Vector::Up)
        .StaticProperty("left", [] { return Vector() - Vector::Right(); })
        .StaticProperty("down", [] { return Vector() - Vector::Up(); })
        .Property("magnitude", &Vector::Magnitude)
        .Property("sqrMagnitude", &Vector::SqrMagnitude)
        .Property("normalized", &Vector::Normalized)
        .Function("Normalize", &Vector::Normalized)
        .Function("Dot", Vector::Dot)
        .Function("Scale", Vector::Scale)
        .Function("Distance", Vector::Distance)
        .Function("Angle", Vector::Angle)
        .Function("SignedAngle", Vector::SignedAngle)
        .Function("Lerp", Vector::Lerp)
        .Function("LerpUnclamped", Vector::LerpUnclamped)
        .Function("Min", Vector::Min)
        .Function("Max", Vector::Max)
        .Function("ClampMagnitude", Vector::ClampMagnitude)
        .Function("MoveTowards", Vector::MoveTowards);
}

void BindVectors(script::Module& module) {
    // The returned builder is dropped on purpose-free grounds: the shared entries are already
    // registered by then, and Vector2 adds none of its own.
    BindVector<Vector2>(module, "OrvoEngine.Vector2");
    // Continues on the builder from the template. Cross, Slerp and the other entries added here
    // are offered for Vector3 and not for Vector2.
    BindVector<Vector3>(module, "OrvoEngine.Vector3")
        .StaticProperty("forward", Vector3::Forward)
        .StaticProperty("back", Vector3::Back)
        .Function("Cross", Vector3::Cross)
        .Function("Slerp", Vector3::Slerp)
        .Function("Project", Vector3::Project)
        .Function("ProjectOnPlane", Vector3::ProjectOnPlane)
        .Function("RotateTowards", Vector3::RotateTowards);
    // Does not go through BindVector, so scripts get a much smaller set here: zero, one and Dot. A
    // function added to the template will not appear on Vector4.
    module.Class<Vector4>("OrvoEngine.Vector4")
        .StaticProperty("zero", [] { return Vector4(); })
        .StaticProperty("one", [] { return Vector4(1, 1, 1, 1); })
        .Function("Dot", Vector4::Dot);
}

// Euler and the multiplication operator are overloaded in C++, so Pick names the parameter types
// to say which one is meant. LookRotation given just a direction uses the world's up vector.
void BindQuaternion(script::Module& module) {
    // Both Euler forms share one script name: Euler(0, 90, 0) takes the three-number overload, and
    // Euler(v) with a Vector3 takes the other. Lua calls __mul for the * operator. The C++
    // operator is a member, so the quaternion stands on the left, and the type on the right
    // selects between combining two rotations and rotating a vector.
    module.Class<Quaternion>("OrvoEngine.Quaternion")
        .StaticProperty("identity", Quaternion::Identity)
        .Property("eulerAngles", &Quaternion::EulerAngles)
        .Property("normalized", &Quaternion::Normalized)
        .Function("Euler", Pick<float, float, float>(&Quaternion::Euler))
        .Function("Euler", Pick<Vector3>(&Quaternion::Euler))
        .Function("AngleAxis", Quaternion::AngleAxis)
        .Function("LookRotation", Quaternion::LookRotation)
        .Defaults(Vector3::Up())
        .Function("FromToRotation", Quaternion::FromToRotation)
        .Function("Inverse", &Quaternion::Inverse)
        .Function("Dot", Quaternion::Dot)
        .Function("Angle", Quaternion::Angle)
        .Function("Lerp", Quaternion::Lerp)
        .Function("Slerp", Quaternion::Slerp)
        .Function("RotateTowards", Quaternion::RotateTowards)
        .Function("__mul", Pick<const Quaternion&>(&Quaternion::operator*))
        .Function("__mul", Pick<Vector3>(&Quaternion::operator*));
}

// The named colors are passed as functions without calling them, so a color is produced when a
// script reads it and not while binding. They have no setters, so a script cannot redefine
// Color.red for others through this table.
void BindColor(script::Module& module) {
    module.Class<Color>("OrvoEngine.Color")
        .StaticProperty("clear", Color::Clear)
        .StaticProperty("black", Color::Black)
        .StaticProperty("white", Color::White)
        .StaticProperty("gray", Color::Gray)
        .StaticProperty("red", Color::Red)
        .StaticProperty("green", Color::Green)
        .StaticProperty("blue", Color::Blue)
        .StaticProperty("yellow", Color::Yellow)
        .StaticProperty("cyan", Color::Cyan)
        .StaticProperty("magenta", Color::Magenta)
        .Function("Parse", Color::Parse)
        .Function("Lerp", Color::Lerp);
}

// Each type family has its own constant. BindVector needs none, because it is a template that
// BindVectors calls for the two types it serves.
const RegisterBinding kVectorsBinding(BindVectors);
const RegisterBinding kQuaternionBinding(BindQuaternion);
const RegisterBinding kColorBinding(BindColor);

}  // namespace
