#pragma once

#include "platform/scene/common.h"

/// Picks the backdrop behind the login panels when its scene loads: set 1, or set 2 during a store review.
class LoginSceneCtrl : public Component {
public:
    static void Describe(Fields<LoginSceneCtrl>& fields);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void UpdateShow() const;
    void SetSceneObjectShowState(int set, bool show) const;

    std::vector<Ref<GameObject>> m_ShowObject;
    std::vector<Ref<GameObject>> m_ShowObject2;
};
