/*
 * Holds independent helpers that keep no state: walks over scene hierarchies, colour and number
 * conversions, text measured in UTF-16 units, a form post and file reading. The hierarchy helpers
 * accept a null reference and answer with null or a logged error. ReadAllBytes picks a decoder by
 * the first bytes, while ReadAllBytes2 returns the file's bytes as they are.
 */
#include "services/utilities/utility_help.h"

#include <algorithm>

#include "platform/base/strings.h"
#include "platform/base/utf16.h"
#include "platform/os/files.h"
#include "platform/os/net/http_request.h"

using namespace engine;

namespace {

constexpr int kBytesPerCharacter = 3;

Bytes Utf16ToUtf8(ByteView bytes, bool isBigEndian) {
    std::u16string units;
    // Takes two bytes at a time and drops an odd last one. Big-endian 20 AC and little-endian AC
    // 20 both give the unit 20AC.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        units += static_cast<char16_t>(isBigEndian ? bytes[i] << 8 | bytes[i + 1] : bytes[i + 1] << 8 | bytes[i]);
    }
    return ToBytes(ToUtf8(units));
}

}  // namespace

void UtilityHelp::Assert(bool condition) {
    if (!condition) throw Error("an assertion failed");
}

Ref<Transform> UtilityHelp::FindInChildren(const Ref<Transform>& parent, std::string_view name) {
    return parent ? parent->FindDescendant(name) : nullptr;
}

Ref<GameObject> UtilityHelp::FindObjectInChildren(const Ref<Transform>& parent, std::string_view name) {
    const Ref<Transform> found = FindInChildren(parent, name);
    return found ? &found->gameObject() : nullptr;
}

void UtilityHelp::ForeachChildDo(const Ref<GameObject>& object, const EventHandler& handler) {
    if (!object) return Log::Error("ForeachChildDo");
    if (!handler) return;
    for (GameObject* node : object->Subtree()) {
        // An earlier call of the handler may have destroyed a node that is still to come.
        if (!node->IsDestroyed()) handler(*node);
    }
}

void UtilityHelp::SetChildrenActive(const Ref<GameObject>& object, bool active) {
    // Tested here as well, so that the log names this method and not ForeachChildDo.
    if (!object) return Log::Error("SetChildrenActive");
    ForeachChildDo(object, [active](GameObject& node) { node.SetActive(active); });
}

Color UtilityHelp::RGBColor(int red, int green, int blue) {
    // The float divisor keeps the fraction; whole division would turn a part of 128 into 0.
    return {red / 255.0F, green / 255.0F, blue / 255.0F};
}

std::string UtilityHelp::RGB16Str(int red, int green, int blue) {
    return Format("{0:X2}{1:X2}{2:X2}", red, green, blue);
}

int UtilityHelp::GetMaxValueFromList(const std::vector<int>& valueList) {
    if (!valueList.empty()) return std::ranges::max(valueList);
    Log::Error("GetMaxValueFromList Error: valueList == null or valueList.Count == 0");
    return 0;
}

float UtilityHelp::GetPercent(float present, float max) {
    // Testing `max` also prevents a division by zero. 3 of 4 gives 0.75, and 5 of 4 is held at 1.
    return present <= 0 || max <= 0 ? 0 : std::min(present / max, 1.0F);
}

int UtilityHelp::GetStringByteLen(std::string_view text) {
    return Utf16Length(text);
}

std::string UtilityHelp::GetStringByteLenWithMaxLen(std::string_view text, int maxLen) {
    // A limit of 10 gives 3 units, and a negative one is raised to 0.
    return Utf16Substring(text, 0, std::max(0, maxLen / kBytesPerCharacter));
}

// The parameters are taken by value because the coroutine still uses them after the caller has
// moved on.
Routine UtilityHelp::PostWWW(std::string url, std::map<std::string, std::string> postData, OnPostWWWFinish onFinish) {
    HttpOptions options;
    options.form.emplace(postData.begin(), postData.end());
    HttpRequest request(url, options);
    co_await WaitUntil([&] { return request.Poll(); });

    if (request.ErrorText().empty()) {
        Log::Info("request result :{0}", AsText(request.Body()));
    } else {
        Log::Info("error is :{0}", request.ErrorText());
    }
    // Called after a failure too, so the callback has to look at the error text itself. The
    // request is a local of this coroutine, and a reference to it must not be kept.
    if (onFinish) onFinish(request);
}

Bytes UtilityHelp::ReadAllBytes(const std::filesystem::path& path) {
    const Bytes bytes = Files::Read(path);
    const std::string_view text = AsText(bytes);
    const bool isBigEndian = text.starts_with("\xFE\xFF");
    // The two bytes of the mark are cut off first, or they would be decoded as a character of the
    // text.
    if (isBigEndian || text.starts_with("\xFF\xFE")) return Utf16ToUtf8(ByteView(bytes).subspan(2), isBigEndian);
    return ToBytes(WithoutByteOrderMark(text));
}

Bytes UtilityHelp::ReadAllBytes2(const std::filesystem::path& path) {
    return Files::Read(path);
}

bool UtilityHelp::CheckFileExists(const std::filesystem::path& path) {
    return Files::Exists(path);
}
