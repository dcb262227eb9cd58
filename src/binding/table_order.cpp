#include "binding/lua_binder.h"

namespace {

constexpr std::string_view kTableOrder[] = {
    // The global module
    "LanguageMgr", "ScriptProfiler", "TestBattle", "CameraModule", "OrvoBattleEngine", "OrvoBattleFormation",
    "OrvoBattleVersion", "OrvoActorCtrl", "HpBarFollow3DGameObject", "DelayTimeRemove", "BattleCountDown",
    "SmoothTranslateSortObj", "TextHPValueCtrl", "UITools", "HPBarFollow", "HexagramMesh", "RootType", "AnimType",
    "LuaPlayer", "LuaGuild", "LuaActor", "ScrollViewLayout", "LongPressEventTrigger", "CameraPreview", "PointerTrigger",
    "GameTownShaderControl", "TextPic", "EffectMask", "NormalItemEffect", "SceneDollBase", "GameTownSceneControl",
    "SceneSchedulerNative", "UI_FadeInOut_Manager", "FloatType", "UI_Waiting_Panel_Manager", "UI_MessageInfo_Update",
    "UIWarpContent", "UIGroupWarpContent", "UIRingWrapContent", "TextType", "LanguageService", "OrvoCmtTimeLineCtrl",
    "FriendChatTools", "HighLightHelper", "UIDiffSizeWarpContent", "DramaWordPlay", "ShowCharacterModel",
    "PageScrollTool", "CaretPosRecorder", "CountDownTimer", "ReScrollRect", "PrefabHelper", "EffectPlayer",
    "EnhancedScrollView", "EnhancedScrollView2D", "UIScreenAdapter", "SlideType", "SortingLayerController",
    "FileCacheManager", "DropDownHelper", "AnimationCurveHelper", "GameHomeSceneControl", "GameGuildSceneControl",
    "DropHandCard", "DragHandCard", "ClickHandCard", "Gradient", "AudioManager", "SoundType", "AnimationCtrl",
    "GesturesForLua", "PlayTimeLineMode", "CameraAnimMode", "VorlinkTapController", "VorlinkRotateController",
    "IsleOfConquestSceneControl", "BlurShotManager", "DialogueMgr", "DStepInfo", "DialogueAction", "BubbleInfo",
    "QXProfiler", "PlayerPrefsX", "Client", "LoginManager", "TutorialHelper", "TutorialCircle", "ElementSide",
    "NoDrawBlock", "DeviceTool", "DynamicResolution", "DESHelper", "LerpMoveCamera", "BezierCamera", "RoleController",
    "ShrinkText", "UIIsleCtrl", "UIReplaceDisplayItem", "UIDisplayOneByOne", "ShadowProjector", "ShadowProjectorModule",
    "GenericMapSceneCtrl", "MapCameraCtrl", "UIImageText", "MaterialTool", "MatExcept", "MaterialHolder", "DeviceLevel",
    "PlayerMoveController", "PoolRootType", "DelayLuaFun", "EmojiText", "FTPTool", "DailyFlag",
    "HeadLookCameraConfigObj", "HeadLookCameraConfig", "RTCameraCtrl", "DebugConfig", "VoiceType", "UICharLimit",
    "ModelDragCtrl", "UIDragCtrl", "UIEffAttacher", "UIMultiEffAttacher", "AssetHolder", "UI_Login_Panel_Update",
    "ServerListConfig", "LoginRecord", "DollControl", "DollTypeEnum", "ShowUIModelBase", "ResClientConfig", "WebConfig",
    "UIEvent", "UIRuntimeAtlas", "View", "Base", "Manager", "GameModule", "SceneCharCtrl", "JsonConfigBase",
    // The engine
    "OrvoEngine.UI.HollowOutMask", "OrvoEngine.UI.UIScrollRect", "OrvoEngine.UI.UIScrollRectWithBar", "OrvoEngine.",
    // The language choice and the standard library
    "LanguageMgr.Config", "Runtime.",
    // The framework
    "OrvoFramework.Util", "OrvoFramework.AppConst", "OrvoFramework.LuaHelper", "OrvoFramework.LuaBehaviour",
    "OrvoFramework.GameManager", "OrvoFramework.LuaManager", "OrvoFramework.PanelManager",
    "OrvoFramework.ResourceManager", "OrvoFramework.DownloadManager", "GameBase.PoolCtrl", "GameBase.GameObjectPool",
    // The packages
    "Tweens.MyDragObject", "Tweens.", "Tweening.Kit.", "Joysticks.",
    // Nested classes
    "UIMultiEffAttacher.Node", "ServerListConfig.ServerList.Game", "LoginRecord.Data", "RuntimeAtlas.Atlas",
    "PackageCustomSystem.PackageCustomCfgMgr"};

}  // namespace

std::span<const std::string_view> LuaBinder::TableOrder() {
    return kTableOrder;
}
