#pragma once

#include "platform/ui/graphics/graphic.h"

namespace engine {

/// Rewrites the mesh of the graphic on its object after each fill. Several run in the order of the components.
class MeshEffect : public UiComponent {
public:
    virtual void ModifyMesh(VertexBuilder& mesh) = 0;

    Ref<Graphic> GetGraphic() const { return GetComponent<Graphic>(); }

    void OnFieldsChanged() override { SetVerticesDirty(); }

protected:
    void OnEnabled() override { SetVerticesDirty(); }
    void OnDisabled() override { SetVerticesDirty(); }

    void SetVerticesDirty() const {
        if (const Ref<Graphic> graphic = GetGraphic()) graphic->SetVerticesDirty();
    }
};

}  // namespace engine
