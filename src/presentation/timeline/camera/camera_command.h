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

    void TakeOverCamera() const;
    void EnableFollowCamera(bool enabled) const;

private:
    std::shared_ptr<CameraModule> m_kCammodule;
};
