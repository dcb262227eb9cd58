#pragma once

#include <optional>

#include "platform/render/screen.h"
#include "platform/scene/common.h"

enum class DeviceLevel { Low, Medium, High, Very_High };
enum class ShaderLodLevel { Low, Medium, High };
enum class AntiAliasingLevel { Low, Medium, High };

EnumNames NamesOf(DeviceLevel);
EnumNames NamesOf(AntiAliasingLevel);

/// Rates the device, and applies the player's quality settings.
class DeviceTool {
public:
    /// Sets all of the resolution, shaders, anti-aliasing, textures and lights, from 1, the best, to 4.
    static void ApplyGraphicLevel(int lv);
    /// From 1, the smallest, to 4. The size keeps the screen's shape and never exceeds it.
    static void ResolutionLevel(int level);
    static void SetResolution(int width, int height);
    /// Applies the chosen size again if the screen has lost it.
    static void KeepResolution();

    // These ignore values that they do not know.
    static void SetShaderLodLevel(int lod);
    static void SetAntiAliasing(int level);
    static void SetGraphicsTier(int level);

    /// Only at the high anti-aliasing level.
    static void EnableAntiAliasing(bool on);
    /// On halves the textures.
    static void SetTextureQuality(bool on);
    static void SetLodBias(float bias);
    /// 1 is 60 frames a second, 3 is 30, and any other 45.
    static void ApplyFPSLevel(int level);
    static void PostProcessSwitch(bool on);

    static DeviceLevel MemoryLevel();
    static bool IsLowAndroidLevel();
    /// The screen's size when this was first asked.
    static engine::PixelSize RawResolution();
    static engine::PixelSize RelResolution() { return engine::Screen::GetSize(); }
    static int RealWidth() { return engine::Screen::GetWidth(); }
    static int RealHeight() { return engine::Screen::GetHeight(); }
    static ShaderLodLevel eLodLevel() { return m_eLodLevel; }
    static AntiAliasingLevel eAALevel() { return m_eAALevel; }
    static std::string DeviceModel();
    static std::string GPUName();
    static std::string iOSGeneration() { return "Unknown"; }

private:
    static std::optional<engine::PixelSize> _rawResolution;
    static int _scaledWidth;  // 0 until a size is chosen
    static int _scaledHeight;
    static ShaderLodLevel m_eLodLevel;  // the last applied
    static AntiAliasingLevel m_eAALevel;
    static const engine::ClassState kClassState;
};
