/*
 * Works out a base layer and order, adds the component's offset, and writes the result to a canvas
 * or to the particle and trail renderers below the object. The base is a table row when
 * `fixedPanelId` is at least 1, and otherwise a canvas above. The parsed table is static and
 * shared by all controllers; it is read on a first frame, and a lookup by id before that finds no
 * row. Each component keeps its own lists of renderers until `SetLayerSelf` drops them.
 */
#include "core/ui/sorting_layer_controller.h"

#include "core/bundles/resource_manager.h"
#include "platform/render/particles/particle_system.h"
#include "platform/render/renderers/trail_renderer.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/canvas/canvas_scaler.h"
#include "platform/ui/events/graphic_raycaster.h"
#include "services/tables/json_manager.h"

using namespace engine;
using enum SortingLayerController::LayerSettingType;

namespace {

const RegisterComponent<SortingLayerController> kSortingLayerControllerType("SortingLayerController");

constexpr const char* kTableName = "ui/UIPanelConfig";

std::shared_ptr<ConfigTable> ReadPanelTable() {
    const auto bytes = OrvoFramework::ResourceManager::LoadMultiVersionConfigBytes(kTableName);
    // A missing or empty file gives null without being parsed; lookups then report the row as not
    // found.
    return bytes && !bytes->empty() ? JsonManager::Parse2Table(*bytes, kTableName) : nullptr;
}

void Sort(const Ref<Renderer>& renderer, const std::string& layerName, int layerOrder) {
    if (!renderer) return;
    renderer->SetSortingLayerName(layerName);
    renderer->SetSortingOrder(layerOrder);
}

}  // namespace

EnumNames NamesOf(SortingLayerController::LayerSettingType) {
    return {{"Normal", Normal}, {"Effect", Effect}, {"InheritNormal", InheritNormal}, {"InheritEffect", InheritEffect}};
}

std::shared_ptr<ConfigTable> SortingLayerController::cachePanelList;
const ClassState SortingLayerController::kClassState(cachePanelList);

void SortingLayerController::Describe(Fields<SortingLayerController>& fields) {
    fields.Add("layerSettingType", &SortingLayerController::layerSettingType)
        .Add("autoSetting", &SortingLayerController::autoSetting)
        .Add("fixedPanelId", &SortingLayerController::fixedPanelId)
        .Add("orderOpValue", &SortingLayerController::orderOpValue);
}

void SortingLayerController::OnFirstFrame() {
    // The table has to be there before `SetLayer`, because `GetPanelLayerFromConfig` does not load
    // it. A read that fails leaves the pointer null, so the next controller of a type that does
    // not inherit tries again.
    if (!Inherits() && !cachePanelList) cachePanelList = ReadPanelTable();
    if (autoSetting) SetLayer();
}

bool SortingLayerController::Inherits() const {
    return layerSettingType == InheritNormal || layerSettingType == InheritEffect;
}

void SortingLayerController::SetLayerSelf() {
    // An empty optional makes `Particles` and `Trails` search the children again.
    particles.reset();
    trails.reset();
    SetLayer();
}

void SortingLayerController::SetLayer() {
    const std::optional<LayerUtils> base = GetPanelLayer();
    if (!base) return;
    // A base order of 100 with an offset of 5 gives 105; a negative offset gives an order below
    // the base.
    const int order = base->layerOrder + orderOpValue;
    if (layerSettingType == Effect || layerSettingType == InheritEffect) {
        SetEffectLayer(base->layerName, order);
    } else {
        SetNormalLayer(base->layerName, order);
    }
}

std::optional<SortingLayerController::LayerUtils> SortingLayerController::GetPanelLayer() const {
    // A fixed row goes before any canvas above, for the inheriting types too. When the row is
    // missing there is no fallback to a canvas: the result is none, and `SetLayer` changes
    // nothing.
    if (fixedPanelId >= 1) return GetPanelLayerFromConfig(fixedPanelId);
    if (const Ref<Canvas> canvas = FindBaseCanvas()) {
        return LayerUtils{canvas->GetSortingLayerName(), canvas->GetSortingOrder()};
    }
    Log::Error("{0}父节点未获取到Canvas组件！！！", gameObject().GetPath());
    return std::nullopt;
}

std::optional<SortingLayerController::LayerUtils> SortingLayerController::GetPanelLayerFromConfig(int id) {
    const ConfigRow* row = cachePanelList ? cachePanelList->UseRow(id) : nullptr;
    if (!row) {
        Log::Error("{0}节点未找到！！！", id);
        return std::nullopt;
    }
    return LayerUtils{row->GetString("layer_name").value_or(""), row->GetInt("layer_order")};
}

Ref<Canvas> SortingLayerController::FindBaseCanvas() const {
    if (Inherits()) {
        // The search starts at the parent, so the object's own canvas is not taken as its base.
        // With an offset of 5, its own canvas would turn 100 into 105, and into 110 on the next
        // call.
        const Ref<Transform> parent = transform().GetParent();
        return parent ? Canvas::Above(*parent) : nullptr;
    }
    for (const Ref<Canvas>& canvas : gameObject().GetComponentsInParent<Canvas>(Inactive::Include)) {
        // A canvas with a controller may already have an offset in its order, so it is no base;
        // this also rules out the canvas of this object.
        if (!canvas->GetComponent<SortingLayerController>() && !canvas->GetComponent<CanvasScaler>()) return canvas;
    }
    return nullptr;
}

void SortingLayerController::SetNormalLayer(const std::string& layerName, int layerOrder) {
    const Ref<Canvas> canvas = gameObject().GetOrAddComponent<Canvas>();
    // Without the override, a nested canvas is drawn in the order of the canvas around it, and the
    // two values below have no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(layerName);
    canvas->SetSortingOrder(layerOrder);
    // A raycaster tests only the graphics of its own canvas, so a nested canvas needs one for its
    // buttons to get clicks.
    gameObject().GetOrAddComponent<GraphicRaycaster>();
}

void SortingLayerController::SetEffectLayer(const std::string& layerName, int layerOrder) {
    for (const auto& system : Particles()) Sort(system, layerName, layerOrder);
    for (const auto& trail : Trails()) Sort(trail, layerName, layerOrder);
}

const std::vector<Ref<ParticleSystem>>& SortingLayerController::Particles() {
    // A search that finds nothing is kept as an empty list, so it is not repeated on each call.
    if (!particles) particles = gameObject().GetComponentsInChildren<ParticleSystem>(Inactive::Include);
    return *particles;
}

const std::vector<Ref<TrailRenderer>>& SortingLayerController::Trails() {
    if (!trails) trails = gameObject().GetComponentsInChildren<TrailRenderer>(Inactive::Include);
    return *trails;
}
