// Taps and drags in the town, and what a tap has hit.
#include "core/ui/bridge/delay_lua_fun.h"
#include "platform/base/strings.h"
#include "platform/render/screen.h"
#include "world/scenes/town/game_town_scene_control.h"

using namespace engine;

namespace {

// Turns gestures into calls to the scripts. The touch pad decides whether a touch is a drag and
// keeps that in `m_IsPan`, which refuses the tap and lets `OnPan` change the camera distance. A
// tap that passes is cast into the scene; each hit that counts is classified and reported through
// the begin callback, and one end callback closes the tap. The recognizers exist only between
// enabling and disabling.
constexpr const char* kTapMarker = "Ui_Arrow_02";
constexpr float kUntilReleased = 0;
constexpr float kMinPanCentimetres = 0.5F;
constexpr float kShortestActionDelay = 0.001F;
// Negative, so that they cannot clash with table ids, which start at 1, or with the -1 of a click
// that has no id.
constexpr int kOwnPlayerClickId = -2;
constexpr int kGroundClickId = -3;
constexpr size_t kDollNameParts = 3;  // as in "OtherPlayer_12_doll"

}  // namespace

// The tap comes first: when the finger lifts, it must still see that there was a drag.
void GameTownSceneControl::AddRecognizers() {
    m_TapRecognizer = std::make_shared<TapRecognizer>(TapMaxDuration, TapMaxDeltaMovement);
    m_TapRecognizer->Recognized.Connect([this] { OnTap(); });
    Single<GestureDispatcher>().Add(m_TapRecognizer);

    m_PanRecognizer = std::make_shared<PanRecognizer>(kMinPanCentimetres);
    m_PanRecognizer->Recognized.Connect([this] { OnPan(); });
    m_PanRecognizer->Completed.Connect([this] { m_IsPan = false; });
    Single<GestureDispatcher>().Add(m_PanRecognizer);

    const Rect screen(0, 0, static_cast<float>(Screen::GetWidth()), static_cast<float>(Screen::GetHeight()));
    m_TouchPadRecognizer = std::make_shared<TouchPadRecognizer>(screen);
    m_TouchPadRecognizer->Recognized.Connect([this] { OnTouchPad(); });
    m_TouchPadRecognizer->Completed.Connect([this] { OnTouchPadComplete(); });
    Single<GestureDispatcher>().Add(m_TouchPadRecognizer);
}

void GameTownSceneControl::RemoveRecognizers() {
    Single<GestureDispatcher>().Remove(std::exchange(m_TapRecognizer, nullptr));
    Single<GestureDispatcher>().Remove(std::exchange(m_PanRecognizer, nullptr));
    Single<GestureDispatcher>().Remove(std::exchange(m_TouchPadRecognizer, nullptr));
    OnTouchPadComplete();  // a drag under way ends without its event
}

void GameTownSceneControl::SetPanCheckMoveValue(float fValue, float fPanValue) {
    m_fPanCheckMoveValue = fValue;
    // Reaches only the recognizer that exists now; the next enabling starts again from
    // `kMinPanCentimetres`. The value above is kept.
    if (m_PanRecognizer) m_PanRecognizer->minDistanceCm = fPanValue;
}

void GameTownSceneControl::SetJoyStickUIPenetrateArea(float fValueX, float fValueY) {
    m_fUIPenetrate_x = fValueX;
    m_fUIPenetrate_y = fValueY;
}

void GameTownSceneControl::AddExcludeOnUIModuleList(const std::string& sModuleName) {
    if (m_TapRecognizer) GestureRecognizerBase::AddExcludeUIModuleList(sModuleName);
}

void GameTownSceneControl::OnTap() {
    if (!SceneTaps::PassDebounce() || !CanClick || m_IsPan) return;
    if (!SceneTaps::ReachesScene(*m_TapRecognizer, {m_fUIPenetrate_x, m_fUIPenetrate_y})) return;
    const Ref<Camera> camera = SceneTaps::FindCamera(m_currentCam);
    if (camera) OnClickObjFunc(SceneTaps::HitsAt(*camera, m_TapRecognizer->touchLocation()));
}

void GameTownSceneControl::OnTouchPad() {
    if (DelayLuaFun::IsInCountDown() || !CanClick) return;
    const Vector2 location = m_TouchPadRecognizer->touchLocation();
    // Only the first event of a touch sets the start point; later ones are measured against it.
    if (!std::exchange(m_BeginTouch, true)) m_TouchPan_StartPos = location;
    // With the default of 1, moving from (100, 100) to (101, 100) is not yet a drag, but (102,
    // 100) is. Coming back within the limit does not clear `m_IsPan`; only the end of the touch
    // does.
    if (Vector2::Distance(m_TouchPan_StartPos, location) <= m_fPanCheckMoveValue) return;
    m_IsPan = true;
    // Called for every event beyond the limit, each time with the start point and not the current
    // one.
    m_PanLeftCallback(m_TouchPan_StartPos);
}

void GameTownSceneControl::OnTouchPadComplete() {
    m_BeginTouch = false;
    m_IsPan = false;
    m_TouchPan_StartPos = {};
}

void GameTownSceneControl::OnPan() {
    if (DelayLuaFun::IsInCountDown() || !CanClick || m_PanRecognizer->isOnUI || !m_IsPan) return;
    const float joystickEdge = m_fUIPenetrate_x * static_cast<float>(Screen::GetWidth());
    // Drags that begin in the joystick's part of the width are ignored. At 0.4 and a width of 1920
    // the edge is 768, so a start at 700 does nothing and one at 800 changes the distance.
    if (m_PanRecognizer->GetStartPoint().x > joystickEdge) ChangeCameraDistanceByOffset(-m_PanRecognizer->GetDelta().y);
}

void GameTownSceneControl::ChangeCameraDistanceByOffset(float offset) {
    if (m_bCanChangeCameraDistance && m_SceneCamera) m_SceneCamera->ChangeCameraDistanceByOffset(offset);
}

void GameTownSceneControl::OnClickObjFunc(Hits hits) {
    if (IsCameraAniPlay || hits.empty()) return;
    DeleteGroundEffect();
    for (const RaycastHit& hit : hits) {
        if (!hit.collider) continue;  // the script may have destroyed it at an earlier hit
        const Ref<GameObject> object = hit.collider->gameObject();
        // Matches any tag that contains the word in whatever case, such as "CameraBlock". Only
        // this hit is dropped; those after it still count.
        if (Contains(ToLower(object->GetTag()), "block")) continue;

        // Not a mere query: for a place it may set `Now_ClickId` and start the action delay, both
        // before the script hears of the hit.
        const Click click = Classify(*object);
        const bool isModel = object->GetLayer() == Layers::NameToLayer("Character");
        // A character without a doll or place component would otherwise pass for ground and be
        // reported as a walk.
        if (isModel && click.kind == SceneClickObjTypeEnum::Walk) continue;
        Tell(m_ClickObjCallbackBegin, static_cast<int>(click.kind), hit.point, object, click.id);
    }
    // Sent even if every hit was skipped, but not when there were no hits at all.
    Tell(m_ClickObjCallbackEnd);
}

GameTownSceneControl::Click GameTownSceneControl::Classify(GameObject& object) {
    // Asked first, so an object that has both components counts as a place.
    if (const auto place = object.GetComponent<HeadLookCameraConfigObj>()) return ClickPlace(*place);
    if (object.GetComponent<DollControl>()) return ClassifyDoll(object.GetName());
    return {SceneClickObjTypeEnum::Walk, kGroundClickId};
}

GameTownSceneControl::Click GameTownSceneControl::ClickPlace(HeadLookCameraConfigObj& place) {
    const HeadLookCameraConfig& config = *place.m_Config;
    Click click;
    if (config.m_HeadLookCameraType == HeadLookCameraType::Point) click.kind = SceneClickObjTypeEnum::PointFunc;
    if (config.m_HeadLookCameraType == HeadLookCameraType::Area) click.kind = SceneClickObjTypeEnum::AreaFunc;
    // A place missing from the table keeps the id -1 and leaves `Now_ClickId` alone.
    if (const int id = SceneObjEnum(place.GetName()); id >= 1) {
        click.id = id;
        Now_ClickId = id;
    }

    if (config.m_ActionTimeDelay >= 0) {
        // A negative delay means no callback, 0 becomes 0.001, and 2.5 stays 2.5.
        const float delay = config.m_ActionTimeDelay == 0 ? kShortestActionDelay : config.m_ActionTimeDelay;
        // Holds the click by value and the object by reference handle, as `place` itself may be
        // gone when the delay ends.
        SetDelayTimeCallback(delay, [this, click, object = Ref(&place.gameObject())] {
            Tell(m_ActionDelayOverFuncCallback, static_cast<int>(click.kind), object, click.id);
        });
    }
    return click;
}

GameTownSceneControl::Click GameTownSceneControl::ClassifyDoll(const std::string& name) const {
    using enum SceneClickObjTypeEnum;
    const std::vector<std::string> parts = Split(name, '_');
    const std::optional<int> id = parts.size() == kDollNameParts ? ParseInt(parts[1]) : std::nullopt;
    // A name of any other shape is taken for the own player. "OtherPlayer_12_doll" gives id 12,
    // and "Pet_7_doll" is the own pet if the own player's id is 7.
    if (!id) return {OwnPlayer, kOwnPlayerClickId};
    if (parts[0] == "OtherPlayer") return {OtherPlayer, *id};
    if (parts[0] == "Pet") return {*id == m_OwnPlayerID ? OwnPet : OtherPet, *id};
    return {None, *id};
}

void GameTownSceneControl::CreateGroundEffect(Vector3 position) {
    // Keeps the markers to one at a time, even when no new one can be made.
    DeleteGroundEffect();
    const auto& createEffect = Single<CharacterHooks>().createEffect;
    if (createEffect) m_GroundEffect = createEffect(kTapMarker, false, kUntilReleased);
    if (m_GroundEffect) m_GroundEffect->transform().SetPosition(position);
}

void GameTownSceneControl::DeleteGroundEffect() {
    // The member is cleared before the release, so a repeated call finds null and does nothing.
    if (const auto marker = std::exchange(m_GroundEffect, nullptr)) marker->Release();
}
