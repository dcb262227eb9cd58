/*
 * Registers the Projector component, names its fields together with those of its lens, and keeps
 * enabled projectors in EnabledList<Projector>.
 */
#include "platform/render/lighting/projector.h"

#include "platform/render/pipeline/enabled_list.h"
#include "platform/scene/component_type.h"

namespace engine {
namespace {

const RegisterComponent<Projector> kProjectorType("Projector");

}  // namespace

void Projector::Describe(Fields<Projector>& fields) {
    DescribeLens(fields);
    fields.Add("aspectRatio", &Projector::aspectRatio)
        .Add("material", &Projector::material)
        .Add("ignoreLayers", &Projector::ignoreLayers);
}

Matrix4x4 Projector::GetWorldToClipMatrix() const {
    // The view matrix acts first and brings world positions into the projector's space; the
    // projection then takes them to clip space.
    return Projection(aspectRatio) * ViewMatrixOf(transform());
}

void Projector::OnEnabled() {
    EnabledList<Projector>::Join(this);
}

void Projector::OnDisabled() {
    EnabledList<Projector>::Leave(this);
}

}  // namespace engine
