#pragma once

#include "platform/scene/common.h"

/// The frame of an item: a background, a copy of the content, and a mark that shows while it is chosen.
class UI_Item_Container : public Component {
public:
    static void Describe(Fields<UI_Item_Container>& fields);

    void setContent(const Ref<GameObject>& go);
    /// Gives the content the picture of `go`.
    void changeContent(const GameObject& go) const;
    /// The content stays; controls that are wired to this are not refused.
    void deleteContent() const {}
    void onChoosed() { SetChosen(true); }
    void unChoosed() { SetChosen(false); }

    bool isChoosed = false;

private:
    void OnFirstFrame() override;
    void SetChosen(bool isChosen);
    void Adopt(GameObject& part, const std::string& name, int siblingIndex) const;

    Ref<GameObject> BottomImage;
    Ref<GameObject> TopMarkImage;
    Ref<GameObject> contentObject;
    std::string BottomImageName = "Panel";
    std::string TopMarkName = "mark";
    std::string contentName = "content";
};
