#pragma once

#include "core/ui/ui_asset_tables.h"
#include "platform/scene/common.h"
#include "platform/script/callback.h"

namespace engine {
class Camera;
class Image;
class Material;
class Sprite;
class Texture2D;
}  // namespace engine

/// The toolbox that scripts and widgets work on panels with. A `sub_path` names a child; empty means the object itself.
class UITools : public Component {
public:
    using ImageRef = Ref<engine::Image>;

    enum class ButtonSpriteState { Highlighted, Pressed, Disabled };

    // Sprites by UI asset table type and id. Of overlapping requests for one image, only the latest is applied.

    static void SetImageSpriteWithCallback(const ImageRef& _image, int _iType, int _iID,
                                           const engine::Action<>& _kCallback);
    /// Lets no earlier request change the image.
    static void CancelImageRequest(const engine::Image& image);
    /// Through `HookAtlas`, when there is one.
    static void SetImageSprite(const ImageRef& _image, int _iType, int _iID);
    static void SetImageSpriteGo(const Ref<GameObject>& go, int _iType, int _iID, std::string_view sub_path = {});
    static void LoadSpriteAsync(UIConfigTypeEnum _kType, int _iID, const engine::Action<Ref<engine::Sprite>>& _CallBack,
                                bool _bUnloadMode = true);
    /// For a button that swaps sprites; `_iState` is a `ButtonSpriteState`.
    static void SetButtonSpriteState(const Ref<GameObject>& _btnObj, int _iType, int _iID, int _iState);

    // Other sprites.

    static bool SetImageSprite(const ImageRef& _image, const Ref<engine::Sprite>& _sprite);
    static void SetImageSpriteFromResources(const ImageRef& _image, std::string_view _sPath);
    static void SetImageSpriteFromResources(const ImageRef& _image, std::string_view _sPath, int _iIndex);
    /// Switches a button's image between its own sprite and its disabled one.
    static void SetButtonGray(const Ref<GameObject>& _buttonObj, bool _bIsSetGray);

    // Materials. The results tell whether the graphic was made grey.

    static bool SetGrayImageType(const ImageRef& _image, bool _bIsSetGray);
    /// The first path that loads serves all later calls.
    static bool SetGrayImageType(const ImageRef& _image, bool _bIsSetGray, std::string_view material_path);
    static bool SetGrayGraphic(const Ref<GameObject>& _go, bool _bIsSetGray, std::string_view sub_path = {});
    static void SetGrayImageGo(const Ref<GameObject>& go, bool bIsSetGray, std::string_view sub_path = {});
    /// The shared material that draws over the scene; none, after logging, when it is missing.
    static Ref<engine::Material> MatOverlay();
    static void UseOverlayMat(const ImageRef& img);

    // Children, components and layout.

    /// Without a parent it looks in the whole scene.
    static Ref<GameObject> GetObjByFindChild(const Ref<Transform>& _kTrans, std::string_view _sPath);
    static Ref<GameObject> GetObjByFindChild(const Ref<Transform>& _kTrans, std::string_view _sPath, bool isActive);
    static Ref<Component> GetComponentByFindChild(const Ref<Transform>& _kTrans, std::string_view _sPath,
                                                  std::string_view _sComponentName);
    static Ref<Component> GetComponentInChildren(const Ref<GameObject>& _kObj, engine::ObjectKind _kType);
    static void SetImagesColorInChildren(const Ref<GameObject>& go, float r, float g, float b, float a);
    static void SetRectSize(const Ref<GameObject>& widget, float width, float height);
    static std::string GetTransPath(const Ref<GameObject>& go);
    static std::string GetTransPath(const Ref<Transform>& trans);

    // Switches.

    static void EnableUIEvent(bool enable);
    static void EnableGestures(bool enable);
    static void HideAllUI(bool isHide);

    /// True while a click is being passed on to the objects below.
    static bool IsPassedEvent;
    /// The runtime atlas that takes over `SetImageSprite`; it sets and clears this itself.
    static Ref<Component> HookAtlas;

    // Development aids. The captures also write "ScreenShot.png" in the data folder.

    static Ref<engine::Texture2D> CaptureScreen(Rect rect);
    /// All that the camera sees, at the size of `r`.
    static Ref<engine::Texture2D> CaptureScreen(engine::Camera& c, Rect r);
    /// Adds the names of `_usedSpriteList` to "usedSprites.html" in the current folder, if that exists.
    static void OutputUsedSprites();

    static std::vector<std::string> _usedSpriteList;

private:
    /// None when there is no object, no such child or no such component.
    template <class T>
    static Ref<T> ComponentAt(const Ref<GameObject>& go, std::string_view sub_path) {
        const Ref<GameObject> holder = go && !sub_path.empty() ? GetObjByFindChild(go->transform(), sub_path) : go;
        return holder ? holder->GetComponent<T>() : nullptr;
    }
};
