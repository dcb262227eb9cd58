#pragma once

#include <optional>

#include "platform/scene/common.h"

class ConfigTable;

namespace engine {
class Canvas;
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

/// Gives a panel's canvas, or the particles and trails of an effect in a panel, a place in the drawing order: that of a
/// row of "ui/UIPanelConfig" or of a canvas above, plus an offset.
class SortingLayerController : public Component {
public:
    enum class LayerSettingType { Normal, Effect, InheritNormal, InheritEffect };

    struct LayerUtils {
        std::string layerName;
        int layerOrder = 0;
    };

    static void Describe(Fields<SortingLayerController>& fields);

    void SetLayer();
    /// Also finds the effects that were added since.
    void SetLayerSelf();
    /// The base layer; none, after logging, when there is none.
    std::optional<LayerUtils> GetPanelLayer() const;
    static std::optional<LayerUtils> GetPanelLayerFromConfig(int id);
    void SetNormalLayer(const std::string& layerName, int layerOrder);
    void SetEffectLayer(const std::string& layerName, int layerOrder);

    LayerSettingType layerSettingType = LayerSettingType::Normal;
    bool autoSetting = true;
    int fixedPanelId = 0;  // from 1: the row that gives the base
    int orderOpValue = 0;

private:
    void OnFirstFrame() override;

    bool Inherits() const;
    Ref<engine::Canvas> FindBaseCanvas() const;
    const std::vector<Ref<engine::ParticleSystem>>& Particles();
    const std::vector<Ref<engine::TrailRenderer>>& Trails();

    static std::shared_ptr<ConfigTable> cachePanelList;
    static const engine::ClassState kClassState;

    std::optional<std::vector<Ref<engine::ParticleSystem>>> particles;
    std::optional<std::vector<Ref<engine::TrailRenderer>>> trails;
};

EnumNames NamesOf(SortingLayerController::LayerSettingType);
