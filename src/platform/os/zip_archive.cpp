/*
 * Reads and writes zip archives through libzip and turns its failures into ZipError. A reader
 * opens a file, or a buffer that it keeps, compares the stated entry sizes with a shared limit,
 * and then reads entries whole, by index or by a name that it first looks up. WriteZip registers
 * the entries with an archive in memory; closing that archive does the compressing, and the
 * finished bytes are then copied out.
 */
#include "platform/os/zip_archive.h"

#include <zip.h>

#include <algorithm>

#include "platform/base/scope_exit.h"
#include "platform/base/single.h"

namespace engine {
namespace {

// A stated length is not believed beyond this: the buffer then grows with what really arrives.
constexpr size_t kLargestReadStep = 1 << 20;
constexpr int kFirstZipYear = 1980;
constexpr size_t kEndRecordSize = 22;

// Shared by all readers but consulted only while one opens, so a change leaves archives that are
// already open alone.
std::uint64_t largestEntry = ZipReader::kDefaultLargestEntry;
const ClassState kZipState(largestEntry);

/// libzip's error record, released when it goes.
struct Failure : zip_error_t {
    explicit Failure(int code = ZIP_ER_OK) { zip_error_init_with_code(this, code); }
    ~Failure() { zip_error_fini(this); }
    std::string Text() { return zip_error_strerror(this); }
};

// On success the archive takes the source over. On failure the source is still the caller's, so it
// is freed here before the throw.
zip_t* OpenSource(zip_source_t* source, int flags) {
    Failure failure;
    zip_t* archive = zip_open_from_source(source, flags, &failure);
    if (archive) return archive;
    zip_source_free(source);
    throw ZipError("cannot open the archive: {0}", failure.Text());
}

// Packs the date into the two MS-DOS fields of a zip entry. 13:45:30 gives 28079 and 15 March 2024
// gives 22639; seconds are kept in steps of two. A missing date, or one before 1980, where the
// format's years begin, becomes 1 January 1980.
void SetDate(zip_t* archive, zip_uint64_t index, const std::optional<DateTime>& date) {
    const bool isDated = date && date->year >= kFirstZipYear;
    const DateTime stamp = isDated ? *date : DateTime{.year = kFirstZipYear, .month = 1, .day = 1};
    const int time = stamp.hour << 11 | stamp.minute << 5 | stamp.second / 2;
    const int day = (stamp.year - kFirstZipYear) << 9 | stamp.month << 5 | stamp.day;
    zip_file_set_dostime(archive, index, time, day, 0);
}

// The source points at the entry's content without copying it, so the entry must live until
// zip_close. A name that the archive already has makes zip_file_add fail, and so throws.
void AddEntry(zip_t* archive, const ZipEntry& entry, int level) {
    zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        throw ZipError("cannot add {0} to the archive: {1}", entry.name, zip_strerror(archive));
    }
    // A level of 0 or below stores the content as it is, and one above 9 counts as 9.
    zip_set_file_compression(archive, index, level > 0 ? ZIP_CM_DEFLATE : ZIP_CM_STORE, std::clamp(level, 0, 9));
    SetDate(archive, index, entry.date);
}

Bytes ReadSource(zip_source_t* source) {
    zip_stat_t status;
    if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) throw ZipError("the archive is lost");
    Bytes bytes(status.size);
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

Bytes EmptyArchive() {
    Bytes endRecord = {'P', 'K', 5, 6};
    // After the four signature bytes come only counts, sizes and offsets, which are all zero in an
    // archive of nothing.
    endRecord.resize(kEndRecordSize);
    return endRecord;
}

}  // namespace

void ZipReader::Discard::operator()(zip* archive) const {
    zip_discard(archive);
}

ZipReader::ZipReader(const std::filesystem::path& file) {
    int code = ZIP_ER_OK;
    m_Archive.reset(zip_open(file.c_str(), ZIP_RDONLY, &code));
    if (!m_Archive) throw ZipError("cannot open the archive {0}: {1}", file, Failure(code).Text());
    CheckEntrySizes();
}

ZipReader::ZipReader(Bytes archive) : m_Memory(std::move(archive)) {
    if (m_Memory.empty()) throw ZipError("cannot open the archive: it has no bytes");
    // libzip reads straight from m_Memory. That member is declared before m_Archive and so is
    // destroyed after it, which keeps the buffer alive as long as the archive.
    m_Archive.reset(OpenSource(zip_source_buffer_create(m_Memory.data(), m_Memory.size(), 0, nullptr), ZIP_RDONLY));
    CheckEntrySizes();
}

void ZipReader::SetLargestEntry(std::uint64_t bytes) {
    largestEntry = bytes;
}

std::uint64_t ZipReader::LargestEntry() {
    return largestEntry;
}

// Reading never goes past an entry's stated length, so the bound holds whatever the compressed data would give.
void ZipReader::CheckEntrySizes() const {
    for (size_t index = 0; index < EntryCount(); ++index) {
        zip_stat_t status;
        if (zip_stat_index(m_Archive.get(), index, 0, &status) != 0 || !(status.valid & ZIP_STAT_SIZE)) continue;
        if (status.size > largestEntry) {
            throw ZipError("{0} inflates to {1} bytes, more than the {2} that an entry may", EntryName(index),
                           status.size, largestEntry);
        }
    }
}

size_t ZipReader::EntryCount() const {
    return zip_get_num_entries(m_Archive.get(), 0);
}

std::string ZipReader::EntryName(size_t index) const {
    const char* name = zip_get_name(m_Archive.get(), index, 0);
    if (!name) throw ZipError("the archive has no entry {0}", index);
    return name;
}

std::optional<size_t> ZipReader::Find(const std::string& name) const {
    const zip_int64_t index = zip_name_locate(m_Archive.get(), name.c_str(), 0);
    return index < 0 ? std::nullopt : std::optional<size_t>(index);
}

Bytes ZipReader::Read(size_t index) const {
    zip_stat_t status;
    zip_file_t* file = nullptr;
    if (zip_stat_index(m_Archive.get(), index, 0, &status) == 0) file = zip_fopen_index(m_Archive.get(), index, 0);
    // For an index out of range EntryName itself throws, with its own message.
    if (!file) throw ZipError("cannot read {0}: {1}", EntryName(index), zip_strerror(m_Archive.get()));
    const ScopeExit closeFile([file] { zip_fclose(file); });

    // libzip tests the checksum only once a read runs into the entry's end, hence the extra byte.
    Bytes content;
    // Starts above 0 so that even an empty entry is read once, up to its end.
    zip_int64_t count = 1;
    while (count > 0 && content.size() <= status.size) {
        const size_t size = content.size();
        // An entry of 5 bytes is asked for 6 and gives 5; the next round asks for 1 and gets 0,
        // which ends the loop at the checked end. The loop condition keeps the subtraction from
        // going below zero.
        const size_t step = std::min<zip_uint64_t>(status.size - size, kLargestReadStep) + 1;
        content.resize(size + step);
        count = zip_fread(file, content.data() + size, step);
        if (count < 0) throw ZipError("cannot read {0}: {1}", EntryName(index), zip_file_strerror(file));
        content.resize(size + count);
    }
    if (content.size() != status.size) throw ZipError("cannot read {0}: its length is wrong", EntryName(index));
    return content;
}

Bytes ZipReader::Read(const std::string& name) const {
    const auto index = Find(name);
    if (!index) throw ZipError("the archive has no entry {0}", name);
    return Read(*index);
}

Bytes WriteZip(const std::vector<ZipEntry>& entries, int level) {
    if (entries.empty()) return EmptyArchive();  // libzip would write nothing at all

    zip_source_t* output = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    zip_t* archive = OpenSource(output, ZIP_TRUNCATE);
    // A second reference, since zip_close releases the one that the archive holds and the output
    // must still be readable afterwards. Taken only now because OpenSource frees the source when
    // it fails.
    zip_source_keep(output);
    const ScopeExit release([&] {
        if (archive) zip_discard(archive);
        zip_source_free(output);
    });

    for (const ZipEntry& entry : entries) AddEntry(archive, entry, level);
    // The entries' contents are read and compressed here. A failed close leaves the archive open
    // for the scope exit to discard; a successful one frees it, hence the null below.
    if (zip_close(archive) != 0) throw ZipError("cannot write the archive: {0}", zip_strerror(archive));
    archive = nullptr;
    return ReadSource(output);
}

}  // namespace engine
