/*
 * Opens the camera module and three camera components to scripts. The module's transform values go
 * through getter and setter pairs, while its offsets and switches are plain fields. The helpers
 * add moves to a target, moves along a curve and a preview, and are registered apart from the
 * module.
 */
#include "binding/binding.h"
#include "world/cameras/camera_module.h"
#include "world/cameras/helpers/bezier_camera.h"
#include "world/cameras/helpers/camera_preview.h"
#include "world/cameras/helpers/lerp_move_camera.h"

namespace {

void BindCameraModule(script::Module& module) {
    // Constructor without type arguments lets scripts create the module with no parameters.
    // ParentPos, ParentRot, ParentScale, Pos and Rot run accessor code on reading and writing;
    // Fov, FovOffset, ParentPosOffset and RotOffset go straight to the members, so writing them
    // runs no code of the module at that moment.
    module.Class<CameraModule, GameModule>("CameraModule")
        .Constructor<>()
        .Method("OnStart", &CameraModule::OnStart)
        .Method("OnLateUpdate", &CameraModule::OnLateUpdate)
        .Method("GetCamera", &CameraModule::GetCamera)
        .Method("ActiveCamera", &CameraModule::ActiveCamera)
        .Method("PostProcessSwitch", &CameraModule::PostProcessSwitch)
        .Method("GetFinalRot", &CameraModule::GetFinalRot)
        .Method("SaveFov", &CameraModule::SaveFov)
        .Method("LoadFov", &CameraModule::LoadFov)
        .Method("CreateBlackCamera", &CameraModule::CreateBlackCamera)
        .Method("ShowBlackCamera", &CameraModule::ShowBlackCamera)
        .Field("Enable", &CameraModule::Enable)
        .Field("IsPostProcessOn", &CameraModule::IsPostProcessOn)
        .Field("Fov", &CameraModule::Fov)
        .Field("FovOffset", &CameraModule::FovOffset)
        .Field("ParentPosOffset", &CameraModule::ParentPosOffset)
        .Field("RotOffset", &CameraModule::RotOffset)
        .Property("ParentPos", &CameraModule::GetParentPos, &CameraModule::SetParentPos)
        .Property("ParentRot", &CameraModule::GetParentRot, &CameraModule::SetParentRot)
        .Property("ParentScale", &CameraModule::GetParentScale, &CameraModule::SetParentScale)
        .Property("Pos", &CameraModule::GetPos, &CameraModule::SetPos)
        .Property("Rot", &CameraModule::GetRot, &CameraModule::SetRot);
}

void BindCameraHelpers(script::Module& module) {
    // The two MoveTo overloads share a name and differ in arguments: one Transform, or a position
    // followed by a rotation. Pick names the parameter types, because the address of an overloaded
    // member is ambiguous on its own. EnableCameraModule is write-only, so a script that needs its
    // value has to remember what it set.
    module.Class<LerpMoveCamera, Component>("LerpMoveCamera")
        .Method("MoveTo", Pick<const Ref<Transform>&>(&LerpMoveCamera::MoveTo))
        .Method("MoveTo", Pick<Vector3, Quaternion>(&LerpMoveCamera::MoveTo))
        .Method("SetTarget", &LerpMoveCamera::SetTarget)
        .Method("StopMove", &LerpMoveCamera::StopMove)
        .WriteOnly("EnableCameraModule", &LerpMoveCamera::EnableCameraModule)
        .Field("OnMoveFinished", &LerpMoveCamera::OnMoveFinished)
        .Field("OnPanFinished", &LerpMoveCamera::OnPanFinished);
    // This MoveTo has nothing to do with the one above; it has a single form and needs no Pick.
    module.Class<BezierCamera, Component>("BezierCamera")
        .Method("SetPos", &BezierCamera::SetPos)
        .Method("MoveTo", &BezierCamera::MoveTo)
        .Field("PercentTime", &BezierCamera::PercentTime)
        .Field("MoveTime", &BezierCamera::MoveTime)
        .Field("Debug", &BezierCamera::Debug);
    module.Class<CameraPreview, Component>("CameraPreview")
        .Method("SetCamera", &CameraPreview::SetCamera)
        .Field("ObjectCamera", &CameraPreview::ObjectCamera);
}

// Two constants keep the module and its helpers independent: neither function uses what the other
// one binds.
const RegisterBinding kCameraModuleBinding(BindCameraModule);
const RegisterBinding kCameraHelpersBinding(BindCameraHelpers);

}  // namespace
