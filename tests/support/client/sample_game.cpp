/*
 * Finds the sample's folders and key from the parent of the program folder, so the working
 * directory does not matter.
 */
#include "support/client/sample_game.h"

#include "platform/os/files.h"
#include "platform/os/roots.h"

std::filesystem::path SampleGame::Package() {
    return engine::Roots::Program().parent_path() / "package";
}

std::filesystem::path SampleGame::Mirror() {
    return engine::Roots::Program().parent_path() / "mirror";
}

engine::SigningKey SampleGame::SigningKey() {
    const auto file = engine::Roots::Program().parent_path() / "sample-signing-key.pem";
    return engine::SigningKey::FromPem(engine::Files::ReadText(file));
}

std::string SampleGame::MirrorUrl() {
    // The closing slash lets file names be appended directly.
    return "file://" + Mirror().string() + "/";
}
