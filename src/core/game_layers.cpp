#include "platform/scene/layers.h"

namespace {

// Content and scripts use these by name, so the packer and the client both link this file.
const engine::LayerNames kGameLayers({
    {8, "UI2"},
    {9, "UIRT"},
    {10, "Character"},
    {11, "EffectSkill"},
    {12, "Bubble3DUI"},
    {13, "ShadowCaster"},
    {14, "ShadowReceive"},
    {15, "NearWater"},
    {16, "SceneObstacle"},
});

}  // namespace
