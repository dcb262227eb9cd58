/*
 * Creates and finds shaders and builds their programs on demand. A shader enters allShaders when
 * constructed and leaves it when destructed, so Find can search that list by name before
 * LoadByName turns to the built-in files and then to Resources. GetProgram wraps the code of a
 * pass with StageCode, once for each stage, and keeps the program under its variant.
 */
#include "platform/render/materials/shader.h"

#include "platform/assets/builtin_files.h"
#include "platform/assets/resources.h"
#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/base/single.h"
#include "platform/render/gl/program.h"
#include "platform/render/meshes/mesh.h"

namespace engine {
namespace {

// Oldest first. These are no `Ref`s, which would keep unused shaders from being unloaded.
std::vector<Shader*> allShaders;

struct GlobalValues : ShaderValues {};

/// Keeps the built-in shaders that have been asked for.
struct BuiltInShaders : std::vector<Ref<Shader>> {};

/// The file's path, or empty.
std::string FindBuiltIn(std::string_view name) {
    // The name must be the file's very first line. The line feed is part of the match, so that
    // "Sky" does not find a shader named "Skybox".
    const std::string firstLine = Format("#pragma name {0}\n", name);
    for (const std::string& path : BuiltinFiles::List("shaders/")) {
        if (BuiltinFiles::Find(path)->starts_with(firstLine)) return path;
    }
    return {};
}

Ref<Shader> LoadByName(std::string_view name) {
    const std::string path = FindBuiltIn(name);
    if (path.empty()) return Resources::Load<Shader>(Format("Shaders/{0}", name));
    // The Ref in this list keeps the shader loaded, which the bare pointer in allShaders does not.
    return Single<BuiltInShaders>().emplace_back(Shader::Create(*BuiltinFiles::Find(path), path));
}

std::string StageCode(std::string_view stage, const ShaderVariant& variant, const std::string& passCode) {
    // GLSL wants #version before anything else, and the defines must precede the code that is to
    // see them.
    std::string code = Format("#version 300 es\n#define {0}\n#define SHADER_DETAIL {1}\n", stage, variant.detail);
    if (variant.isSkinned) code += Format("#define SKINNED\n#define MAX_JOINTS {0}\n", Mesh::kMaxJoints);
    if (variant.hasLightmap) code += "#define LIGHTMAP\n";
    if (variant.hasLamps) code += "#define LAMPS\n";
    if (variant.hasCutoff) code += "#define CUTOFF\n";
    code += ShaderSource::BuiltInText("prelude.glslinc");
    // Restarts the line count, so that the driver's messages give lines within the pass's own code
    // and not within the assembled text.
    code += "#line 1\n" + passCode;
    code += ShaderSource::BuiltInText("postlude.glslinc");
    return code;
}

}  // namespace

Shader::Shader(ShaderSource source) : m_Source(std::move(source)) {
    SetName(m_Source.name);
    allShaders.push_back(this);
}

Shader::~Shader() {
    std::erase(allShaders, this);
}

Ref<Shader> Shader::Create(std::string_view text, std::string_view fileName) {
    return CreateAsset<Shader>(ShaderSource::Parse(text, fileName));
}

Ref<Shader> Shader::Find(std::string_view name) {
    // Searches from the newest, so a later shader hides an earlier one of the same name. One
    // marked as destroyed is still listed until its destructor runs, hence the check.
    const auto found = std::find_if(allShaders.rbegin(), allShaders.rend(), [&](const Shader* shader) {
        return !shader->IsDestroyed() && shader->m_Source.name == name;
    });
    return found == allShaders.rend() ? LoadByName(name) : Ref<Shader>(*found);
}

bool Shader::IsBuiltIn(std::string_view name) {
    return !FindBuiltIn(name).empty();
}

ShaderValues& Shader::Globals() {
    return Single<GlobalValues>();
}

std::string_view Shader::GetTag(std::string_view tag) const {
    const auto found = m_Source.tags.find(tag);
    return found == m_Source.tags.end() ? std::string_view() : found->second;
}

const gl::Program* Shader::GetProgram(const ShaderVariant& variant) const {
    if (m_IsBroken) return nullptr;
    // A new variant gets an empty entry here, and the reference lets the assignment below fill it
    // in place.
    std::unique_ptr<gl::Program>& program = m_Programs[variant];
    if (program) return program.get();
    const std::string& code = m_Source.passes.at(variant.pass).code;
    try {
        program =
            std::make_unique<gl::Program>(StageCode("VERTEX", variant, code), StageCode("FRAGMENT", variant, code));
    } catch (const ContentError& error) {
        // One failed variant marks the whole shader: from now on each variant gives null, even one
        // built before, and the error is not logged again at every draw.
        m_IsBroken = true;
        Log::Error("shader {0}, pass {1}, {2}", m_Source.name, variant.pass, error.what());
    }
    return program.get();
}

}  // namespace engine
