/*
 * Switches off every object in a configured list once, on the component's first frame; empty
 * references are skipped, and nothing here switches the objects on again.
 */
#include "platform/scene/common.h"

namespace {

/// Hides a list of objects when it starts.
class DisableGo : public Component {
public:
    static void Describe(Fields<DisableGo>& fields) { fields.Add("objects", &DisableGo::objects); }

private:
    void OnFirstFrame() override {
        for (const Ref<GameObject>& object : objects) {
            if (object) object->SetActive(false);
        }
    }

    std::vector<Ref<GameObject>> objects;
};

const RegisterComponent<DisableGo> kDisableGoType("DisableGo");

}  // namespace
