/*
 * Gives battle tests a loaded arena with named fighters, and the means to build, play and step
 * through timelines. The constructor prepares the scene in Lua. A test then either plays one of
 * the sample's skills or calls `Author` to pool a timeline of its own under the name "Test",
 * starts it with `Play` and advances it with `RunTo` or `RunToEnd`. Clips named in an authored
 * timeline come from a resolver that the test passes in.
 */
#pragma once

#include "core/bundles/asset_bundle_module.h"
#include "core/pools/pool_module.h"
#include "platform/animation/animation_clip.h"
#include "platform/base/json.h"
#include "platform/render/cameras/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/fields/asset_resolver.h"
#include "platform/scene/object_loader.h"
#include "presentation/battle/orvo_battle_engine.h"
#include "presentation/timeline/orvo_cmt_base.h"
#include "presentation/timeline/orvo_cmt_time_line_ctrl.h"
#include "support/client/client_test.h"
#include "support/render/render_test.h"

/// The sample's arena with both sides lined up and nobody acting. Scripts have `fighters`, and `play(name, from, to)`.
class BattleTest : public ClientTest {
protected:
    // Places in `fighters`.
    static constexpr int kEmber = 1;
    // These count from 1 as Lua does, and match the object names "Fighter1" to "Fighter5" given in
    // the constructor.
    static constexpr int kFoe = 2;
    static constexpr int kRipple = 3;
    static constexpr int kFoeEmber = 4;
    static constexpr int kSprout = 5;

    BattleTest() {
        RunLuaRoutine(R"(
            local Field = require "Battle.Field"
            Field.Load()
            require("Panels.BattleEffects"):Open():Wait()
            _G.fighters = Field.LineUp()
            for index, fighter in ipairs(fighters) do fighter.actor.name = "Fighter" .. index end
            OrvoBattleEngine.CameraLookAtPos(2, true)
            function _G.play(name, from, to)
                return OrvoBattleEngine.PlayTimeLine(name, fighters[from].actor.gameObject,
                    fighters[to].actor.gameObject, PlayTimeLineMode.DEFAULT_MODE)
            end)");
    }
    // Runs before the base class is torn down, so a test may end with timelines still playing.
    ~BattleTest() override { OrvoBattleEngine::StopAllTimeLine(); }

    // Dereferences the search result, so the fighter must exist under the name given in the
    // constructor.
    static GameObject& Fighter(int index) { return *GameObject::Find(Format("Fighter{0}", index)); }
    static Transform& Eye() { return engine::Camera::Main()->transform(); }

    /// The clips that timelines made by `Author` name.
    struct Clips : engine::AssetResolver {
        Ref<engine::Object> Resolve(std::string_view name, engine::ObjectKind) override {
            // An unknown name yields a null reference, and the lookup also inserts an empty entry
            // for it.
            return byName[std::string(name)];
        }
        std::map<std::string, Ref<engine::AnimationClip>> byName;
    };

    /// Preloads a timeline "Test" with one child for each of `commands`, which are JSON objects.
    static GameBase::PoolPtr Author(std::string_view settings, std::string_view commands,
                                    engine::AssetResolver* clips = nullptr) {
        // Doubled braces are literal ones for `Format`. Settings of {"Length": 5} and no commands
        // give {"OrvoCmtTimeLineCtrl": {"Length": 5}, "children": []}.
        const std::string json = Format(R"({{"OrvoCmtTimeLineCtrl": {0}, "children": [{1}]}})", settings, commands);
        const auto root = engine::LoadTemplate(engine::ParseJson(json, "test"), "Object", "test", clips);
        // The command list is filled here from the children, inactive ones included, since the
        // JSON does not set it.
        root->GetComponent<OrvoCmtTimeLineCtrl>()->TimeLines =
            root->GetComponentsInChildren<OrvoCmtBase>(Inactive::Include);
        const auto pools = GameBase::PoolModule::Instance();
        // Drops the pool of an earlier call, so one test can author "Test" several times.
        // Timelines taken from the former pool should be finished by then.
        pools->Clear(true, "Test");
        return pools->CreatePool("Test", root, 1, false, OrvoBattleEngine::GetSkillRoot(),
                                 &AssetBundleModule::InitializeTimeLineSync);
    }

    static Ref<OrvoCmtTimeLineCtrl> Play(const std::string& name, int from = kEmber, int to = kFoe) {
        return OrvoBattleEngine::PlayTimeLine(name, Fighter(from), Fighter(to), PlayTimeLineMode::DEFAULT_MODE);
    }

    /// Steps until that frame is the next to be processed.
    void RunTo(const Ref<OrvoCmtTimeLineCtrl>& timeline, int frame) {
        // A failed assertion leaves just this helper, and the calling test goes on. A timeline
        // already past the frame passes at once.
        ASSERT_TRUE(RunUntil([&] { return timeline->GetCurrentFrame() >= frame; }));
    }
    void RunToEnd(const Ref<OrvoCmtTimeLineCtrl>& timeline) {
        ASSERT_TRUE(RunUntil([&] { return !timeline->IsPlaying(); }));
    }

    static Color32 PixelOver(const engine::Bitmap& frame, Vector3 world) {
        // Projects with the camera's present pose, so call it before the camera moves on from
        // where the frame was captured. The point must lie inside the picture.
        const Vector3 point = engine::Camera::Main()->WorldToScreenPoint(world);
        return frame.At(static_cast<int>(point.x), static_cast<int>(point.y));
    }
};
