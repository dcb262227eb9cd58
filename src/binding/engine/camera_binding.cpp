/*
 * Binds what decides how a scene is drawn: cameras, lights, projectors, post effects, the screen
 * and the render and quality settings. Two templates keep the repeated parts in one place,
 * LensClass for the fields shared by Camera and Projector and AddSetting for settings held in a
 * Single. Three functions fill the script tables, and the constants at the end hand them to
 * RegisterBinding.
 */
#include "binding/binding.h"
#include "platform/render/cameras/bloom.h"
#include "platform/render/cameras/camera.h"
#include "platform/render/cameras/post_process_layer.h"
#include "platform/render/debug_lines.h"
#include "platform/render/graphics.h"
#include "platform/render/lighting/light.h"
#include "platform/render/lighting/projector.h"
#include "platform/render/lighting/render_settings.h"
#include "platform/render/quality_settings.h"
#include "platform/render/screen.h"

using namespace engine;

namespace {

// Opens the class and adds the lens fields, then returns the builder so that the caller can chain
// what is special to its type. T has to be a Component with these five fields under the same
// names, or the template does not compile.
template <class T>
script::TableBuilder<T> LensClass(script::Module& module, std::string_view path) {
    return module.Class<T, Component>(path)
        .Field("orthographic", &T::orthographic)
        .Field("orthographicSize", &T::orthographicSize)
        .Field("fieldOfView", &T::fieldOfView)
        .Field("nearClipPlane", &T::nearClipPlane)
        .Field("farClipPlane", &T::farClipPlane);
}

/// A static property for a field of a `Single`, which is looked up at each use.
template <auto kField>
void AddSetting(script::TableBuilder<void>& table, const char* name) {
    // This lambda is called on the spot, and its parameter serves only to take the member
    // pointer's type apart. With &RenderSettings::fog, Settings becomes RenderSettings and Value
    // the type of fog, so callers need not spell out either one.
    [&]<class Settings, class Value>(Value Settings::*) {
        // Neither accessor captures anything: kField is a template argument, and the Single is
        // fetched inside the body. The setter assigns the field and does nothing more.
        table.StaticProperty(
            name, [] { return Single<Settings>().*kField; }, [](Value value) { Single<Settings>().*kField = value; });
    }(kField);
}

void BindCamera(script::Module& module) {
    // Direct is applied to single accessors, not to whole properties: pixelRect has it on the
    // getter but not on the setter. The two methods that return rays also go without it, unlike
    // the point conversions above them.
    LensClass<Camera>(module, "OrvoEngine.Camera")
        .StaticProperty("main", Camera::Main)
        .StaticProperty("allCameras", Camera::All)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("rect", &Camera::rect)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("allowMSAA", &Camera::allowMSAA)
        .Property("aspect", Direct(&Camera::GetAspect), Direct(&Camera::SetAspect))
        .Property("pixelRect", Direct(&Camera::GetPixelRect), &Camera::SetPixelRect)
        .Property("pixelWidth", Direct(&Camera::GetPixelWidth))
        .Property("pixelHeight", Direct(&Camera::GetPixelHeight))
        .Method("ResetAspect", &Camera::ResetAspect)
        .Method("CopyFrom", &Camera::CopyFrom)
        .Method("Render", &Camera::Render)
        .Method("SetReplacementShader", &Camera::SetReplacementShader)
        .Method("ResetReplacementShader", &Camera::ResetReplacementShader)
        // Converting points reads the camera and its transform alone.
        .Method("WorldToScreenPoint", Direct(&Camera::WorldToScreenPoint))
        .Method("WorldToViewportPoint", Direct(&Camera::WorldToViewportPoint))
        .Method("ScreenToWorldPoint", Direct(&Camera::ScreenToWorldPoint))
        .Method("ScreenToViewportPoint", Direct(&Camera::ScreenToViewportPoint))
        .Method("ViewportToWorldPoint", Direct(&Camera::ViewportToWorldPoint))
        .Method("ViewportToScreenPoint", Direct(&Camera::ViewportToScreenPoint))
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
        .Method("ViewportPointToRay", &Camera::ViewportPointToRay);
    module.Enum<CameraClearFlags>("OrvoEngine.CameraClearFlags");
    module.Class<Bloom, Component>("OrvoEngine.Bloom")
        .Field("threshold", &Bloom::threshold)
        .Field("intensity", &Bloom::intensity)
        .Field("blurSize", &Bloom::blurSize);
    module.Class<PostProcessLayer, Component>("OrvoEngine.PostProcessLayer")
        .Field("tint", &PostProcessLayer::tint)
        .Field("contrast", &PostProcessLayer::contrast)
        .Field("saturation", &PostProcessLayer::saturation)
        .Field("vignette", &PostProcessLayer::vignette);
}

void BindLighting(script::Module& module) {
    module.Class<Light, Component>("OrvoEngine.Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("cullingMask", &Light::cullingMask);
    module.Enum<LightType>("OrvoEngine.LightType");
    // Projector has the same lens fields as Camera, but names its ratio with a plain field,
    // aspectRatio, where Camera has accessors for aspect.
    LensClass<Projector>(module, "OrvoEngine.Projector")
        .Field("aspectRatio", &Projector::aspectRatio)
        .Field("material", &Projector::material)
        .Field("ignoreLayers", &Projector::ignoreLayers);

    // Kept in a named variable because AddSetting takes the builder by non-const reference, to
    // which a temporary cannot bind.
    auto settings = module.Library("OrvoEngine.RenderSettings");
    AddSetting<&RenderSettings::ambientLight>(settings, "ambientLight");
    AddSetting<&RenderSettings::skybox>(settings, "skybox");
    AddSetting<&RenderSettings::fog>(settings, "fog");
    AddSetting<&RenderSettings::fogColor>(settings, "fogColor");
    AddSetting<&RenderSettings::fogStartDistance>(settings, "fogStartDistance");
    AddSetting<&RenderSettings::fogEndDistance>(settings, "fogEndDistance");
    // Assigning a setting above does not call UpdateEnvironment, so a script that wants it to run
    // has to call it after its changes.
    settings.Function("UpdateEnvironment", [] { Single<RenderSettings>().UpdateEnvironment(); });
}

void BindScreen(script::Module& module) {
    module.Library("OrvoEngine.Screen")
        .StaticProperty("width", Screen::GetWidth)
        .StaticProperty("height", Screen::GetHeight)
        .StaticProperty("dpi", Screen::GetDpi)
        .Function("SetResolution", Screen::SetResolution);
    // These settings are plain stores too: a new value reaches the renderer when the code that
    // uses the field next reads it.
    auto quality = module.Library("OrvoEngine.QualitySettings");
    AddSetting<&QualitySettings::antiAliasing>(quality, "antiAliasing");
    AddSetting<&QualitySettings::textureLimit>(quality, "textureLimit");
    AddSetting<&QualitySettings::shaderDetail>(quality, "shaderDetail");
    AddSetting<&QualitySettings::graphicsTier>(quality, "graphicsTier");
    AddSetting<&QualitySettings::lodBias>(quality, "lodBias");
    // Adds one entry to the SystemInfo table that the application bindings also fill. It sits here
    // because the value comes from Graphics.
    module.Library("OrvoEngine.SystemInfo").StaticProperty("graphicsDeviceName", Graphics::DeviceName);
    // The path has no OrvoEngine prefix, so scripts find DrawLine under the plain name Debug. A
    // last argument left out becomes 0.
    module.Library("Debug").Function("DrawLine", DrawDebugLine).Defaults(0);
}

const RegisterBinding kCameraBinding(BindCamera);
const RegisterBinding kLightingBinding(BindLighting);
const RegisterBinding kScreenBinding(BindScreen);

}  // namespace
