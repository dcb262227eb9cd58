#pragma once

#include "platform/render/materials/material.h"
#include "platform/render/textures/render_texture.h"
#include "platform/scene/common.h"

struct BlurOptions {
    int DownSampleNum = 2;  // how often the screen's size is halved
    float BlurSpreadSize = 0;
    int BlurIterations = 2;
};

/// Takes a blurred snapshot of the screen, and mounts it as the backdrop of a panel.
class BlurShotManager {
public:
    static void Lua_Snapshot() { Single<BlurShotManager>().Snapshot({}); }
    static void Lua_Snapshot(int DownSampleNum, float BlurSpreadSize, int BlurIterations);
    static void Lua_Mount(const Ref<GameObject>& target, float zpos) { Single<BlurShotManager>().Mount(target, zpos); }
    static void Lua_Remove() { Single<BlurShotManager>().Remove(); }

    /// An earlier snapshot stays on its panel.
    void Snapshot(BlurOptions options);
    /// Behind the target's other children. Does nothing without a snapshot, or when the target has a backdrop.
    void Mount(const Ref<GameObject>& target, float zpos);
    void Remove();

private:
    Ref<engine::RenderTexture> PrintScreen() const;
    void BlurTexture(const Ref<engine::RenderTexture>& target);
    /// Stretches over the parent, and past its safe area on screens wider than 2:1.
    static void AdjustAllScreen(GameObject& obj);

    BlurOptions blurOpt;
    Ref<engine::Material> m_blurMaterial;
    Ref<engine::RenderTexture> curTexture;
    Ref<GameObject> curBlurObj;
};
