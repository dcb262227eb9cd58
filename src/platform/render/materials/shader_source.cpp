#include "platform/render/materials/shader_source.h"

#include "platform/assets/builtin_files.h"
#include "platform/base/error.h"
#include "platform/base/strings.h"
#include "platform/render/textures/texture2d.h"

namespace engine {
namespace {

using Words = std::span<const std::string>;

float ReadNumber(const std::string& word) {
    const std::optional<double> number = ParseDouble(word);
    if (!number) throw Error("expected a number, not {0}", word);
    return static_cast<float>(*number);
}

template <class Enum>
Enum ReadName(const std::string& word) {
    const std::optional<Enum> value = ParseEnum<Enum>(word);
    if (!value) throw Error("unknown value {0}", word);
    return *value;
}

bool ReadSwitch(const std::string& word) {
    if (word != "On" && word != "Off") throw Error("expected On or Off, not {0}", word);
    return word == "On";
}

// A name is tried first; other words must be numbers, whose fraction is cut off, so that a shader
// can sit between the named queues.
int ReadQueue(const std::string& word) {
    if (word == "Background") return RenderQueue::kBackground;
    if (word == "Opaque") return RenderQueue::kOpaque;
    if (word == "Transparent") return RenderQueue::kTransparent;
    if (word == "Overlay") return RenderQueue::kOverlay;
    return Mathf::TruncateToInt(ReadNumber(word));
}

// The texture words are tested before the number, since ReadNumber would throw on them. Two or
// three numbers are refused rather than filled up to four.
ShaderValue ReadDefault(Words words) {
    if (words.size() == 1 && words[0] == "white") return Ref<Texture>(Texture2D::White());
    if (words.size() == 1 && words[0] == "black") return Ref<Texture>(Texture2D::Black());
    if (words.size() == 1) return ReadNumber(words[0]);
    if (words.size() != 4) throw Error("a default is one number, four numbers, white or black");
    return Vector4(ReadNumber(words[0]), ReadNumber(words[1]), ReadNumber(words[2]), ReadNumber(words[3]));
}

/// Reads a shader file line by line. What stands before the first `#pragma pass` belongs to every pass.
class ShaderParser {
public:
    void ReadFile(std::string_view text, std::string_view fileName) {
        int lineNumber = 0;
        for (const std::string& line : Split(WithoutByteOrderMark(text), '\n')) {
            try {
                // The count goes up before the line is read, so the handler below names the
                // failing line, counted from 1.
                ReadLine(line, ++lineNumber);
            } catch (const Error& error) {
                throw ContentError("{0}, line {1}: {2}", fileName, lineNumber, error.what());
            }
        }
    }

    ShaderSource Finish() {
        if (m_Source.passes.empty()) m_Source.passes.push_back(m_Shared);
        return std::move(m_Source);
    }

private:
    // Decides where code and state go: to the shared part until the first pass begins, then to the
    // newest pass.
    ShaderSource::Pass& CurrentPass() { return m_Source.passes.empty() ? m_Shared : m_Source.passes.back(); }

    void ReadLine(const std::string& line, int lineNumber) {
        // Words serve only to recognise a directive. Ordinary code is stored from `line` itself,
        // with its indentation and tabs.
        const std::vector<std::string> words = SplitNonEmpty(ReplaceAll(Trim(line), "\t", " "), ' ');
        if (words.size() >= 2 && words[0] == "#pragma") {
            ReadPragma(words[1], Words(words).subspan(2));
        } else if (words.size() == 2 && words[0] == "#include") {
            const std::string fileName = ReplaceAll(words[1], "\"", "");
            m_Source.isLit |= fileName == "lighting.glslinc";
            ReadFile(ShaderSource::BuiltInText(fileName), fileName);
        } else {
            CurrentPass().code += line + "\n";
            return;
        }
        CurrentPass().code += Format("#line {0}\n", lineNumber + 1);  // keeps the compiler's line numbers the file's
    }

    void ReadPragma(const std::string& key, Words words) {
        if (key == "pass") {
            m_Source.passes.push_back(m_Shared);
        } else if (key == "tag" && words.size() == 2) {
            m_Source.tags[words[0]] = words[1];
        } else if (key == "default" && words.size() >= 2) {
            m_Source.defaults.Set(words[0], ReadDefault(words.subspan(1)));
        } else if (key == "name" && !words.empty()) {
            if (!m_Source.name.empty()) return;  // an included shader does not rename this one
            m_Source.name = Join({words.begin(), words.end()}, " ");
        } else if (key == "queue" && words.size() == 1) {
            m_Source.renderQueue = ReadQueue(words[0]);
        } else if (words.size() != 1 || !ReadState(key, words[0], CurrentPass().state)) {
            throw Error("#pragma {0} is unknown or has the wrong number of values", key);
        }
    }

    static bool ReadState(const std::string& key, const std::string& word, RenderState& state) {
        if (key == "blend") {
            state.blend = ReadName<BlendMode>(word);
        } else if (key == "cull") {
            state.cull = ReadName<CullMode>(word);
        } else if (key == "depth_test") {
            state.depthTest = ReadName<Comparison>(word);
        } else if (key == "depth_write") {
            state.writesDepth = ReadSwitch(word);
        } else if (key == "depth_offset") {
            state.depthOffset = ReadNumber(word);
        } else if (key == "color_write") {
            state.writesColor = ReadSwitch(word);
        } else {
            return false;
        }
        return true;
    }

    ShaderSource m_Source;
    ShaderSource::Pass m_Shared;
};

}  // namespace

std::string_view ShaderSource::BuiltInText(std::string_view fileName) {
    const std::optional<std::string_view> text = BuiltinFiles::Find(Format("shaders/{0}", fileName));
    if (!text) throw Error("there is no built-in shader file {0}", fileName);
    return *text;
}

ShaderSource ShaderSource::Parse(std::string_view text, std::string_view fileName) {
    ShaderParser parser;
    parser.ReadFile(text, fileName);
    ShaderSource source = parser.Finish();
    // Checked only after the whole text, since the name may stand on any line or come from an
    // include.
    if (source.name.empty()) throw ContentError("{0}: the shader has no #pragma name", fileName);
    return source;
}

}  // namespace engine
