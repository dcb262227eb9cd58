/*
 * Draws outside the cameras' own rendering and reads pictures back, through the shared
 * FrameRenderer and through Painters set up over a target's pixels. Blit is DrawTexture with the
 * whole source and the whole target, and DrawTexture refills one shared quad on each call.
 */
#include "platform/render/graphics.h"

#include <GLES3/gl3.h>

#include "platform/base/single.h"
#include "platform/os/window/window.h"
#include "platform/render/pipeline/frame_renderer.h"
#include "platform/render/pipeline/painter.h"

namespace engine::Graphics {
namespace {

// A type of its own, so that Single keeps this quad apart from other geometry.
struct BlitQuad : Geometry {};

}  // namespace

void SetDrawsEveryFrame(bool drawsEveryFrame) {
    // The window is asked at the time of this call, and an open one turns false into true.
    Single<FrameRenderer>().SetDrawsEveryFrame(drawsEveryFrame || Single<Window>().IsOpen());
}

Signal<>& BeforeDrawing() {
    return Single<FrameRenderer>().BeforeDrawing;
}

Bitmap Capture(Ref<RenderTexture> target) {
    if (target) {
        const auto drawsTarget = [&](const Ref<Camera>& camera) { return camera->targetTexture == target; };
        // A target that none of these cameras draws into is read back as it stands, without
        // drawing anything.
        if (std::ranges::any_of(Camera::All(), drawsTarget)) Single<FrameRenderer>().DrawTextures();
        return target->ReadBack();
    }
    Bitmap screen = Single<FrameRenderer>().DrawScreen()->ReadBack();
    // Whatever alpha the drawing left behind is overwritten, so the picture comes out opaque.
    for (Color32& pixel : screen.Pixels()) pixel.a = 255;
    return screen;
}

void Clear(Ref<RenderTexture> target, Color color) {
    Painter(View::OfPixels(*target)).Clear(color);
}

void Blit(Ref<Texture> source, Ref<RenderTexture> target, Ref<Material> material, int pass) {
    DrawTexture(source, {0, 0, 1, 1}, target, Rect(0, 0, target->GetWidth(), target->GetHeight()), material, pass);
}

void DrawTexture(Ref<Texture> source, Rect sourceUV, Ref<RenderTexture> target, Rect pixels, Ref<Material> material,
                 int pass) {
    if (source == target) throw Error("texture {0} cannot be drawn into itself", target->GetName());
    if (!material) material = Material::Default(ShaderNames::kCopy);
    Geometry& quad = Single<BlitQuad>();
    quad.Edit().Clear();
    quad.Edit().AddRect(pixels, sourceUV);
    const DrawCall call{.geometry = &quad,
                        .range = quad.Data().AllIndices(),
                        .material = material.Get(),
                        .mainTexture = source.Get(),
                        .depthTest = Comparison::Always};
    Painter(View::OfPixels(*target)).DrawPass(call, material->GetShader().Get(), pass);
}

std::string DeviceName() {
    Single<Window>().RequireContext();
    const GLubyte* name = glGetString(GL_RENDERER);
    // glGetString gives null on an error, and a std::string must not be built from null.
    return name ? reinterpret_cast<const char*>(name) : "";
}

}  // namespace engine::Graphics
