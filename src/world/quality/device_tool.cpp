/*
 * Turns a graphics level from 1, the best, to 4 into settings for resolution, shader detail,
 * anti-aliasing, textures and graphics tier. `ApplyGraphicLevel` reverses the number and hands it
 * to setters that can also be called singly, where a higher number means better. Resolutions are
 * worked out from the screen's raw size, which is read once and kept, because after the first
 * scaling the screen would report the scaled one. The scaled size is remembered too, so that
 * `KeepResolution` can apply it again.
 */
#include "world/quality/device_tool.h"

#include "platform/os/device.h"
#include "platform/render/graphics.h"
#include "platform/render/quality_settings.h"
#include "platform/scene/engine.h"
#include "world/cameras/camera_module.h"
#include "world/quality/dynamic_resolution.h"

using namespace engine;

namespace {

constexpr int kLevelCount = 4;
// Width and height at the same index, the level minus 1, make one tier.
constexpr std::array<int, kLevelCount> DevWidth = {1040, 1334, 1920, 1920};
constexpr std::array<int, kLevelCount> DevHeight = {585, 750, 1080, 1080};

/// The two best levels differ in nothing but their number.
constexpr int kHighestGrade = 3;
constexpr int kShaderDetailPerLevel = 100;
constexpr int kFirstLevelWithHalfTextures = 3;
constexpr int kAntiAliasingSamples = 2;

constexpr int kLowAndroidVersion = 19;
constexpr int kLowMemoryMegabytes = 1024;
constexpr int kMediumMemoryMegabytes = 2048;

QualitySettings& Quality() {
    return Single<QualitySettings>();
}

/// 1 to 3; none for what is no level.
std::optional<int> GradeOf(int level) {
    if (level < 1 || level > kLevelCount) return std::nullopt;
    return std::min(level, kHighestGrade);
}

int DivideRoundingUp(int dividend, int divisor) {
    // For a dividend of 0 or more and a positive divisor: 7 by 2 gives 8 / 2 = 4.
    return (dividend + divisor - 1) / divisor;
}

/// The smallest size of the screen's shape that covers the tier, unless the screen is no larger.
PixelSize FitTier(PixelSize tier, PixelSize screen) {
    // A tier of 1334 x 750 on a 2400 x 1080 screen gives max(1334, 1667) by max(750, 601), so 1667
    // x 750. Rounding up keeps the result from falling below the tier.
    const PixelSize size = {std::max(tier.width, DivideRoundingUp(tier.height * screen.width, screen.height)),
                            std::max(tier.height, DivideRoundingUp(tier.width * screen.height, screen.width))};
    // On a 1280 x 720 screen the same tier would need 1334 x 750, so the screen's own size is used
    // and nothing is scaled up.
    return size.width >= screen.width || size.height >= screen.height ? screen : size;
}

}  // namespace

EnumNames NamesOf(DeviceLevel) {
    using enum DeviceLevel;
    return {{"Low", Low}, {"Medium", Medium}, {"High", High}, {"Very_High", Very_High}};
}

EnumNames NamesOf(AntiAliasingLevel) {
    using enum AntiAliasingLevel;
    return {{"Low", Low}, {"Medium", Medium}, {"High", High}};
}

std::optional<PixelSize> DeviceTool::_rawResolution;
int DeviceTool::_scaledWidth = 0;
int DeviceTool::_scaledHeight = 0;
ShaderLodLevel DeviceTool::m_eLodLevel = ShaderLodLevel::Low;
AntiAliasingLevel DeviceTool::m_eAALevel = AntiAliasingLevel::Low;
const ClassState DeviceTool::kClassState(_rawResolution, _scaledWidth, _scaledHeight, m_eLodLevel, m_eAALevel);

void DeviceTool::ApplyGraphicLevel(int lv) {
    lv = std::clamp(lv, 1, kLevelCount);
    // Level 1 becomes 4 and level 4 becomes 1. An `lv` of 2 thus gives 3, which means the 1920 x
    // 1080 tier and a shader detail of 300.
    const int level = kLevelCount + 1 - lv;
    ResolutionLevel(level);
    SetShaderLodLevel(level * kShaderDetailPerLevel);
    SetAntiAliasing(level);
    // This test uses the unreversed number: levels 3 and 4 get half textures, and so does a device
    // with little memory at any level.
    SetTextureQuality(MemoryLevel() == DeviceLevel::Low || lv >= kFirstLevelWithHalfTextures);
    SetGraphicsTier(level);
}

void DeviceTool::ResolutionLevel(int level) {
    Log::Info("ResolutionLevel:{0}", level);
    const int tier = std::clamp(level, 1, kLevelCount) - 1;
    const PixelSize size = FitTier({DevWidth[tier], DevHeight[tier]}, RawResolution());
    SetResolution(size.width, size.height);
    DynamicResolution::SetMaxSize(size.width, size.height);
}

void DeviceTool::SetResolution(int width, int height) {
    RawResolution();  // must be read before the screen is first scaled
    _scaledWidth = width;
    _scaledHeight = height;
    Log::Info("Resolution:{0},{1}", width, height);
    KeepResolution();
}

void DeviceTool::KeepResolution() {
    // Both are 0 until the first `SetResolution`, and an earlier call leaves the screen alone.
    if (_scaledWidth < 1 || _scaledHeight < 1) return;
    if (RealWidth() == _scaledWidth || RealHeight() == _scaledHeight) return;
    Log::Info("ResolutionScale:{0},{1}", _scaledWidth, _scaledHeight);
    Screen::SetResolution(_scaledWidth, _scaledHeight);
}

PixelSize DeviceTool::RawResolution() {
    if (!_rawResolution) {
        _rawResolution = Screen::GetSize();
        Log::Info("RawResolution:{0},{1}", _rawResolution->width, _rawResolution->height);
    }
    return *_rawResolution;
}

void DeviceTool::SetShaderLodLevel(int lod) {
    const std::optional<int> grade = GradeOf(lod / kShaderDetailPerLevel);
    // Only whole hundreds from 100 to 400 are accepted. 250 leaves the setting as it is, and 400
    // is stored as 300, the highest grade.
    if (grade && lod % kShaderDetailPerLevel == 0) {
        Quality().shaderDetail = *grade * kShaderDetailPerLevel;
        m_eLodLevel = static_cast<ShaderLodLevel>(*grade - 1);
    }
    Log::Info("[SetShaderLodLevel]{0}", Quality().shaderDetail);
}

void DeviceTool::SetAntiAliasing(int level) {
    if (const std::optional<int> grade = GradeOf(level)) {
        m_eAALevel = static_cast<AntiAliasingLevel>(*grade - 1);
        // The level only decides what `EnableAntiAliasing` may do later. Sampling is switched off
        // here, so it has to be enabled again after each change of level.
        Quality().antiAliasing = 0;
    }
    Log::Info("[SetAntiAliasing]{0}", Quality().antiAliasing);
}

void DeviceTool::EnableAntiAliasing(bool on) {
    // At any level but `High` the sample count stays unchanged, whatever is asked.
    if (m_eAALevel == AntiAliasingLevel::High) Quality().antiAliasing = on ? kAntiAliasingSamples : 0;
    Log::Info("[EnableAntiAliasing]{0}", Quality().antiAliasing);
}

void DeviceTool::SetGraphicsTier(int level) {
    // A number outside 1 to 4 keeps the present tier, and 4 counts as 3.
    Quality().graphicsTier = GradeOf(level).value_or(Quality().graphicsTier);
    Log::Info("[SetGraphicsTier]Tier{0}", Quality().graphicsTier);
}

void DeviceTool::SetTextureQuality(bool on) {
    // True means the lower quality, with half textures.
    Quality().textureLimit = on ? 1 : 0;
    Log::Info("[SetTextureQuality]{0}", Quality().textureLimit);
}

void DeviceTool::SetLodBias(float bias) {
    Quality().lodBias = bias;
    Log::Info("[SetLodBias]{0}", bias);
}

void DeviceTool::ApplyFPSLevel(int level) {
    // Level 1 runs at 60 and level 3 at 30; level 2 and any other number get 45.
    const int frameRate = level == 1 ? 60 : (level == 3 ? 30 : 45);
    Engine::Get().SetTargetFrameRate(frameRate);
    Log::Info("[ApplyFPSLevel] level: {0}, frameRate: {1}", level, frameRate);
}

void DeviceTool::PostProcessSwitch(bool on) {
    // Without a camera module the request is logged but not remembered.
    if (const auto module = CameraModule::Find()) {
        module->IsPostProcessOn = on;
        module->PostProcessSwitch();
    }
    Log::Info("[PostProcessSwitch]{0}", on ? "True" : "False");
}

DeviceLevel DeviceTool::MemoryLevel() {
    const int memory = Device::Get().memoryMegabytes;
    DeviceLevel level = memory > kMediumMemoryMegabytes ? DeviceLevel::High : DeviceLevel::Medium;
    // The limits belong to the lower level: 1024 is low and 2048 is medium. The Android check
    // overrides memory, so a version 19 device with 4096 is still low.
    if (IsLowAndroidLevel() || memory <= kLowMemoryMegabytes) level = DeviceLevel::Low;
    Log::Info("[DeviceTool]DeviceLevel:{0}, memory:{1}", level, memory);
    return level;
}

bool DeviceTool::IsLowAndroidLevel() {
    const int version = Device::Get().androidSdkVersion;
    Log::Info("[DeviceTool]android version:{0}", version);
    return version == kLowAndroidVersion;
}

std::string DeviceTool::DeviceModel() {
    return Device::Get().model;
}

std::string DeviceTool::GPUName() {
    return Graphics::DeviceName();
}
