/*
 * Registers the loaders that turn JSON files into clip and controller assets, named after their
 * file. The static constants do this as they are constructed, so no other code needs to call in
 * here.
 */
#include "platform/animation/animator_controller.h"
#include "platform/animation/clip_reader.h"
#include "platform/assets/asset_type.h"

namespace engine {
namespace {

void LoadClip(AssetFile& file) {
    file.Add(ReadAnimationClip(file.ReadJson(), file.GetName()));
}

void LoadController(AssetFile& file) {
    file.Add(AnimatorController::Read(file.ReadJson(), file.GetName()));
}

const RegisterAssetType<AnimationClip> kClipFiles({".clip.json"}, LoadClip);
const RegisterAssetType<AnimatorController> kControllerFiles({".animator.json"}, LoadController);

}  // namespace
}  // namespace engine
