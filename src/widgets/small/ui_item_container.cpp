/*
 * Arranges an item's frame as child objects: the background first, the content at index 1 and the
 * mark behind them. Later calls find the parts by place or by name, which Adopt has set. Scripts
 * reach the methods through Describe, with objects given as paths.
 */
#include "widgets/small/ui_item_container.h"

#include "platform/ui/graphics/image.h"

namespace {

const RegisterComponent<UI_Item_Container> kItemContainerType("UI_Item_Container");

constexpr int kContentIndex = 1;

/// Content passes an object to a method by its path below the frame, or else by its name in the scene.
GameObject& FindArgument(const UI_Item_Container& frame, const std::string& path) {
    const Ref<Transform> near = frame.transform().Find(path);
    return near ? near->gameObject() : *GameObject::Find(path);
}

}  // namespace

void UI_Item_Container::Describe(Fields<UI_Item_Container>& fields) {
    using Self = UI_Item_Container;
    fields.Add("BottomImage", &Self::BottomImage)
        .Add("TopMarkImage", &Self::TopMarkImage)
        .Add("contentObject", &Self::contentObject)
        .Add("BottomImageName", &Self::BottomImageName)
        .Add("TopMarkName", &Self::TopMarkName)
        .Add("contentName", &Self::contentName)
        .Method("setContent", [](Self& self, const std::string& path) { self.setContent(FindArgument(self, path)); })
        .Method("changeContent",
                [](Self& self, const std::string& path) { self.changeContent(FindArgument(self, path)); })
        .Method("deleteContent", &Self::deleteContent)
        .Method("onChoosed", &Self::onChoosed)
        .Method("unChoosed", &Self::unChoosed);
}

void UI_Item_Container::Adopt(GameObject& part, const std::string& name, int siblingIndex) const {
    part.SetName(name);
    // The parent comes first, since the sibling index counts among the new parent's children.
    part.transform().SetParent(transform());
    part.transform().SetSiblingIndex(siblingIndex);
    part.transform().SetLocalScale(Vector3::One());
}

void UI_Item_Container::OnFirstFrame() {
    if (BottomImage) Adopt(*BottomImage, BottomImageName, 0);
    if (TopMarkImage) Adopt(*TopMarkImage, TopMarkName, transform().GetChildCount());
    // Finds the mark by name, so it must follow the Adopt that names it.
    SetChosen(false);
}

void UI_Item_Container::setContent(const Ref<GameObject>& go) {
    contentObject = go;
    // A copy goes into the frame, and contentObject keeps the original. Put in at index 1, it
    // turns background and mark into background, content and mark.
    Adopt(*engine::Instantiate(*go, transform()), contentName, kContentIndex);
}

void UI_Item_Container::changeContent(const GameObject& go) const {
    // With the background alone the count is 1, and there is no child at index 1 to change.
    if (transform().GetChildCount() <= kContentIndex) return;
    const auto source = go.GetComponent<engine::Image>();
    const auto content = transform().GetChild(kContentIndex).GetComponent<engine::Image>();
    if (source && content) content->SetSprite(source->GetSprite());
}

void UI_Item_Container::SetChosen(bool isChosen) {
    // The state is kept even when the frame has no mark to show it.
    isChoosed = isChosen;
    if (const Ref<Transform> mark = transform().Find(TopMarkName)) mark->gameObject().SetActive(isChosen);
}
