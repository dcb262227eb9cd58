#include "platform/models/gltf_document.h"

#include <cstring>

#include "platform/base/strings.h"

namespace engine {
namespace {

constexpr std::string_view kBinaryMagic = "glTF";
constexpr std::string_view kUnlitExtension = "KHR_materials_unlit";

/// Keeps an image as the file it is. One in a buffer view is read later, once its range has been checked.
bool KeepImageFile(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                   int size, void*) {
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

/// Buffers and images come from the model's bundle, never from the disk.
tinygltf::FsCallbacks NeighboursOf(AssetFile& file) {
    tinygltf::FsCallbacks access = {};
    access.FileExists = [](const std::string&, void*) { return true; };
    access.ExpandFilePath = [](const std::string& path, void*) { return path; };
    access.ReadWholeFile = [](Bytes* bytes, std::string*, const std::string& path, void* owner) {
        *bytes = static_cast<AssetFile*>(owner)->ReadNeighbour(path);
        return true;
    };
    access.user_data = &file;
    return access;
}

template <class T>
float Load(const std::uint8_t* bytes, bool isNormalized) {
    T number;
    std::memcpy(&number, bytes, sizeof number);
    if (!isNormalized || std::is_floating_point_v<T>) return static_cast<float>(number);
    return std::max(-1.0F, static_cast<float>(number) / static_cast<float>(std::numeric_limits<T>::max()));
}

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

}  // namespace

GltfDocument::GltfDocument(AssetFile& file) {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImageFile, nullptr);
    parser.SetFsCallbacks(NeighboursOf(file));
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);

    const Bytes& bytes = file.GetBytes();
    const std::string_view text = file.GetText();
    std::string error;
    std::string warning;
    const bool isParsed = text.starts_with(kBinaryMagic)
                              ? parser.LoadBinaryFromMemory(&m_Model, &error, &warning, bytes.data(), bytes.size())
                              : parser.LoadASCIIFromString(&m_Model, &error, &warning, text.data(), text.size(), "");
    if (!isParsed) throw Error("not a glTF model: {0}", Trim(error));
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
    const size_t room = bytes.size() - std::min(layout.byteOffset, bytes.size());
    if (room < elementSize || layout.count > (room - elementSize) / stride + 1) {
        throw Error("accessor {0} reaches beyond its buffer view", accessor);
    }

    std::vector<float> numbers(layout.count * width);
    for (size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = load(&bytes[layout.byteOffset + i / width * stride + i % width * numberSize], layout.normalized);
        if (!std::isfinite(numbers[i])) throw Error("accessor {0} holds a number that is not finite", accessor);
    }
    return numbers;
}

std::vector<Vector4> GltfDocument::ReadVectors(int accessor, float filler) const {
    const int width =
        std::min(4, tinygltf::GetNumComponentsInType(EntryAt(m_Model.accessors, accessor, "accessor").type));
    const std::vector<float> numbers = ReadNumbers(accessor, width);
    std::vector<Vector4> vectors(numbers.size() / width, {filler, filler, filler, filler});
    for (size_t i = 0; i < numbers.size(); ++i) vectors[i / width][i % width] = numbers[i];
    return vectors;
}

ByteView GltfDocument::ReadImage(int image) const {
    const tinygltf::Image& entry = EntryAt(m_Model.images, image, "image");
    return entry.bufferView < 0 ? ByteView(entry.image) : ReadView(entry.bufferView);
}

ByteView GltfDocument::ReadView(int view) const {
    const tinygltf::BufferView& range = EntryAt(m_Model.bufferViews, view, "buffer view");
    const ByteView buffer = EntryAt(m_Model.buffers, range.buffer, "buffer").data;
    if (range.byteOffset > buffer.size() || range.byteLength > buffer.size() - range.byteOffset) {
        throw Error("buffer view {0} reaches beyond its buffer", view);
    }
    return buffer.subspan(range.byteOffset, range.byteLength);
}

}  // namespace engine
