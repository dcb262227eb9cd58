#pragma once

#include <map>

#include "platform/scene/common.h"
#include "platform/script/callback.h"
#include "services/language/text_type.h"
#include "world/characters/pending_load.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Outline;
class Shadow;
class Text;
}  // namespace engine

/// One bubble over the character that carries it: a small UI object in the world that follows the character, faces
/// the camera, and shows while it is in view. All bubbles hang under one shared canvas.
class BubbleInfo : public Component {
public:
    enum BubbbleTypeEnum { BUBBLE_INFO, BUBBLE_PLAYERNAME, BUBBLE_WORD, BUBBLE_CUSTOM, Num };
    using UIObjCallback = engine::Action<Ref<GameObject>>;

    static void Describe(Fields<BubbleInfo>& fields);

    // What all bubbles share.

    /// The shared root, made on first use.
    static Ref<GameObject> UICanvas_3D_Obj();
    static void SetUICanvas3DObjShow(bool show);
    /// Starts loading the standard kinds' templates, once.
    static void PreLoadPrefab();
    static void PrefabDicClear();
    /// Tells the scripts, then releases every bubble's object and the templates.
    static void ReleaseAllSubNode();

    // The UI object.

    /// Shows a copy of any template instead, which `callback` fills.
    void Create3DUIByCustomPrefab(const std::string& nodeName, const std::string& prefabName, bool needOverlay,
                                  const UIObjCallback& callback, bool isAutoSize = true, bool isCustomSize = false);
    /// With `delay` the object stays for a second. It is made anew only once the bubble has been disabled and enabled.
    void Release3DUI(bool delay);
    void Set3DUIShowState(bool show);
    void RunUIObjLoadCompleteCallback();
    Ref<GameObject> GetUIRootObj() const { return m_UIRootObj; }
    bool IsLoadOk() const { return m_IsLoadOk; }
    /// While it is false, each frame tries to make the object.
    void SetIsLoadOk(bool isLoadOk);

    // Texts. An id above 0 comes before the string.

    void SetText(const std::string& title, const std::string& message);
    void SetTextID(int titleId, int messageId);
    void SetTitleGray(bool gray);
    Ref<engine::Text> GetTextTitle() const { return m_TextTitle; }
    void SetTextTitle(const Ref<engine::Text>& text);

    // Placement.

    /// True hangs the bubble on the model's head mark at the next placement; false hangs it on its own object again.
    void SetTransToHeadMarkPos(bool set);
    void SetCustomTrans(const Ref<Transform>& anchor) { m_CustomTrans = anchor; }
    /// Whether the bubble is in view.
    bool CheckMainCameraCanView();

    BubbbleTypeEnum EBubbleType = BUBBLE_INFO;  // set it before the first frame
    bool RotateSameCamera = false;
    bool IsAutoSize = false;    // grows with distance, and so keeps its size on the screen
    bool IsCustomSize = false;  // shrinks with distance
    float CustomScale = 3.5F;
    Vector3 UIOffset;
    Vector3 UIRotation;
    Vector3 UIScale = Vector3::One();
    float CheckCameraCanViewLength = 0;    // the greatest distance at which it shows; 0 shows it anywhere
    float CheckCameraCanViewBound = 0.1F;  // how far beside the screen it still counts as on it
    bool isShowDebugLine = false;          // scripts set it; nothing reads it
    UIObjCallback LoadUIObjCompleteCall;
    TextType TitleType = TextType::INTERFACE;
    Ref<engine::Image> ImageBG;
    Ref<engine::Image> ImageBGGray;
    Ref<engine::Image> ImageIcon;

private:
    static constexpr int kAfterCameras = 1000;

    /// A standard kind's template.
    struct PrefabObjNameName {
        std::string Name;
        Ref<GameObject> Obj;  // none while it loads
    };

    /// What it takes to make a custom bubble again.
    struct CustomLoad {
        std::string nodeName;
        std::string prefabName;
        UIObjCallback callback;
        PendingLoad load;
        bool needsReload = true;  // false while the template's reference is held
    };

    void OnFrame() override { TryCreate(); }
    void OnLateFrame() override { Place(); }
    void OnDisabled() override;
    void OnDestroy() override { Release3DUI(false); }
    int StepOrder() const override { return kAfterCameras; }

    void TryCreate();
    void CreateStandard(const GameObject& prefab);
    void OnCustomLoaded(const Ref<GameObject>& prefab);
    void CreateUIObject(const GameObject& prefab, const std::string& nodeName);

    void RefreshTexts();
    void ApplyGray();
    void RefreshTitle();
    void RefreshMessage();

    void Place();
    void FindHeadMark();
    void UpdateShown();
    float ScaleSeenFrom(const Transform& camera) const;

    static Ref<GameObject> m_UICanvas_3D_Obj;
    static Ref<engine::Canvas> m_UICanvas_3D;
    static bool m_IsUICanvas3DObjRootShow;
    static std::map<BubbbleTypeEnum, PrefabObjNameName> m_prefabDic;
    static std::map<int, Ref<BubbleInfo>> m_BubbleInfoDic;  // those that have a UI object, by instance id
    static const engine::ClassState kClassState;

    Ref<GameObject> m_UIRootObj;
    CustomLoad m_Custom;
    bool m_IsLoadOk = false;
    bool m_IsReleased = false;
    bool m_NeedOverlay = false;

    std::string m_Title = "Title";
    std::string m_Message = "Message";
    int m_TitleId = 0;
    int m_MessageId = 0;
    Ref<engine::Text> m_TextTitle;
    Ref<engine::Text> m_TextMessage;
    Ref<engine::Outline> m_TitleOutline;
    Ref<engine::Shadow> m_TitleShadow;
    Ref<GameObject> m_HiddenBackground;  // by an empty title
    bool m_WantsGray = false;
    bool m_IsGray = false;

    Ref<Transform> m_CustomTrans;
    bool m_WantsHeadMark = false;
    bool m_IsShow = true;
    bool m_IsInView = false;
};
