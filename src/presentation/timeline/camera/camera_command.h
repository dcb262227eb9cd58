#pragma once

#include "presentation/timeline/ramp_command.h"
#include "world/cameras/camera_module.h"

/// A command that drives the camera rig itself, while the battle's follow camera stands aside.
class CameraCommand : public RampCommand {
protected:
    void OnInit() override { m_kCammodule = CameraModule::Find(); }
    /// The follow camera has the rig during a pause.
    void OnPauseChanged(bool paused) override { EnableFollowCamera(paused); }

    /// Throws before the start-up.
    CameraModule& Rig() const;
    /// The main camera's; throws without one.
    Transform& Eye() const;

    /// The camera's position without the shake of the moment, for saving and restoring.
    Vector3 GetSteadyPos() const { return Rig().GetPos() - ShakeOffset(); }
    void SetSteadyPos(Vector3 position) const { Rig().SetPos(position + ShakeOffset()); }

    void TakeOverCamera() const;
    void EnableFollowCamera(bool enabled) const;

private:
    Vector3 ShakeOffset() const;

    std::shared_ptr<CameraModule> m_kCammodule;
};
