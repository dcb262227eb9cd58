/*
 * Builds the script table for Transform in three steps: pose, movement and hierarchy. The helpers
 * receive the same table builder and add to one class, which BindTransform opens first. Entries
 * wrapped in Direct take a faster, restricted call route meant for functions that neither call
 * scripts nor log; the rest take the general route. Choosing the route correctly is the main rule
 * to keep when adding an entry.
 */
#include "binding/binding.h"

using namespace engine;

namespace {

// The builder is passed by value, yet entries added through the copy reach the same class. Entries
// with one function, such as lossyScale, right and up, can be read but not assigned; forward does
// accept a new value.
void BindPose(script::TableBuilder<Transform> table) {
    // The pose neither calls scripts nor logs, so it takes the direct route.
    table.Property("position", Direct(&Transform::GetPosition), Direct(&Transform::SetPosition))
        .Property("localPosition", Direct(&Transform::GetLocalPosition), Direct(&Transform::SetLocalPosition))
        .Property("rotation", Direct(&Transform::GetRotation), Direct(&Transform::SetRotation))
        .Property("localRotation", Direct(&Transform::GetLocalRotation), Direct(&Transform::SetLocalRotation))
        .Property("eulerAngles", Direct(&Transform::GetEulerAngles), Direct(&Transform::SetEulerAngles))
        .Property("localEulerAngles", Direct(&Transform::GetLocalEulerAngles), Direct(&Transform::SetLocalEulerAngles))
        .Property("localScale", Direct(&Transform::GetLocalScale), Direct(&Transform::SetLocalScale))
        .Property("lossyScale", Direct(&Transform::GetLossyScale))
        .Property("forward", Direct(&Transform::GetForward), Direct(&Transform::SetForward))
        .Property("right", Direct(&Transform::GetRight))
        .Property("up", Direct(&Transform::GetUp))
        .Property("hasChanged", Direct(&Transform::HasChanged), Direct(&Transform::SetHasChanged))
        .Method("TransformPoint", Direct(&Transform::TransformPoint))
        .Method("TransformVector", Direct(&Transform::TransformVector))
        .Method("TransformDirection", Direct(&Transform::TransformDirection))
        .Method("InverseTransformPoint", Direct(&Transform::InverseTransformPoint))
        .Method("InverseTransformVector", Direct(&Transform::InverseTransformVector))
        .Method("InverseTransformDirection", Direct(&Transform::InverseTransformDirection));
}

// Several methods are registered more than once under one name, and the argument types decide
// between them. Defaults must directly follow the form it belongs to, which is why it is repeated.
void BindMoves(script::TableBuilder<Transform> table) {
    // The second form takes another Transform and uses its position at the time of the call; it
    // does not keep following the target. LookAt is bound without Direct, as is RotateAround
    // below.
    table.Method("LookAt", &Transform::LookAt)
        .Defaults(Vector3::Up())
        .Method("LookAt", [](Transform& self, Transform& target, Vector3 up) { self.LookAt(target.GetPosition(), up); })
        .Defaults(Vector3::Up())
        // Moves, as the pose above, neither call scripts nor log.
        .Method("Translate", Direct(&Transform::Translate))
        .Defaults(Space::Self)
        .Method("Translate", Direct([](Transform& self, float x, float y, float z, Space space) {
                    // Gathers the three numbers into a vector and calls the vector form, so
                    // Translate(1, 0, 0) is the same as passing the vector (1, 0, 0) with
                    // Space::Self.
                    self.Translate({x, y, z}, space);
                }))
        .Defaults(Space::Self)
        .Method("Rotate", Direct(Pick<Vector3, Space>(&Transform::Rotate)))
        .Defaults(Space::Self)
        .Method("Rotate", Direct([](Transform& self, float x, float y, float z, Space space) {
                    // The numbers are packed in the order x, y, z and handed to the overload that
                    // takes a vector and a space.
                    self.Rotate({x, y, z}, space);
                }))
        .Defaults(Space::Self)
        .Method("Rotate", Direct(Pick<Vector3, float, Space>(&Transform::Rotate)))
        .Method("RotateAround", &Transform::RotateAround);
}

void BindHierarchy(script::TableBuilder<Transform> table) {
    // Reading and writing parent are registered separately because they need different routes:
    // reading has no side effects and is Direct, while assigning may end up running scripts.
    table.Property("parent", Direct(&Transform::GetParent))
        .WriteOnly("parent", [](Transform& self, const Ref<Transform>& parent) { self.SetParent(parent); })
        .Property("root", Direct(&Transform::GetRoot))
        .Property("childCount", Direct(&Transform::GetChildCount))
        // A new parent may enable or disable components, which may call scripts: only keeping the parent that there
        // is takes the direct route.
        .Method("SetParent", Direct([](Transform& self, const Ref<Transform>& parent, bool keepWorldPose) {
                    // This check has to come before SetParent, while nothing has changed yet, so
                    // that the general route can carry out the whole call from the start. The
                    // pointers are compared, not the Ref objects; a root given a null parent
                    // counts as unchanged and stays on the direct route.
                    if (parent.Get() != self.GetParent().Get()) script::LeaveToTheGeneralWay();
                    self.SetParent(parent, keepWorldPose);
                }))
        .Defaults(true)
        // Reading the hierarchy calls nothing; reordering it tells the parent's components.
        .Method("IsChildOf", Direct(&Transform::IsChildOf))
        .Method("GetChild", Direct(&Transform::GetChild))
        .Method("Find", &Transform::Find)
        .Method("GetSiblingIndex", Direct(&Transform::GetSiblingIndex))
        .Method("SetSiblingIndex", &Transform::SetSiblingIndex)
        .Method("SetAsFirstSibling", &Transform::SetAsFirstSibling)
        .Method("SetAsLastSibling", &Transform::SetAsLastSibling);
}

// The class must be opened before the helpers run, as they need its builder. Space is bound here
// too, since the movement methods take it as an argument.
void BindTransform(script::Module& module) {
    const auto table = module.Class<Transform, Component>("OrvoEngine.Transform");
    BindPose(table);
    BindMoves(table);
    BindHierarchy(table);
    module.Enum("OrvoEngine.Space", {{"World", Space::World}, {"Self", Space::Self}});
}

// A single constant is enough: the three helpers take a table builder, not a module, and are
// reached through BindTransform.
const RegisterBinding kTransformBinding(BindTransform);

}  // namespace
