#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/base/bytes.h"
#include "platform/os/descriptor.h"

namespace engine {

/// A file written piece by piece beside its place, under the name of a draft, which a start after a kill deletes
/// (`Files::DeleteDrafts`). Only `Commit` puts it in the file's place, so that whoever reads the file finds the old
/// content or the whole new one; one that is never committed is deleted with it. Whatever fails throws `FileError`,
/// naming the file.
class DraftFile {
public:
    static constexpr mode_t kSharedMode = 0666;

    /// Opens a new, empty draft beside `file`. Only a draft that it makes itself is written to: whatever lies at the
    /// draft's place, above all a link that someone else has put there to turn the writes elsewhere, fails it.
    explicit DraftFile(std::filesystem::path file, mode_t mode = kSharedMode);
    DraftFile(const DraftFile&) = delete;
    DraftFile& operator=(const DraftFile&) = delete;
    ~DraftFile();

    void Append(ByteView bytes);
    /// Empties it, to be written again from its first byte.
    void Clear();
    std::int64_t Size() const { return m_Size; }
    /// The file whose place it takes.
    const std::filesystem::path& File() const { return m_File; }
    /// Where it lies until it is committed, to be read back.
    std::filesystem::path Path() const;

    enum class Durability { Synced, Unsynced };
    /// Takes the file's place, once the disk holds it unless it is `Unsynced`. Afterwards it is no draft any more.
    void Commit(Durability durability = Durability::Synced);

private:
    std::filesystem::path m_File;
    std::string m_Name;  // in the file's folder
    Descriptor m_Folder;
    Descriptor m_Output;
    std::int64_t m_Size = 0;
};

}  // namespace engine
