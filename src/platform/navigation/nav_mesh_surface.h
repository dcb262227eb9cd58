#pragma once

#include <memory>

#include "platform/navigation/nav_mesh_data.h"
#include "platform/scene/component.h"

namespace engine {

class NavGraph;

/// While it is enabled, agents can walk on its mesh. The mesh lies where it was baked, wherever this object is.
class NavMeshSurface : public Component {
public:
    static void Describe(Fields<NavMeshSurface>& fields);

    Ref<NavMeshData> GetData() const { return m_Data; }
    void SetData(Ref<NavMeshData> data);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    Ref<NavMeshData> m_Data;
    std::shared_ptr<NavGraph> m_Graph;
};

}  // namespace engine
