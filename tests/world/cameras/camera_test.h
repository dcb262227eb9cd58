/*
 * Sets up one known main camera and exposes it to C++ and, as module, to Lua.
 */
#pragma once

#include "core/ui/ui_manager.h"
#include "support/client/client_test.h"
#include "support/ui/with_finger.h"
#include "world/cameras/camera_module.h"

/// The client with no UI in the finger's way, and a main camera "BattleCamera/CameraNode/Camera" at the origin.
class CameraTest : public WithFinger<ClientTest> {
protected:
    CameraTest() {
        // The UI would otherwise take the simulated touches.
        UIManager::GetInst()->gameObject().SetActive(false);
        while (const auto other = engine::Camera::Main()) other->SetEnabled(false);
        rig = Make(R"({"name": "BattleCamera", "children": [
            {"name": "Node5_BattleTactics"},
            {"name": "CameraNode", "children": [
                {"name": "Camera", "tag": "MainCamera", "Camera": {"fieldOfView": 40}, "ResetCameraTransform": {}}]}]})");
        camera = module->GetCamera();
        SetGlobal("module", module);
    }

    Vector3 CameraPosition() const { return camera->transform().GetPosition(); }

    // Fetched before the constructor's body runs, which already uses it.
    std::shared_ptr<CameraModule> module = CameraModule::Find();
    Ref<GameObject> rig;
    Ref<engine::Camera> camera;
};
