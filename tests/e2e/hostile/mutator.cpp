/*
 * Damages sound input with a single random generator, so a result depends on the seed and on every
 * draw made before it. JSON is damaged as a tree of nodes, and a binary model has its JSON chunk
 * damaged and its lengths rewritten. Anything else, and about one file in eight regardless of its
 * kind, gets raw byte damage.
 */
#include "e2e/hostile/mutator.h"

#include "net/wire/little_endian.h"

using namespace engine;
using namespace KavoGame::Network;

namespace {

constexpr size_t kMostDamages = 3;
/// Formats keep their sizes and counts near the start.
constexpr size_t kHeaderSize = 64;

const Json kNumbers = Json::parse("[0, -1, 1, 7, 1000, 1e-30, 2147483647, -2147483648, 4294967296, 3e38, -1e300]");
const Json kTexts = Json::parse(R"(["", "../../x", "{0}{", "-1", "9999999999.9.9", "\u0000", ":", "a:99999", "/"])");
const Json kOthers = Json::parse(R"([null, true, 0, "x", [], {}, [[]], [null], [0, 0, 0], {"a": 1}])");

// The node itself comes first, so the list is never empty and the root can be picked too. The
// pointers hold only until the tree changes, which is why each damage collects them anew.
void CollectNodes(Json& node, std::vector<Json*>& nodes) {
    nodes.push_back(&node);
    if (!node.is_structured()) return;
    for (Json& child : node) CollectNodes(child, nodes);
}

}  // namespace

Bytes Mutator::MutateBytes(Bytes bytes) {
    // Emptiness is checked each time because a cut at 0 leaves no bytes, and `Below(0)` would
    // divide by zero.
    for (size_t left = 1 + Below(kMostDamages); left > 0 && !bytes.empty(); --left) DamageBytes(bytes);
    return bytes;
}

void Mutator::DamageBytes(Bytes& bytes) {
    constexpr std::uint8_t kFillers[] = {0x00, 0x7F, 0x80, 0xFF};
    const size_t start = Below(Below(2) == 0 ? bytes.size() : std::min(bytes.size(), kHeaderSize));
    const auto first = bytes.begin() + start;
    // Up to four bytes, fewer at the end: with 10 bytes and a start of 8, at most 2. It is a copy
    // because `insert` must not read from the vector it grows.
    const Bytes stretch(first, first + std::min(1 + Below(4), bytes.size() - start));
    switch (Below(6)) {
        case 0: bytes.resize(start); break;
        case 1: bytes.insert(first, stretch.begin(), stretch.end()); break;
        case 2:
        case 3: std::fill_n(first, stretch.size(), Pick(kFillers)); break;
        default: *first ^= 1 << Below(8);
    }
}

Bytes Mutator::MutateFile(const Bytes& content) {
    if (Below(8) == 0) return MutateBytes(content);
    if (AsText(content).starts_with("glTF")) return MutateModel(content);
    Json document = Json::parse(content, nullptr, false);
    if (document.is_discarded()) return MutateBytes(content);
    for (size_t left = 1 + Below(kMostDamages); left > 0; --left) DamageJson(document);
    return ToBytes(document.dump());
}

/// A binary model is a header, a chunk of JSON and a chunk of data, each with its length.
Bytes Mutator::MutateModel(const Bytes& model) {
    constexpr size_t kTotalLengthAt = 8;
    constexpr size_t kJsonLengthAt = 12;
    constexpr size_t kJsonAt = 20;
    // The stated length is taken as it is, so the model passed in has to be well formed.
    const auto jsonEnd = model.begin() + kJsonAt + ReadLittleEndian<std::uint32_t>(model, kJsonLengthAt);
    Bytes json = MutateFile({model.begin() + kJsonAt, jsonEnd});
    while (json.size() % 4 != 0) json.push_back(' ');

    Bytes mutated(model.begin(), model.begin() + kTotalLengthAt);
    // The total counts the 20 bytes before the JSON, the padded JSON and the rest: 20 + 400 + 1000
    // gives 1420.
    AppendLittleEndian<std::uint32_t>(mutated, kJsonAt + json.size() + (model.end() - jsonEnd));
    AppendLittleEndian<std::uint32_t>(mutated, json.size());
    mutated.insert(mutated.end(), {'J', 'S', 'O', 'N'});
    mutated.insert(mutated.end(), json.begin(), json.end());
    mutated.insert(mutated.end(), jsonEnd, model.end());
    return mutated;
}

void Mutator::DamageJson(Json& document) {
    std::vector<Json*> nodes;
    CollectNodes(document, nodes);
    Json& node = *Pick(nodes);
    const bool keepsType = Below(4) != 0;
    if (keepsType && node.is_number()) {
        node = Pick(kNumbers);
    } else if (keepsType && node.is_string()) {
        node = Pick(kTexts);
    } else if (keepsType && node.is_structured() && !node.empty()) {
        node.erase(std::next(node.begin(), Below(node.size())));
    } else {
        // The assignment copies its value first, so a node may receive its own ancestor without
        // forming a cycle.
        node = Below(2) == 0 ? Pick(kOthers) : *Pick(nodes);
    }
}
