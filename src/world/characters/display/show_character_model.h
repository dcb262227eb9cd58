#pragma once

#include "world/characters/dolls/doll_control.h"

/// Shows one player model at a time inside a panel.
class ShowCharacterModel {
public:
    static ShowCharacterModel& GetInst() { return Single<ShowCharacterModel>(); }

    /// Does nothing when that model is shown already.
    void ShowPlayerModel(const std::string& modelName, int modelScale, const std::string& nodeName,
                         const Ref<Transform>& parent);
    void HidePlayerModel();

private:
    Ref<DollControl> dcModel;
    std::string lastModelName;
};
