/*
 * Reads the command line and either packs content folders or signs single files of a mirror again.
 * `main` gets the key first, then hands it to `Pack` or `Sign`, and turns an exception from any of
 * these into a message and a failing exit code. Progress, warnings and errors go to stderr,
 * results to stdout.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/key_file.h"
#include "pack/mirror_signing.h"
#include "pack/packer.h"
#include "platform/scene/engine.h"

namespace {

/// One line that rewrites itself on a terminal; elsewhere a line every few seconds.
class ProgressLine {
public:
    // Wipes the line, also when packing throws, so that the next message starts on an empty row.
    ~ProgressLine() {
        if (m_IsTerminal) std::cerr << kClearLine;
    }

    void Show(const pack::Progress& progress) {
        const double now = m_Clock.RealSeconds();
        // A call that comes too soon is dropped, not kept for later, so the last item shown need
        // not be the last one done.
        if (now - m_LastShown < (m_IsTerminal ? kTerminalSeconds : kLogSeconds)) return;
        m_LastShown = now;
        const auto text =
            engine::Format("{0} {1}/{2}: {3}", progress.step, progress.done, progress.total, progress.item);
        std::cerr << (m_IsTerminal ? kClearLine + text : text + "\n");
    }

private:
    // A carriage return, then the terminal sequence that erases to the end of the line, so a
    // shorter text leaves no tail of a longer one.
    static constexpr const char* kClearLine = "\r\033[K";
    static constexpr double kTerminalSeconds = 0.1;
    static constexpr double kLogSeconds = 5;

    // Asks about stderr, where the progress goes, so sending stdout to a file does not change how
    // it is shown.
    const bool m_IsTerminal = isatty(STDERR_FILENO);
    engine::SystemClock m_Clock;
    double m_LastShown = 0;
};

// The progress line ends with this function, so it is cleared before `Pack` prints the warnings
// and the summary.
pack::Summary Run(const pack::ContentFolders& content, const std::string& output, const engine::SigningKey& key) {
    const engine::Engine engine(std::make_shared<engine::VirtualClock>());
    ProgressLine line;
    return pack::Pack(
        content, output, key, [&](const pack::Progress& progress) { line.Show(progress); }, pack::Completeness::Game);
}

void TellOfNewKey(const std::filesystem::path& path) {
    std::cout << engine::Format(
        "Made the key that signs the mirror's files: {0}\n"
        "Keep it, and keep it out of the mirror: clients of this package accept only the files that it signs.\n",
        path.native());
}

int Pack(const std::vector<std::string>& folders, const pack::KeyFile& key, const std::string& keyPath) {
    // The last folder is the output: "base extra out" packs base and extra into out. `main` calls
    // this only when folders were given, and the option asks for at least two.
    const pack::ContentFolders content(folders.begin(), folders.end() - 1);
    const std::string& output = folders.back();
    const pack::Summary summary = Run(content, output, key.key);
    // Warnings do not change the exit code.
    for (const std::string& warning : summary.warnings) std::cerr << warning << "\n";
    std::cout << engine::Format("Packed {0} files into {1} bundles in {2}, signed with {3}\n", summary.files,
                                summary.bundles, output, keyPath);
    if (!summary.carriesKey) {
        std::cout << "The content has no resources/ClientConfig.client.json to carry the public key, so the "
                     "package's clients trust unsigned mirrors.\n";
    }
    return EXIT_SUCCESS;
}

int Sign(const std::vector<std::string>& files, const pack::KeyFile& key) {
    // When one file throws, the signatures written before it stay, and the files after it are not
    // reached.
    for (const std::string& file : files) {
        const std::filesystem::path signature = pack::SignMirrorFile(file, key.key);
        std::cout << engine::Format("Signed {0} into {1}\n", file, signature.native());
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> folders;
    std::vector<std::string> signedFiles;
    std::string keyPath = pack::KeyFile::DefaultPath();
    CLI::App app("Checks a content folder and packs it into an installed package and a mirror of static files.");
    CLI::Option* foldersOption =
        app.add_option("folders", folders,
                       "CONTENT... OUTPUT: \"package\" and \"mirror\" are written into the last folder")
            ->expected(2, -1);
    app.add_option("--sign", signedFiles,
                   "FILE... of a packed mirror, edited there since (a notice): packs nothing, but signs each file "
                   "again, beside it, as packing signs the configuration")
        ->excludes(foldersOption);
    app.add_option("--key", keyPath,
                   "PEM file of the Ed25519 key that signs the mirror's files; made when missing, unless to --sign")
        ->capture_default_str();
    app.footer(
        "Later content folders add to earlier ones. docs/content.md describes what they hold, docs/launch.md what is "
        "signed.");
    // The macro returns from `main` itself, both on a faulty command line and after printing the
    // help.
    CLI11_PARSE(app, argc, argv);
    // `excludes` only forbids giving both, so giving neither has to be caught here.
    if (folders.empty() && signedFiles.empty()) {
        std::cerr << "Give the content and output folders, or --sign FILE.\n" << app.help();
        return EXIT_FAILURE;
    }

    try {
        // The key is made before any packing, so a new one stays on disk even if the packing then
        // fails, and the next run finds it.
        const pack::KeyFile key =
            signedFiles.empty() ? pack::KeyFile::ReadOrMake(keyPath) : pack::KeyFile::Read(keyPath);
        if (key.isNew) TellOfNewKey(keyPath);
        return signedFiles.empty() ? Pack(folders, key, keyPath) : Sign(signedFiles, key);
    } catch (const std::exception& error) {
        std::cerr << error.what() << (signedFiles.empty() ? "\nNothing was packed.\n" : "\n");
        return EXIT_FAILURE;
    }
}
