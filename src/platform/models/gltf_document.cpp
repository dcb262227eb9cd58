/*
 * Loads a glTF model, as text or binary, through tinygltf and hands out its accessors as floats or
 * vectors and its images as undecoded bytes. The constructor first scans the JSON for indices too
 * large for an int, then parses, and when a text model fails it looks for a clearer reason in the
 * data: addresses. Ranges are checked at reading, not at loading: ReadNumbers and ReadImage go
 * through ReadView, which holds a view against its buffer.
 */
#include "platform/models/gltf_document.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/base/json.h"
#include "platform/base/strings.h"

namespace engine {
namespace {

constexpr std::string_view kBinaryMagic = "glTF";
constexpr std::string_view kUnlitExtension = "KHR_materials_unlit";
constexpr std::string_view kDataAddress = "data:";
constexpr std::string_view kBase64Mark = ";base64";
constexpr std::string_view kBase64Padding = "=";
constexpr size_t kBase64GroupBytes = 3;
constexpr size_t kBase64GroupDigits = 4;

/// Keeps an image as the file it is. One in a buffer view is read later, once its range has been checked.
bool KeepImageFile(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                   int size, void*) {
    // The parser is still at work here, so an image in a view is left empty; ReadImage tells the
    // two kinds apart by the same test.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

/// Buffers and images come from the model's bundle, never from the disk.
tinygltf::FsCallbacks NeighboursOf(AssetFile& file) {
    tinygltf::FsCallbacks access = {};
    // Answers yes for every path, which leaves a missing file to ReadNeighbour.
    access.FileExists = [](const std::string&, void*) { return true; };
    access.ExpandFilePath = [](const std::string& path, void*) { return path; };
    access.ReadWholeFile = [](Bytes* bytes, std::string*, const std::string& path, void* owner) {
        *bytes = static_cast<AssetFile*>(owner)->ReadNeighbour(path);
        return true;
    };
    access.user_data = &file;
    return access;
}

// Copies with memcpy, because the number may lie at an address not aligned for T. A normalized
// integer is divided by its type's largest value: 51 in an unsigned byte gives 51 / 255 = 0.2. The
// max is for signed types, where -128 / 127 would fall just below -1.
template <class T>
float Load(const std::uint8_t* bytes, bool isNormalized) {
    T number;
    std::memcpy(&number, bytes, sizeof number);
    if (!isNormalized || std::is_floating_point_v<T>) return static_cast<float>(number);
    return std::max(-1.0F, static_cast<float>(number) / static_cast<float>(std::numeric_limits<T>::max()));
}

// The Load functions share one signature, so a single pointer type fits them and the component
// type is looked at once per accessor, not once per number.
auto LoaderOf(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Load<std::int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Load<std::uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Load<std::int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Load<std::uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>;
        default: throw Error("an accessor has the unknown component type {0}", componentType);
    }
}

bool IsBase64Digit(char letter) {
    // isalnum is undefined for negative values, which a plain char may have; hence the cast.
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '+' || letter == '/';
}

/// The parser says of a buffer whose data: address holds other than its length only that it failed to decode.
std::optional<std::string> FindDataAddressFault(std::string_view text) {
    Json document;
    try {
        document = ParseJson(text, "the model");
    } catch (const FormatError&) {
        return std::nullopt;  // the parser tells of that
    }
    const Json* buffers = document.is_object() && document.contains("buffers") ? &document["buffers"] : nullptr;
    if (!buffers || !buffers->is_array()) return std::nullopt;
    for (size_t index = 0; index < buffers->size(); ++index) {
        const Json& buffer = (*buffers)[index];
        if (!buffer.is_object() || !buffer.contains("uri") || !buffer["uri"].is_string()) continue;
        const std::string_view address = buffer["uri"].get_ref<const std::string&>();
        if (!address.starts_with(kDataAddress)) continue;
        // The parser takes only base64 addresses as data; it looks for a file of any other name.
        const size_t comma = address.find(',');
        if (comma == std::string_view::npos || !address.substr(0, comma).ends_with(kBase64Mark)) continue;
        std::string_view digits = address.substr(comma + 1);
        // For digits that are all padding, find_last_not_of gives npos, and npos + 1 wraps to 0,
        // which leaves an empty text.
        digits = digits.substr(0, digits.find_last_not_of(kBase64Padding) + 1);
        if (!std::ranges::all_of(digits, IsBase64Digit))
            return Format("buffer {0} has a data: address with a letter that is no base64 digit", index);
        // Rounds down, as the last group may be partial: a group with two padding signs leaves 2
        // digits, and 2 * 3 / 4 = 1 byte.
        const size_t held = digits.size() * kBase64GroupBytes / kBase64GroupDigits;
        const Json& length = buffer.contains("byteLength") ? buffer["byteLength"] : Json();
        if (length.is_number_unsigned() && length.get<std::uint64_t>() != held) {
            return Format("buffer {0} is {1} bytes long, but its data: address holds {2} bytes", index,
                          length.get<std::uint64_t>(), held);
        }
    }
    return std::nullopt;
}

/// What each member that holds an index, or a list of them, refers to.
constexpr std::pair<std::string_view, std::string_view> kIndexKinds[] = {
    {"scene", "scene"},
    {"nodes", "node"},
    {"children", "node"},
    {"joints", "node"},
    {"node", "node"},
    {"skeleton", "node"},
    {"mesh", "mesh"},
    {"skin", "skin"},
    {"camera", "camera"},
    {"material", "material"},
    {"index", "texture"},
    {"source", "image"},
    {"sampler", "sampler"},
    {"bufferView", "buffer view"},
    {"buffer", "buffer"},
    {"indices", "accessor"},
    {"input", "accessor"},
    {"output", "accessor"},
    {"inverseBindMatrices", "accessor"},
    {"attributes", "accessor"},
    {"targets", "accessor"},
};

/// Finds an index past what the parser holds, which it would name as the largest one it holds. It reads the text as
/// it goes, keeping only the names of the members that lead to the number, so a large model costs nothing more.
class IndexRangeCheck : public nlohmann::json_sax<Json> {
public:
    // The first fault found. Once it is set, the number callbacks answer false, which ends the
    // scan.
    std::optional<std::string> fault;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool number_integer(number_integer_t value) override {
        if (value < std::numeric_limits<int>::min()) Note(std::to_string(value));
        return !fault;
    }
    bool number_unsigned(number_unsigned_t value) override {
        if (value > static_cast<number_unsigned_t>(std::numeric_limits<int>::max())) Note(std::to_string(value));
        return !fault;
    }
    // Whole numbers too large for 64 bits arrive here as well, so the message quotes the text as
    // written.
    bool number_float(number_float_t value, const string_t& written) override {
        if (std::abs(value) > std::numeric_limits<int>::max()) Note(written);
        return !fault;
    }
    bool key(string_t& name) override {
        m_Key = name;
        return true;
    }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    /// The member that a container is the value of; an array's items are the values of its member too.
    bool Open() {
        m_Containers.push_back(m_Key);
        return true;
    }
    bool Close() {
        // Goes back to the member this container was the value of. In an array of objects, the
        // items after the first thus still count as values of the array's member.
        m_Key = m_Containers.back();
        m_Containers.pop_back();
        return true;
    }

    void Note(const std::string& written) {
        // What the game's own extras hold is no index, whatever its members are called.
        const bool isOwn = std::ranges::any_of(
            m_Containers, [](const std::string& name) { return name == "extras" || name == "extensions"; });
        if (isOwn) return;
        // The number's own member is tried first, then the one around it. In "attributes":
        // {"POSITION": 9999999999}, POSITION is not in the table but attributes is, so the fault
        // reads "there is no accessor 9999999999".
        for (const std::string* name : {&m_Key, m_Containers.empty() ? &m_Key : &m_Containers.back()}) {
            const auto kind = std::ranges::find(kIndexKinds, *name, [](const auto& entry) { return entry.first; });
            if (kind == std::end(kIndexKinds)) continue;
            fault = Format("there is no {0} {1}", kind->second, written);
            return;
        }
    }

    std::string m_Key;
    std::vector<std::string> m_Containers;
};

/// The JSON of a model in either form; none when a binary one is cut short.
std::optional<std::string_view> JsonOf(std::string_view file) {
    if (!file.starts_with(kBinaryMagic)) return file;
    // The header, and then the first chunk's length and type.
    constexpr std::size_t kLengthAt = 12;
    constexpr std::size_t kJsonAt = 20;
    if (file.size() < kJsonAt) return std::nullopt;
    std::uint32_t length = 0;
    std::memcpy(&length, file.data() + kLengthAt, sizeof length);
    // The check of the size above keeps this subtraction from wrapping. A file of 100 bytes can
    // hold at most 80 of JSON.
    if (length > file.size() - kJsonAt) return std::nullopt;
    return file.substr(kJsonAt, length);
}

std::optional<std::string> FindIndexPastRange(std::string_view file) {
    const std::optional<std::string_view> text = JsonOf(file);
    if (!text) return std::nullopt;
    IndexRangeCheck check;
    // The result is ignored: broken JSON is left for the parser to report, and only the fault
    // counts. The last argument lets other text follow the document.
    Json::sax_parse(*text, &check, nlohmann::detail::input_format_t::json, false);
    return check.fault;
}

/// The parser quotes a data: address whole, which may be megabytes of base64.
std::string WithoutDataAddresses(std::string_view message) {
    std::string kept;
    for (size_t at = message.find(kDataAddress); at != std::string_view::npos; at = message.find(kDataAddress)) {
        kept += message.substr(0, at);
        // This text holds "data:" itself, so it goes to kept, which is not searched, and not back
        // into the message.
        kept += "(a data: address)";
        const size_t end = message.find_first_of(" \n", at);
        message.remove_prefix(end == std::string_view::npos ? message.size() : end);
    }
    return kept + std::string(message);
}

}  // namespace

GltfDocument::GltfDocument(AssetFile& file) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImageFile, nullptr);
    parser.SetFsCallbacks(NeighboursOf(file));
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);

    const Bytes& bytes = file.GetBytes();
    const std::string_view text = file.GetText();
    // Has to come before the parsing, after which the number as written is lost.
    if (const auto fault = FindIndexPastRange(text)) throw Error("{0}", *fault);
    std::string error;
    std::string warning;
    const bool isParsed = text.starts_with(kBinaryMagic)
                              ? parser.LoadBinaryFromMemory(&m_Model, &error, &warning, bytes.data(), bytes.size())
                              : parser.LoadASCIIFromString(&m_Model, &error, &warning, text.data(), text.size(), "");
    if (!isParsed && !text.starts_with(kBinaryMagic)) {
        // Costs a second parse of the whole text, so it is done only after a failure.
        if (const auto fault = FindDataAddressFault(text)) throw Error("{0}", *fault);
    }
    if (!isParsed) throw Error("not a glTF model: {0}", Trim(WithoutDataAddresses(error)));
    for (const std::string& extension : m_Model.extensionsRequired) {
        if (extension != kUnlitExtension) throw Error("the extension {0} is not supported", extension);
    }
}

std::vector<float> GltfDocument::ReadNumbers(int accessor, int width) const {
    const tinygltf::Accessor& layout = EntryAt(m_Model.accessors, accessor, "accessor");
    if (layout.sparse.isSparse) throw Error("accessor {0} is sparse, which is not supported", accessor);
    if (tinygltf::GetNumComponentsInType(layout.type) != width)
        throw Error("accessor {0} has the wrong type", accessor);
    const auto load = LoaderOf(layout.componentType);
    const ByteView bytes = ReadView(layout.bufferView);

    const size_t numberSize = tinygltf::GetComponentSizeInBytes(layout.componentType);
    const size_t elementSize = numberSize * width;
    const size_t stride = std::max(m_Model.bufferViews[layout.bufferView].byteStride, elementSize);
    // An offset past the end leaves a room of 0 instead of wrapping around.
    const size_t room = bytes.size() - std::min(layout.byteOffset, bytes.size());
    // The last element needs only its own size, not a whole stride. With elements of 12 bytes, a
    // stride of 16 and room for 44 bytes, (44 - 12) / 16 + 1 = 3 fit. Dividing avoids the overflow
    // that count times stride could bring.
    if (room < elementSize || layout.count > (room - elementSize) / stride + 1) {
        throw Error("accessor {0} reaches beyond its buffer view", accessor);
    }

    std::vector<float> numbers(layout.count * width);
    for (size_t i = 0; i < numbers.size(); ++i) {
        // For i = 7, a width of 3, a stride of 16 and numbers of 4 bytes, this is component 1 of
        // element 2, at 2 * 16 + 1 * 4 = 36 bytes past the offset.
        numbers[i] = load(&bytes[layout.byteOffset + i / width * stride + i % width * numberSize], layout.normalized);
        if (!std::isfinite(numbers[i])) throw Error("accessor {0} holds a number that is not finite", accessor);
    }
    return numbers;
}

// Components the accessor lacks keep the filler. The width is capped at the four a Vector4 has; a
// 4 by 4 matrix has 16, so ReadNumbers then finds a mismatch and throws.
std::vector<Vector4> GltfDocument::ReadVectors(int accessor, float filler) const {
    const int width =
        std::min(4, tinygltf::GetNumComponentsInType(EntryAt(m_Model.accessors, accessor, "accessor").type));
    const std::vector<float> numbers = ReadNumbers(accessor, width);
    std::vector<Vector4> vectors(numbers.size() / width, {filler, filler, filler, filler});
    for (size_t i = 0; i < numbers.size(); ++i) vectors[i / width][i % width] = numbers[i];
    return vectors;
}

// The bytes belong to the document, so the view must not outlive it. An image with a buffer view
// was left empty by KeepImageFile and is read from the buffer.
ByteView GltfDocument::ReadImage(int image) const {
    const tinygltf::Image& entry = EntryAt(m_Model.images, image, "image");
    return entry.bufferView < 0 ? ByteView(entry.image) : ReadView(entry.bufferView);
}

ByteView GltfDocument::ReadView(int view) const {
    const tinygltf::BufferView& range = EntryAt(m_Model.bufferViews, view, "buffer view");
    const ByteView buffer = EntryAt(m_Model.buffers, range.buffer, "buffer").data;
    // The first test keeps the subtraction in the second from wrapping. In a buffer of 100 bytes,
    // an offset of 90 leaves 10, so a length of 20 throws.
    if (range.byteOffset > buffer.size() || range.byteLength > buffer.size() - range.byteOffset) {
        throw Error("buffer view {0} reaches beyond its buffer", view);
    }
    return buffer.subspan(range.byteOffset, range.byteLength);
}

}  // namespace engine
