#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "pack/packer.h"
#include "platform/scene/engine.h"

namespace {

/// One line that rewrites itself on a terminal; elsewhere a line every few seconds.
class ProgressLine {
public:
    ~ProgressLine() {
        if (m_IsTerminal) std::cerr << kClearLine;
    }

    void Show(const pack::Progress& progress) {
        const double now = m_Clock.RealSeconds();
        if (now - m_LastShown < (m_IsTerminal ? kTerminalSeconds : kLogSeconds)) return;
        m_LastShown = now;
        const auto text =
            engine::Format("{0} {1}/{2}: {3}", progress.step, progress.done, progress.total, progress.item);
        std::cerr << (m_IsTerminal ? kClearLine + text : text + "\n");
    }

private:
    static constexpr const char* kClearLine = "\r\033[K";
    static constexpr double kTerminalSeconds = 0.1;
    static constexpr double kLogSeconds = 5;

    const bool m_IsTerminal = isatty(STDERR_FILENO);
    engine::SystemClock m_Clock;
    double m_LastShown = 0;
};

pack::Summary Run(const pack::ContentFolders& content, const std::string& output) {
    const engine::Engine engine(std::make_shared<engine::VirtualClock>());
    ProgressLine line;
    return pack::Pack(content, output, [&](const pack::Progress& progress) { line.Show(progress); });
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> folders;
    CLI::App app("Checks a content folder and packs it into an installed package and a mirror of static files.");
    app.add_option("folders", folders, "CONTENT... OUTPUT: \"package\" and \"mirror\" are written into the last folder")
        ->required()
        ->expected(2, -1);
    app.footer("Later content folders add to earlier ones. docs/content.md describes what they hold.");
    CLI11_PARSE(app, argc, argv);
    const pack::ContentFolders content(folders.begin(), folders.end() - 1);
    const std::string& output = folders.back();

    try {
        const pack::Summary summary = Run(content, output);
        std::cout << engine::Format("Packed {0} files into {1} bundles in {2}\n", summary.files, summary.bundles,
                                    output);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\nNothing was packed.\n";
        return EXIT_FAILURE;
    }
}
