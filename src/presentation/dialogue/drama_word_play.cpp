/*
 * Reveals a text on a label bit by bit and reports to the script some time after it is complete.
 * PlayDrama sets up a repeating timer whose ticks each append one unit through TypeNext. Typing to
 * the end and ShowAllText both finish in Complete, which stops the timer and starts the wait for
 * the callback.
 */
#include "presentation/dialogue/drama_word_play.h"

#include "platform/base/utf16.h"
#include "widgets/texts/text_pic.h"

using namespace engine;

namespace {

const RegisterComponent<DramaWordPlay> kDramaWordPlayType("DramaWordPlay");

constexpr float kFirstStepDelay = 0.1F;
constexpr float kWithoutEnd = -1;

}  // namespace

void DramaWordPlay::Describe(Fields<DramaWordPlay>& fields) {
    fields.Add("speed", &DramaWordPlay::speed).Add("CallFinishedTime", &DramaWordPlay::CallFinishedTime);
}

TextPic& DramaWordPlay::Label() const {
    const auto label = GetComponent<TextPic>();
    if (!label) throw Error("{0} has a DramaWordPlay but no TextPic", gameObject().GetPath());
    return *label;
}

void DramaWordPlay::PlayDrama(const std::string& content, int charactersPerSecond) {
    if (content.empty()) return;
    if (charactersPerSecond <= 0) throw Error("the speed must be above 0, not {0}", charactersPerSecond);

    contentText = content;
    speed = static_cast<float>(charactersPerSecond);
    m_Pieces = ToUtf16(content);
    currentIndex = 0;
    // Forgets the previous text's wait, so that Complete starts a new one for this text.
    m_EndWait = {};
    mTimeMgr.Clear();
    // The interval is the inverse of the speed: 20 characters per second give 0.05 seconds.
    mTimeMgr.Wait(kFirstStepDelay, kWithoutEnd, 1 / speed, [this] { TypeNext(); });
}

void DramaWordPlay::TypeNext() {
    if (currentIndex >= m_Pieces.size()) return;
    const char16_t piece = m_Pieces[currentIndex++];
    // Through UTF-16, so that the second half of a surrogate pair joins the first.
    Label().SetText(ToUtf8(ToUtf16(Label().GetText()) + piece));
    if (currentIndex == m_Pieces.size()) Complete();
}

void DramaWordPlay::ShowAllText() {
    if (isShowAll) return;
    // Sets the label to this text alone, whereas typing adds to what the label held.
    Label().SetText(contentText);
    isShowAll = true;
    Complete();
}

void DramaWordPlay::Complete() {
    m_Pieces.clear();
    currentIndex = 0;
    mTimeMgr.Clear();
    // ShowAllText may come after typing has finished but before the callback. The wait that is
    // already running then goes on, and no second one is started.
    if (!m_EndWait.IsRunning()) m_EndWait = StartRoutine(ReportEnd());
}

Routine DramaWordPlay::ReportEnd() {
    co_await WaitForSeconds(CallFinishedTime);
    if (!onPlayFinishedLua) co_return;
    onPlayFinishedLua.TryCall();
    isShowAll = false;
}
