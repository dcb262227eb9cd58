/*
 * Plays the channel SDK on a desktop with prepared answers. Call returns the channel and version
 * directly; for other known methods it returns empty text, and Notify queues any answer as JSON.
 * Deliver sends the queue to the receiver object at the start of a frame.
 */
#include "platform/phone/desktop_activity.h"

#include <set>

#include "platform/os/crypto.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace engine {
namespace {

constexpr const char* kReceiverName = "sdk_receiver";
constexpr const char* kVersion = "desktop-1.0";
constexpr size_t kSessionIdBytes = 16;
constexpr int kFailure = -100;
constexpr int kSuccess = 100;
constexpr int kExitConfirmed = 401;

struct Answer {
    std::string notification;
    int resultCode = kSuccess;
};

const std::map<std::string, Answer> kAnswers = {
    {"InitSDK", {"NotifyInitFinish"}},
    {"Login", {"NotifyLogin"}},
    {"Logout", {"NotifyLogout"}},
    {"SwitchAccount", {"NotifyRelogin"}},
    {"PayItem", {"NotifyPayResult"}},
    {"CallAnyFunction", {"NotifyVipInfo"}},
    {"ExitGame", {"NotifyExitGame", kExitConfirmed}},
};
// Accepted without any notification; a method found neither here nor in kAnswers throws.
const std::set<std::string> kUnansweredMethods = {"OpenOppoCommunity", "ShowToolBar", "SubmitGameData", "OnExitGame"};

}  // namespace

DesktopActivity::DesktopActivity() : sessionId(ToHex(SecureRandomBytes(kSessionIdBytes))) {}

std::string DesktopActivity::Call(const std::string& method, const Arguments& arguments) {
    // Fires before the answer is chosen, so a listener can still set resultCodes for this very
    // call.
    Called.Fire(method, arguments);
    if (method == "GetChannel") return channel;
    if (method == "GetVersion") return kVersion;
    if (kUnansweredMethods.contains(method)) return {};

    const auto answer = kAnswers.find(method);
    if (answer == kAnswers.end()) throw Error("the activity has no method {0}", method);
    const auto chosen = resultCodes.find(method);
    Notify(answer->second.notification, chosen == resultCodes.end() ? answer->second.resultCode : chosen->second);
    // Follows the first notification in the queue, with a code that resultCodes does not change.
    if (method == "InitSDK") Notify("NotifyCheckReview", kFailure);
    return {};
}

void DesktopActivity::Notify(const std::string& notification, int resultCode) {
    Json text = {{"result_code", resultCode}};
    // The user and session go only with a successful login, with the values they have now, not at
    // delivery.
    if (notification == "NotifyLogin" && resultCode == kSuccess) {
        text["user_id"] = userId;
        text["session_id"] = sessionId;
    }
    m_Pending.emplace_back(notification, std::move(text));
    if (!m_Step.IsConnected()) m_Step = Engine::On(Phase::BeginFrame).Connect([this] { Deliver(); });
}

void DesktopActivity::Deliver() {
    // The queue is emptied first, so a notification that a receiver causes waits for the next
    // delivery and does not alter the list being walked.
    for (const auto& [notification, text] : std::exchange(m_Pending, {})) {
        // Looked up for each message, as handling one may remove the receiver. Without a receiver
        // the message is dropped.
        if (const auto receiver = GameObject::Find(kReceiverName))
            receiver->SendMessage(notification, ToJsonText(text));
    }
}

}  // namespace engine
