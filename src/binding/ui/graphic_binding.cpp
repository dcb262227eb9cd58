/*
 * Registers the drawable side of the UI with the script module: graphics, images, the mesh types,
 * mesh effects and masks. BindGraphics is the single entry point given to RegisterBinding, and it
 * binds Graphic first because Image and RawImage name it as their base. Accessors wrapped in
 * Direct take a shorter route than the general one, which is only right where the call cannot lead
 * back into a script. Mesh effects meet the mesh types through ModifyMesh, so both have to be
 * bound for scripts to use them together.
 */
#include "binding/binding.h"
#include "platform/ui/graphics/image.h"
#include "platform/ui/graphics/mask.h"
#include "platform/ui/graphics/raw_image.h"
#include "platform/ui/graphics/rect_mask.h"
#include "platform/ui/graphics/shadow.h"

using namespace engine;

namespace {

void BindGraphic(script::Module& module) {
    // Direct is chosen per accessor, not per property: color reads directly but writes by the
    // general route, while raycastTarget and maskable are direct both ways. Before wrapping
    // another setter, check that nothing it triggers can call a listener.
    module
        .Class<Graphic, UiComponent>("OrvoEngine.UI.Graphic")
        // Redrawing raises VerticesDirtied, whose listeners may resize rectangles and so reach scripts: the setters
        // that redraw keep the general route.
        .Property("color", Direct(&Graphic::GetColor), &Graphic::SetColor)
        .Property("tint", Direct(&Graphic::GetTint), &Graphic::SetTint)
        .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        .Property("raycastTarget", Direct(&Graphic::IsRaycastTarget), Direct(&Graphic::SetRaycastTarget))
        .Property("maskable", Direct(&Graphic::IsMaskable), Direct(&Graphic::SetMaskable))
        .Property("mainTexture", &Graphic::GetMainTexture)
        .Property("canvas", &Graphic::GetCanvas)
        .Method("CrossFadeColor", &Graphic::CrossFadeColor)
        .Method("CrossFadeAlpha", &Graphic::CrossFadeAlpha)
        .Method("SetNativeSize", &Graphic::SetNativeSize)
        .Method("SetAllDirty", &Graphic::SetAllDirty)
        .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty);
}

void BindImages(script::Module& module) {
    // The two halves of overrideSprite are not mirror images: reading calls GetShownSprite and
    // writing calls SetOverrideSprite, so do not treat it as a plain stored value. With only a
    // getter, pixelsPerUnit cannot be assigned from scripts.
    module.Class<Image, Graphic>("OrvoEngine.UI.Image")
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("overrideSprite", &Image::GetShownSprite, &Image::SetOverrideSprite)
        // The setters of the shape redraw, as the graphic's do.
        .Property("imageType", Direct(&Image::GetImageType), &Image::SetImageType)
        .Property("preserveAspect", Direct(&Image::GetPreserveAspect), &Image::SetPreserveAspect)
        .Property("fillCenter", Direct(&Image::GetFillCenter), &Image::SetFillCenter)
        .Property("fillMethod", Direct(&Image::GetFillMethod), &Image::SetFillMethod)
        .Property("fillAmount", Direct(&Image::GetFillAmount), &Image::SetFillAmount)
        .Property("fillOrigin", Direct(&Image::GetFillOrigin), &Image::SetFillOrigin)
        .Property("fillClockwise", Direct(&Image::GetFillClockwise), &Image::SetFillClockwise)
        .Property("pixelsPerUnit", Direct(&Image::GetPixelsPerUnit));
    module.Enum<ImageType>("OrvoEngine.UI.ImageType");
    module.Enum<FillMethod>("OrvoEngine.UI.FillMethod");
    module.Class<RawImage, Graphic>("OrvoEngine.UI.RawImage")
        .Property("texture", &RawImage::GetTexture, &RawImage::SetTexture)
        .Property("uvRect", &RawImage::GetUvRect, &RawImage::SetUvRect);
}

void BindMeshes(script::Module& module) {
    module.Class<UiVertex>("OrvoEngine.UI.UiVertex")
        .Constructor<>()
        .Field("position", &UiVertex::position)
        .Field("color", &UiVertex::color)
        .Field("uv0", &UiVertex::uv0)
        .Field("uv1", &UiVertex::uv1);
    // Pick names the parameter types because AddVertex is overloaded and its bare address would be
    // ambiguous. Scripts get the position, colour and single uv form; a vertex that needs uv1 can
    // go through UiVertex and SetVertex.
    module.Class<VertexBuilder>("OrvoEngine.UI.VertexBuilder")
        .Constructor<>()
        .Property("vertexCount", &VertexBuilder::GetVertexCount)
        .Method("Clear", &VertexBuilder::Clear)
        .Method("AddVertex", Pick<Vector3, Color32, Vector2>(&VertexBuilder::AddVertex))
        .Method("AddTriangle", &VertexBuilder::AddTriangle)
        .Method("GetVertex", &VertexBuilder::GetVertex)
        .Method("SetVertex", &VertexBuilder::SetVertex);
}

void BindEffects(script::Module& module) {
    module.Class<MeshEffect, UiComponent>("OrvoEngine.UI.MeshEffect").Method("ModifyMesh", &MeshEffect::ModifyMesh);
    module.Class<Shadow, MeshEffect>("OrvoEngine.UI.Shadow")
        .Property("effectColor", &Shadow::GetEffectColor, &Shadow::SetEffectColor)
        .Property("effectDistance", &Shadow::GetEffectDistance, &Shadow::SetEffectDistance)
        .Property("useGraphicAlpha", &Shadow::GetUseGraphicAlpha, &Shadow::SetUseGraphicAlpha);
    // Outline adds no members of its own here; effectColor, effectDistance and useGraphicAlpha are
    // bound on Shadow, its base.
    module.Class<Outline, Shadow>("OrvoEngine.UI.Outline");
    module.Class<Mask, UiComponent>("OrvoEngine.UI.Mask")
        .Property("showMaskGraphic", &Mask::GetShowMaskGraphic, &Mask::SetShowMaskGraphic);
    module.Class<RectMask, UiComponent>("OrvoEngine.UI.RectMask").Property("canvasRect", &RectMask::GetCanvasRect);
}

void BindGraphics(script::Module& module) {
    BindGraphic(module);
    BindImages(module);
    BindMeshes(module);
    BindEffects(module);
}

// The unnamed namespace keeps other sources from referring to this object. A linker that takes
// objects from a static library only on demand would therefore leave it out, and the bindings with
// it.
const RegisterBinding kGraphicsBinding(BindGraphics);

}  // namespace
