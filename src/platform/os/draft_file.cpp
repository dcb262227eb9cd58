/*
 * Writes a file through a temporary neighbour and renames it over the target at the end. The
 * folder is opened once, and the draft is created, renamed and deleted relative to that
 * descriptor, so all three act in the same folder even if its path changes meanwhile. An open
 * `m_Output` means not yet committed, and the destructor relies on that.
 */
#include "platform/os/draft_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>

#include "platform/base/strings.h"
#include "platform/os/draft_files.h"
#include "platform/os/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDraftPrefix = ".draft-";

std::atomic<unsigned> draftCount = 0;

std::string DraftName(unsigned number) {
    return Format("{0}{1}-{2}", kDraftPrefix, getpid(), number);
}

[[noreturn]] void Fail(std::string_view action, const fs::path& path) {
    throw FileError("cannot {0} {1}: {2}", action, path, std::error_code(errno, std::generic_category()).message());
}

}  // namespace

DraftFile::DraftFile(fs::path file, mode_t mode) : m_File(std::move(file)), m_Folder(Files::OpenFolderToWrite(m_File)) {
    const unsigned number = ++draftCount;
    m_Name = DraftName(number);
    m_Output =
        Descriptor(openat(m_Folder.Number(), m_Name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    // When creation fails the constructor throws and no destructor runs, so whatever lies at the
    // name stays.
    if (!m_Output && errno == EEXIST)
        throw FileError("cannot write {0}: something else lies at its draft {1}", m_File, Path());
    if (!m_Output) Fail("write", m_File);
}

DraftFile::~DraftFile() {
    if (m_Output) unlinkat(m_Folder.Number(), m_Name.c_str(), 0);
}

fs::path DraftFile::Path() const {
    return m_File.parent_path() / m_Name;
}

void DraftFile::Append(ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(m_Output.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("write", m_File);
        if (written <= 0) continue;
        // A write may take only part of the bytes; the next round goes on with the rest.
        bytes = bytes.subspan(written);
        m_Size += written;
    }
}

void DraftFile::Clear() {
    // Truncating leaves the write position where it was; without the seek the next bytes would
    // follow a gap of zeros.
    if (ftruncate(m_Output.Number(), 0) != 0 || lseek(m_Output.Number(), 0, SEEK_SET) != 0) Fail("write", m_File);
    m_Size = 0;
}

void DraftFile::Commit(Durability durability) {
    if (durability == Durability::Synced && fdatasync(m_Output.Number()) != 0) Fail("write", m_File);
    if (renameat(m_Folder.Number(), m_Name.c_str(), m_Folder.Number(), m_File.filename().c_str()) != 0)
        Fail("replace", m_File);
    // Closes the draft and leaves the destructor nothing to unlink.
    m_Output = Descriptor();
}

namespace Files {

fs::path NextDraftOf(const fs::path& file) {
    // Only looks at the counter, so the answer holds until the next `DraftFile` is made, on
    // whichever thread.
    return file.parent_path() / DraftName(draftCount + 1);
}

void DeleteDrafts(const fs::path& folder) {
    for (const fs::path& file : ListRecursively(folder)) {
        if (file.filename().native().starts_with(kDraftPrefix)) Delete(file);
    }
}

}  // namespace Files
}  // namespace engine
