/*
 * Loads sprites by table type and id and puts them on images and buttons, sets sprites that are at
 * hand, and switches buttons to grey. A load may answer much later, so `Request` notes what each
 * slot waits for, and an answer that no longer matches the note is dropped. Images and buttons
 * have a static map each for these notes. Turning a button grey loads nothing: it uses two sprites
 * kept on a `UIButtonHelper` beside the button.
 */
#include <map>

#include "core/bundles/asset_bundle_module.h"
#include "core/bundles/resource_manager.h"
#include "core/script_traceback.h"
#include "core/ui/tools/ui_button_helper.h"
#include "core/ui/tools/ui_tools.h"
#include "core/ui/ui_hooks.h"
#include "platform/ui/controls/button.h"

using namespace engine;
using OrvoFramework::ResourceManager;

namespace {

const RegisterComponent<UIButtonHelper> kUIButtonHelperType("UIButtonHelper");

constexpr std::string_view kNoImage = "ChangeImageSprite error: image is null";

struct ImageData {
    bool operator==(const ImageData&) const = default;

    int type;
    int id;
};

/// A component's instance id, and which of its sprites is meant.
using Slot = std::pair<int, int>;
using LatestRequests = std::map<Slot, ImageData>;

LatestRequests _imagesCache;
LatestRequests _btnsCache;
const ClassState kRequestState(_imagesCache, _btnsCache);

void ReportMisuse(std::string_view message) {
    Log::Error("{0}", message);
    LogScriptTraceback(LogLevel::Error);
}

/// Loads the sprite, and hands it to `apply` if the slot still waits for just that one.
void Request(LatestRequests& latest, Slot slot, ImageData request, std::function<void(Ref<Sprite>)> apply) {
    // Noted before the load starts, so that an answer arriving within the call would find its
    // record.
    latest.insert_or_assign(slot, request);
    // The callback holds `latest` by reference until the load answers, so the map must outlive
    // every load, as the two static ones here do.
    const auto onLoaded = [&latest, slot, request, apply](const Ref<Sprite>& sprite) {
        const auto record = latest.find(slot);
        // If an image asks for id 5 and then for id 9, its record says 9. The answer for 5 is
        // dropped whether it comes first or last. A failed load leaves the record in place until a
        // new request or a cancel replaces or removes it.
        if (!sprite || record == latest.end() || record->second != request) return;
        // Erased before `apply`, whose callback may request another sprite for the same slot;
        // erasing afterwards would remove the new record.
        latest.erase(record);
        apply(sprite);
    };
    UITools::LoadSpriteAsync(static_cast<UIConfigTypeEnum>(request.type), request.id, onLoaded);
}

void SetStateSprite(Button& button, UITools::ButtonSpriteState state, const Ref<Sprite>& sprite) {
    using enum UITools::ButtonSpriteState;
    // The whole set is read, changed in one place and written back, so the other states keep their
    // sprites. A state outside the three changes none.
    SpriteState sprites = button.GetSpriteState();
    if (state == Highlighted) sprites.highlightedSprite = sprite;
    if (state == Pressed) sprites.pressedSprite = sprite;
    if (state == Disabled) sprites.disabledSprite = sprite;
    button.SetSpriteState(sprites);
}

/// None, after logging, when the button lacks one of its two sprites.
Ref<UIButtonHelper> RememberSprites(const Image& image, const Button& button) {
    // Takes whatever the image shows now as the normal sprite, so this must run before the button
    // is first made grey.
    const Ref<Sprite> normal = image.GetSprite();
    const Ref<Sprite> gray = button.GetSpriteState().disabledSprite;
    if (!normal) Log::Error("Please Set Source Image for {0}", button.GetName());
    if (!gray) Log::Error("Please Set Disabled Sprite for {0}", button.GetName());
    if (!normal || !gray) return nullptr;

    const auto helper = button.gameObject().AddComponent<UIButtonHelper>();
    helper->normal = normal;
    helper->gray = gray;
    return helper;
}

}  // namespace

void UITools::LoadSpriteAsync(UIConfigTypeEnum _kType, int _iID, const Action<Ref<Sprite>>& _CallBack,
                              bool _bUnloadMode) {
    const auto answer = [_CallBack](const Ref<Sprite>& sprite) {
        // Checked when the answer comes, because the callback's target may be gone by then.
        if (_CallBack.IsAlive()) _CallBack(sprite);
    };
    AssetBundleModule::GetInst()->LoadSprite(_kType, _iID, answer, _bUnloadMode);
}

void UITools::CancelImageRequest(const Image& image) {
    // The 0 is the slot number that `SetImageSpriteWithCallback` uses for images. The load itself
    // goes on, but its answer finds no record.
    _imagesCache.erase({image.GetInstanceID(), 0});
}

void UITools::SetImageSpriteWithCallback(const ImageRef& _image, int _iType, int _iID, const Action<>& _kCallback) {
    if (!_image) return ReportMisuse(kNoImage);
    Request(_imagesCache, {_image->GetInstanceID(), 0}, {_iType, _iID}, [_image, _kCallback](Ref<Sprite> sprite) {
        // The image may be gone when the sprite arrives; the callback is then not called either.
        if (!_image) return;
        _image->SetSprite(sprite);
        if (_kCallback.IsAlive()) _kCallback();
    });
}

void UITools::SetImageSprite(const ImageRef& _image, int _iType, int _iID) {
    // With an atlas the request leaves this file's bookkeeping: no record is made in
    // `_imagesCache`.
    if (HookAtlas) return UIHooks::Get().SetAtlasSprite(HookAtlas, _image, _iType, _iID);
    SetImageSpriteWithCallback(_image, _iType, _iID, nullptr);
}

void UITools::SetImageSpriteGo(const Ref<GameObject>& go, int _iType, int _iID, std::string_view sub_path) {
    SetImageSpriteWithCallback(ComponentAt<Image>(go, sub_path), _iType, _iID, nullptr);
}

void UITools::SetButtonSpriteState(const Ref<GameObject>& _btnObj, int _iType, int _iID, int _iState) {
    if (!_btnObj) return ReportMisuse("SetButtonSpriteState error: button gameobject is null");
    const Ref<Button> button = _btnObj->GetComponent<Button>();
    // The state sprites matter only to a button whose transition swaps sprites, so others are
    // reported before anything is loaded.
    if (!button || button->GetTransition() != Transition::SpriteSwap) {
        return ReportMisuse("SetButtonSpriteState error: button component is null or transition error");
    }
    // The state is part of the slot, so requests for Highlighted (0) and Pressed (1) on one button
    // do not displace each other.
    Request(_btnsCache, {button->GetInstanceID(), _iState}, {_iType, _iID}, [button, _iState](Ref<Sprite> sprite) {
        if (button) SetStateSprite(*button, static_cast<ButtonSpriteState>(_iState), sprite);
    });
}

bool UITools::SetImageSprite(const ImageRef& _image, const Ref<Sprite>& _sprite) {
    if (!_image) {
        ReportMisuse(kNoImage);
        return false;
    }
    // A pending request is not cancelled by this and will replace the sprite when it arrives,
    // unless `CancelImageRequest` is called.
    _image->SetSprite(_sprite);
    return true;
}

void UITools::SetImageSpriteFromResources(const ImageRef& _image, std::string_view _sPath) {
    if (_image) _image->SetSprite(ResourceManager::LoadFromLocalRes<Sprite>(_sPath));
}

void UITools::SetImageSpriteFromResources(const ImageRef& _image, std::string_view _sPath, int _iIndex) {
    if (_image) _image->SetSprite(ResourceManager::LoadAllFromLocalRes<Sprite>(_sPath, _iIndex));
}

void UITools::SetButtonGray(const Ref<GameObject>& _buttonObj, bool _bIsSetGray) {
    const auto image = ComponentAt<Image>(_buttonObj, {});
    const auto button = ComponentAt<Button>(_buttonObj, {});
    if (!image || !button) return;
    // The helper stays on the button, so a second call while it is grey does not mistake the grey
    // sprite for the normal one.
    Ref<UIButtonHelper> sprites = _buttonObj->GetComponent<UIButtonHelper>();
    if (!sprites) sprites = RememberSprites(*image, *button);
    if (sprites) image->SetSprite(_bIsSetGray ? sprites->gray : sprites->normal);
}
