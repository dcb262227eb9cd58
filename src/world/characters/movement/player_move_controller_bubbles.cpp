// The name and the word over a mover's head.
#include "world/characters/movement/player_move_controller.h"
#include "world/scenes/bubbles/bubble_info.h"

namespace {

constexpr float kHundredths = 100;
constexpr float kNpcWordDrop = 1;

}  // namespace

Ref<BubbleInfo> PlayerMoveController::AddBubble(float cameraCanViewLength, float cameraCanViewBound) {
    const Ref<BubbleInfo> bubble = gameObject().AddComponent<BubbleInfo>();
    bubble->CheckCameraCanViewLength = cameraCanViewLength;
    bubble->CheckCameraCanViewBound = cameraCanViewBound;
    return bubble;
}

float PlayerMoveController::BubbleHeight() const {
    // The doll's offset is in hundredths: 180 at a vertical scale of 1.5 gives 2.7. The doll is
    // dereferenced unchecked, so callers must first make sure that there is one.
    return static_cast<float>(m_PlayerDoll->HPOffsetY) / kHundredths * transform().GetLocalScale().y;
}

void PlayerMoveController::SetPlayerName(const std::string& name, bool isCustom, float cameraCanViewLength,
                                         float cameraCanViewBound) {
    if (!m_BubblePlayerName) {
        m_BubblePlayerName = AddBubble(cameraCanViewLength, cameraCanViewBound);
        m_BubblePlayerName->EBubbleType = BubbleInfo::BUBBLE_PLAYERNAME;
        m_BubblePlayerName->RotateSameCamera = true;
        m_BubblePlayerName->SetTransToHeadMarkPos(isCustom);
        // Asking through `PlayerDoll` runs `Init` if needed, so a name may be set before the first
        // frame. After `Release` there is no doll, and the offset keeps its default.
        if (PlayerDoll()) m_BubblePlayerName->UIOffset = {0, BubbleHeight(), 0};
    }
    m_BubblePlayerName->SetText(name, "");
}

void PlayerMoveController::SetPlayerHeadWord(const std::string& word, float hideTime, bool rotateSameCamera, bool isNPC,
                                             float cameraCanViewLength, float cameraCanViewBound) {
    if (!m_BubbleHeadWord) {
        m_BubbleHeadWord = AddBubble(cameraCanViewLength, cameraCanViewBound);
        m_BubbleHeadWord->EBubbleType = BubbleInfo::BUBBLE_WORD;
        m_BubbleHeadWord->RotateSameCamera = rotateSameCamera;
        m_BubbleHeadWord->SetTransToHeadMarkPos(true);
        // The word of an NPC hangs one unit lower, at 1.7 where another character's would be at
        // 2.7.
        if (PlayerDoll()) m_BubbleHeadWord->UIOffset = {0, BubbleHeight() - (isNPC ? kNpcWordDrop : 0), 0};
    }
    m_BubbleHeadWord->SetText(word, "");
    // The old timer has to go first. Otherwise a word shown for 5 seconds and replaced after 3
    // would take its successor away 2 seconds later.
    m_TimeMgr.Clear(std::exchange(m_TimerHeadWord, nullptr));
    if (hideTime > 0) m_TimerHeadWord = m_TimeMgr.Wait(hideTime, [this] { RemoveHeadWord(); });
}

void PlayerMoveController::RemoveHeadWord() {
    m_TimerHeadWord = nullptr;
    if (m_BubbleHeadWord) m_BubbleHeadWord->Release3DUI(false);
    // Emptying the field makes the next `SetPlayerHeadWord` build a new bubble with its own
    // settings.
    engine::Destroy(std::exchange(m_BubbleHeadWord, nullptr));
}

void PlayerMoveController::SetShowState(bool shown) {
    // A model implies a doll, which is why the next line needs no check of its own.
    if (!GetModel()) return;
    m_PlayerDoll->SetModelActive(shown);
    if (m_BubblePlayerName) m_BubblePlayerName->Set3DUIShowState(shown);
    if (m_BubbleHeadWord) m_BubbleHeadWord->Set3DUIShowState(shown);
}
