/*
 * Keeps a NavGraph registered with NavWorld while the surface is enabled and has data.
 */
#include "platform/navigation/nav_mesh_surface.h"

#include "platform/base/single.h"
#include "platform/navigation/detour/nav_graph.h"
#include "platform/navigation/nav_world.h"
#include "platform/scene/component_type.h"

namespace engine {

const RegisterComponent<NavMeshSurface> kNavMeshSurfaceType("NavMeshSurface");

void NavMeshSurface::Describe(Fields<NavMeshSurface>& fields) {
    fields.Add("data", &NavMeshSurface::m_Data);
}

void NavMeshSurface::SetData(Ref<NavMeshData> data) {
    // Takes the old graph out while m_Graph still holds it; without a graph this does nothing, so
    // a disabled surface can be given data too.
    OnDisabled();
    m_Data = std::move(data);
    if (IsActiveAndEnabled()) OnEnabled();
}

void NavMeshSurface::OnEnabled() {
    if (!m_Data) return;
    m_Graph = std::make_shared<NavGraph>(*m_Data);
    Single<NavWorld>().Add(*m_Graph);
}

void NavMeshSurface::OnDisabled() {
    // Agents drop their routes over this graph here, so it must happen before the graph is
    // released.
    if (m_Graph) Single<NavWorld>().Remove(*m_Graph);
    m_Graph.reset();
}

}  // namespace engine
