#include "binding/binding.h"

using namespace engine;

namespace {

void BindPose(script::TableBuilder<Transform> table) {
    table.Property("position", &Transform::GetPosition, &Transform::SetPosition)
        .Property("localPosition", &Transform::GetLocalPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::GetRotation, &Transform::SetRotation)
        .Property("localRotation", &Transform::GetLocalRotation, &Transform::SetLocalRotation)
        .Property("eulerAngles", &Transform::GetEulerAngles, &Transform::SetEulerAngles)
        .Property("localEulerAngles", &Transform::GetLocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("localScale", &Transform::GetLocalScale, &Transform::SetLocalScale)
        .Property("lossyScale", &Transform::GetLossyScale)
        .Property("forward", &Transform::GetForward, &Transform::SetForward)
        .Property("right", &Transform::GetRight)
        .Property("up", &Transform::GetUp)
        .Property("hasChanged", &Transform::HasChanged, &Transform::SetHasChanged)
        .Method("TransformPoint", &Transform::TransformPoint)
        .Method("TransformVector", &Transform::TransformVector)
        .Method("TransformDirection", &Transform::TransformDirection)
        .Method("InverseTransformPoint", &Transform::InverseTransformPoint)
        .Method("InverseTransformVector", &Transform::InverseTransformVector)
        .Method("InverseTransformDirection", &Transform::InverseTransformDirection);
}

void BindMoves(script::TableBuilder<Transform> table) {
    table.Method("LookAt", &Transform::LookAt)
        .Defaults(Vector3::Up())
        .Method("LookAt", [](Transform& self, Transform& target, Vector3 up) { self.LookAt(target.GetPosition(), up); })
        .Defaults(Vector3::Up())
        .Method("Translate", &Transform::Translate)
        .Defaults(Space::Self)
        .Method("Translate",
                [](Transform& self, float x, float y, float z, Space space) {
                    self.Translate({x, y, z}, space);
                })
        .Defaults(Space::Self)
        .Method("Rotate", Pick<Vector3, Space>(&Transform::Rotate))
        .Defaults(Space::Self)
        .Method("Rotate",
                [](Transform& self, float x, float y, float z, Space space) {
                    self.Rotate({x, y, z}, space);
                })
        .Defaults(Space::Self)
        .Method("Rotate", Pick<Vector3, float, Space>(&Transform::Rotate))
        .Method("RotateAround", &Transform::RotateAround);
}

void BindHierarchy(script::TableBuilder<Transform> table) {
    table.Property("parent", &Transform::GetParent)
        .WriteOnly("parent", [](Transform& self, const Ref<Transform>& parent) { self.SetParent(parent); })
        .Property("root", &Transform::GetRoot)
        .Property("childCount", &Transform::GetChildCount)
        .Method("SetParent", &Transform::SetParent)
        .Defaults(true)
        .Method("IsChildOf", &Transform::IsChildOf)
        .Method("GetChild", &Transform::GetChild)
        .Method("Find", &Transform::Find)
        .Method("GetSiblingIndex", &Transform::GetSiblingIndex)
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling);
}

void BindTransform(script::Module& module) {
    const auto table = module.Class<Transform, Component>("OrvoEngine.Transform");
    BindPose(table);
    BindMoves(table);
    BindHierarchy(table);
    module.Enum("OrvoEngine.Space", {{"World", Space::World}, {"Self", Space::Self}});
}

const RegisterBinding kTransformBinding(BindTransform);

}  // namespace
