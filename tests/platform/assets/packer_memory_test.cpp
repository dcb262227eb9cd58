#include <sndfile.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include "pack/packer.h"
#include "platform/assets/asset_store.h"
#include "platform/base/strings.h"
#include "support/content/test_content.h"
#include "support/engine/engine_test.h"
#include "support/engine/temp_folder.h"

using namespace engine;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr std::int64_t kMegabyte = std::int64_t{1} << 20;
constexpr int kLargestSide = 8192;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer keeps freed memory aside for a while, so a peak there tells nothing of the packer's own.
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif

/// A PNG of transparent black, compressed a row at a time so that even the largest costs the test no memory.
/// `claimed` is the size that its header gives, which may differ from the rows that it holds.
std::string BlankPng(int width, int height, std::optional<std::pair<std::uint32_t, std::uint32_t>> claimed = {}) {
    const auto chunk = [](std::string_view type, std::string_view data) {
        const auto word = [](std::uint32_t value) {
            return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                               static_cast<char>(value >> 8), static_cast<char>(value)};
        };
        const std::string body = std::string(type) + std::string(data);
        const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
        return word(data.size()) + body + word(crc);
    };
    const auto [claimedWidth, claimedHeight] = claimed.value_or(std::pair(width, height));
    std::string header;
    for (const std::uint32_t side : {claimedWidth, claimedHeight}) {
        for (const int shift : {24, 16, 8, 0}) header += static_cast<char>(side >> shift);
    }
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, no interlace

    z_stream stream = {};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const std::string row(1 + std::size_t{4} * width, '\0');  // a filter byte, then the pixels
    std::string compressed;
    std::string buffer(1 << 16, '\0');
    for (int y = 0; y <= height; ++y) {
        const bool isLast = y == height;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = isLast ? 0 : row.size();
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = buffer.size();
            deflate(&stream, isLast ? Z_FINISH : Z_NO_FLUSH);
            compressed.append(buffer.data(), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", compressed) + chunk("IEND", "");
}

/// The largest peak of the child processes waited for so far.
std::int64_t ChildrenPeak() {
    rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss * std::int64_t{1024};
}

struct ChildPack {
    bool packed = false;
    std::int64_t peak = 0;  // of the child alone
};

/// Packs in a child process, so that the peak is the packer's alone.
ChildPack PackInChildAlone(const std::filesystem::path& content, const std::filesystem::path& output) {
    const SigningKey& key = TestContent::Key();
    const pid_t child = fork();
    if (child == 0) {
        try {
            pack::Pack({content}, output, key);
            _exit(EXIT_SUCCESS);
        } catch (...) {
            _exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    rusage usage = {};
    wait4(child, &status, 0, &usage);
    return {WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS, usage.ru_maxrss * std::int64_t{1024}};
}

/// Returns whether it packed.
bool PackInChild(const std::filesystem::path& content, const std::filesystem::path& output) {
    return PackInChildAlone(content, output).packed;
}

/// Minutes of silence, mono, which Ogg holds in a few hundred bytes a second.
void WriteSilentOgg(const std::filesystem::path& path, int minutes) {
    constexpr int kFrequency = 44100;
    std::filesystem::create_directories(path.parent_path());
    SF_INFO info = {.samplerate = kFrequency, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_TRUE(file) << sf_strerror(nullptr);
    double quality = 0;
    sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    const std::vector<float> second(kFrequency);
    for (int i = 0; i < minutes * 60; ++i) sf_writef_float(file, second.data(), kFrequency);
    sf_close(file);
}

using PackerMemory = EngineTest;

TEST_F(PackerMemory, EightOfTheLargestPicturesPeakAtAboutOne) {
    const std::string picture = BlankPng(kLargestSide, kLargestSide);
    // The control first: a child's peak is the largest of all the children's so far.
    const TempFolder alone;
    alone.Write("content/bundles/art/p0.png", picture);
    ASSERT_TRUE(PackInChild(alone / "content", alone / "out"));
    const std::int64_t peakOfOne = ChildrenPeak();

    const auto inOneBundle = [](int i) { return Format("content/bundles/art/p{0}.png", i); };
    const auto inBundlesOfTheirOwn = [](int i) { return Format("content/bundles/art{0}/p.png", i); };
    for (const auto& pathOf : {std::function<std::string(int)>(inOneBundle), std::function(inBundlesOfTheirOwn)}) {
        const TempFolder eight;
        for (int i = 0; i < 8; ++i) eight.Write(pathOf(i), picture);
        ASSERT_TRUE(PackInChild(eight / "content", eight / "out")) << pathOf(0);
        if (!kMeasuresMemory) continue;
        const std::int64_t peakOfEight = ChildrenPeak();
        const std::int64_t decoded = std::int64_t{4} * kLargestSide * kLargestSide;
        EXPECT_GT(peakOfOne, decoded) << "the control holds a decoded picture";
        EXPECT_LT(peakOfEight, peakOfOne + 128 * kMegabyte) << pathOf(0);
        EXPECT_LT(peakOfEight, 700 * kMegabyte) << pathOf(0);
    }
}

TEST_F(PackerMemory, ASoundATableOrATextPeaksNearItsOwnDecodedSize) {
    if (!kMeasuresMemory) GTEST_SKIP() << "the address sanitizer keeps freed memory";
    constexpr std::int64_t kSoundMinutes = 20;
    constexpr std::int64_t kSoundBytes = kSoundMinutes * 60 * 44100 * 2;
    constexpr std::int64_t kTableBytes = 30 * kMegabyte;
    constexpr std::int64_t kTextBytes = 100 * kMegabyte;
    const auto numbers = [](std::int64_t size) {
        std::string text = "[0";
        while (std::ssize(text) < size) text += ",12345";
        return text + "]";
    };
    const struct {
        std::string path;
        std::function<void(const TempFolder&, const std::string&)> write;
        std::int64_t decoded;  // the file's bytes for a table or a text, which are what they load as
        double most;           // times that, over the control's peak: a table is read once more to be checked
    } kCases[] = {
        // Two copies of a sound, so that one held past its load would show.
        {"content/bundles/sounds/a.ogg",
         [](const TempFolder& folder, const std::string& path) {
             WriteSilentOgg(folder / path, kSoundMinutes);
             std::filesystem::copy(folder / path, folder / "content/bundles/sounds/b.ogg");
         },
         kSoundBytes, 1.3},
        {"content/tables/big/Numbers.json",
         [&](const TempFolder& folder, const std::string& path) { folder.Write(path, numbers(kTableBytes)); },
         kTableBytes, 2.5},
        {"content/bundles/texts/long.txt",
         [](const TempFolder& folder, const std::string& path) { folder.Write(path, std::string(kTextBytes, 'a')); },
         kTextBytes, 1.6},
    };

    // The control: a small file of the same kinds.
    const TempFolder control;
    control.Write("content/bundles/texts/short.txt", "a");
    const ChildPack small = PackInChildAlone(control / "content", control / "out");
    ASSERT_TRUE(small.packed);

    for (const auto& [path, write, decoded, most] : kCases) {
        const TempFolder folder;
        write(folder, path);
        const ChildPack large = PackInChildAlone(folder / "content", folder / "out");
        ASSERT_TRUE(large.packed) << path;
        EXPECT_GT(large.peak, small.peak + decoded * 9 / 10) << path << ": the control holds what it loads";
        EXPECT_LT(large.peak, small.peak + static_cast<std::int64_t>(most * static_cast<double>(decoded))) << path;
    }
}

/// `C0` copies `C1`, which copies `C2`, and so on to the last, which is empty.
void WriteTemplateChain(TestContent& content, int length) {
    for (int i = 0; i < length; ++i) {
        const std::string body = i + 1 < length ? Format(R"({{"template": "C{0}"}})", i + 1) : "{}";
        content.Write(Format("bundles/chain/C{0}.template.json", i), body);
    }
}

TEST_F(PackerMemory, AChainOfTemplatesTooLongToLoadIsRefusedByItsFirstFile) {
    TestContent longest;
    WriteTemplateChain(longest, AssetStore::kMostNestedLoads);
    EXPECT_EQ(longest.PackErrors(), "");
    const Ref<GameObject> first = longest.Open("chain")->LoadAsset<GameObject>("C0");
    EXPECT_TRUE(first);

    for (const int length : {6'000, 10'000}) {
        TestContent content;
        WriteTemplateChain(content, length);
        const std::string errors = content.PackErrors();
        EXPECT_THAT(errors, HasSubstr("chain/C0.template.json: it begins a chain of more than 1000 files")) << length;
        // Told once, of the chain's first file: not again of a file a limit's length further on.
        EXPECT_THAT(errors, Not(HasSubstr("C1.template.json"))) << length;
        EXPECT_THAT(errors, Not(HasSubstr("C1001.template.json"))) << length;
        EXPECT_THAT(errors, Not(HasSubstr("C5000.template.json"))) << length;
        EXPECT_LT(errors.size(), 20'000U) << "the message does not grow with the chain";
    }
}

TEST_F(PackerMemory, APictureOrAnIndexPastWhatIsTakenIsNamedAsWritten) {
    const std::string flag = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": MESH}]})";
    const struct {
        std::string path;
        std::string file;
        std::string complaint;
    } kCases[] = {
        {"art/wide.png", BlankPng(kLargestSide + 1, kLargestSide + 1),
         "a picture of 8193 x 8193 is too large: its sides may be at most 8192"},
        {"art/claim.png", BlankPng(4, 4, std::pair(100'000, 100'000)),
         "a picture of 100000 x 100000 is too large: its sides may be at most 8192"},
        {"props/Flag.gltf", ReplaceAll(flag, "MESH", "4000000000"), "there is no mesh 4000000000"},
        {"props/Flag.gltf", ReplaceAll(flag, "MESH", "2147483648"), "there is no mesh 2147483648"},
        // The controls: sizes and indices that the decoder and the parser take are told as before.
        {"props/Flag.gltf", ReplaceAll(flag, "MESH", "9"), "there is no mesh 9"},
        {"art/cut.png", BlankPng(4, 4).substr(0, 40), "the picture is damaged"},
    };
    for (const auto& [path, file, complaint] : kCases) {
        TestContent content;
        const std::string errors =
            content.Write("bundles/art/good.png", BlankPng(4, 4)).Write("bundles/" + path, file).PackErrors();
        EXPECT_THAT(errors, HasSubstr(path + ": " + complaint));
        EXPECT_THAT(errors, Not(HasSubstr("good.png")));
    }
}

}  // namespace
