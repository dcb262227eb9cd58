/*
 * Gives graphics a shared grey or overlay material, and takes the grey one away again. Each
 * material is loaded from the local resources on first use and kept in a static, so the graphics
 * share one instance. The grey calls all end in `SetGray` and differ in the kept material and the
 * path that they pass.
 */
#include "core/bundles/resource_manager.h"
#include "core/ui/tools/ui_tools.h"
#include "platform/ui/graphics/image.h"

using namespace engine;

namespace {

constexpr std::string_view kGrayPath = "Material/DefaultGray";
constexpr std::string_view kOverlayPath = "Material/MatOverlay";

Ref<Material> m_kGrayMat;
Ref<Material> m_gtGrayMat;  // from the first path that a caller gave
Ref<Material> m_MatOverlay;
const ClassState kMaterialState(m_kGrayMat, m_gtGrayMat, m_MatOverlay);

Ref<Material> LoadOnce(Ref<Material>& kept, std::string_view path) {
    // A load that fails leaves `kept` null, so the next call tries again.
    if (!kept) kept = OrvoFramework::ResourceManager::LoadFromLocalRes<Material>(path);
    return kept;
}

bool SetGray(const Ref<Graphic>& graphic, bool isGray, Ref<Material>& gray, std::string_view path) {
    // The material is needed only for turning grey, so undoing works even if it cannot be loaded.
    // After a failed load the graphic keeps the material it has.
    if (!graphic || (isGray && !LoadOnce(gray, path))) return false;
    // Null puts the graphic back on its default material, not on a special one it may have had
    // before.
    graphic->SetMaterial(isGray ? gray : nullptr);
    return isGray;
}

}  // namespace

bool UITools::SetGrayImageType(const ImageRef& _image, bool _bIsSetGray) {
    return SetGray(_image, _bIsSetGray, m_kGrayMat, kGrayPath);
}

bool UITools::SetGrayImageType(const ImageRef& _image, bool _bIsSetGray, std::string_view material_path) {
    return SetGray(_image, _bIsSetGray, m_gtGrayMat, material_path);
}

bool UITools::SetGrayGraphic(const Ref<GameObject>& _go, bool _bIsSetGray, std::string_view sub_path) {
    return SetGray(ComponentAt<Graphic>(_go, sub_path), _bIsSetGray, m_kGrayMat, kGrayPath);
}

void UITools::SetGrayImageGo(const Ref<GameObject>& go, bool bIsSetGray, std::string_view sub_path) {
    if (!go) return Log::Error("Go为空");
    SetGrayImageType(ComponentAt<Image>(go, sub_path), bIsSetGray);
}

Ref<Material> UITools::MatOverlay() {
    if (!LoadOnce(m_MatOverlay, kOverlayPath)) {
        Log::Error("!!!AddGUIOverlayShader Error: Shader(UI/Overlay) not find!!!");
    }
    return m_MatOverlay;
}

void UITools::UseOverlayMat(const ImageRef& img) {
    if (img) img->SetMaterial(MatOverlay());
}
