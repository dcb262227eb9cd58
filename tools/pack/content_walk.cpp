/*
 * Lists the files below a top folder of each content folder, and collects what would make that
 * listing unreliable. A `Walk` takes folders from a stack: `ListFolder` hands each entry to
 * `Enter`, which records a file or passes a folder on to be listed later, after `Follow` has
 * judged any link. Faults are stored as text and the walk goes on, so that one run can tell them
 * all. Names that differ only in case are looked for afterwards, in the listing merged from all
 * content folders. `ListLayers` throws the faults, while `FindWalkFaults` returns them for the
 * caller to combine with others.
 */
#include "pack/content_walk.h"

#include <algorithm>
#include <optional>
#include <ranges>

#include "pack/faults.h"
#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/base/utf16.h"

using namespace engine;
namespace fs = std::filesystem;

namespace pack {
namespace {

/// A folder still to list.
struct PendingFolder {
    fs::path path;                      // as reached from the content folder, through any links
    std::string relative;               // below the top folder
    std::vector<fs::path> realFolders;  // the real folders it was reached through, itself last
};

// Compares part by part, so /data/content2 is not inside /data/content, as a comparison of text
// would have it. A folder counts as inside itself, which the circle check in `Follow` needs. Both
// paths must be canonical.
bool IsInside(const fs::path& path, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

/// Bytes that are no part of a UTF-8 character are shown as \xE9, so that the message itself stays readable.
std::string Printable(std::string_view name) {
    // For the bytes a, E9, b the first round finds the break at 1, adds "a" and "\xE9" and drops
    // two bytes; the second adds "b" and ends.
    std::string shown;
    while (!name.empty()) {
        const size_t broken = FindBrokenUtf8(name).value_or(name.size());
        shown += name.substr(0, broken);
        if (broken == name.size()) break;
        // The cast to `unsigned char` comes first because a negative `char` would widen to a
        // number like FFFFFFE9.
        shown += Format("\\x{0:X2}", static_cast<unsigned>(static_cast<unsigned char>(name[broken])));
        name.remove_prefix(broken + 1);
    }
    return shown;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

/// Walks one top folder of each content folder, without recursion, as content may nest folders without end.
class Walk {
public:
    // The folders are made canonical because `Follow` compares them with canonical link targets.
    // One that cannot be resolved is left out, so no link counts as leading into it.
    explicit Walk(const ContentFolders& content) {
        for (const fs::path& folder : content) {
            std::error_code error;
            const fs::path real = fs::canonical(folder, error);
            if (!error) m_ContentFolders.push_back(real);
        }
    }

    /// The files below `top`, by their path below it.
    std::vector<std::string> ListFiles(const fs::path& top) {
        std::vector<std::string> files;
        std::vector<PendingFolder> pending;
        // The top folder goes through `Enter` like any other entry, so it may itself be a link,
        // and a content folder without it yields no files and no fault.
        Enter({top, "", {}}, pending, files);
        while (!pending.empty()) {
            const PendingFolder folder = std::move(pending.back());
            pending.pop_back();
            // Subfolders are walked in order, so that their faults are told in order.
            std::vector<PendingFolder> subfolders;
            ListFolder(folder, subfolders, files);
            // The stack is taken from the back, so the subfolders a and b are pushed as b, a, and
            // a is listed next, with all below it, before b.
            std::ranges::move(subfolders | std::views::reverse, std::back_inserter(pending));
        }
        return files;
    }

    // Leaves the store empty, so that a second call does not tell the same faults again.
    std::vector<std::string> TakeFaults() { return std::exchange(m_Faults, {}); }

private:
    void ListFolder(const PendingFolder& folder, std::vector<PendingFolder>& subfolders,
                    std::vector<std::string>& files) {
        for (const fs::path& entry : ListEntries(folder.path)) {
            const std::string name = entry.filename();
            // Hidden names are skipped before the UTF-8 check, so they cause no fault whatever
            // their bytes are.
            if (name.starts_with('.')) continue;
            if (FindBrokenUtf8(name)) {
                m_Faults.push_back(
                    Format("{0}: the name \"{1}\" in it is not UTF-8, which bundles and the client "
                           "take names in; rename it",
                           folder.path, Printable(name)));
                continue;
            }
            // Each entry gets its own copy of the real folders, as branches of the walk must not
            // see one another's.
            Enter({entry, JoinPath(folder.relative, name), folder.realFolders}, subfolders, files);
        }
    }

    /// `entry.realFolders` holds those of its folder; a folder is added to `folders` with its own.
    void Enter(PendingFolder entry, std::vector<PendingFolder>& folders, std::vector<std::string>& files) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(entry.path, error);
        // Tested before `error`, which may be set for a missing path too. A content folder need
        // not have each of the top folders, so this is no fault.
        if (status.type() == fs::file_type::not_found) return;
        if (error) {
            m_Faults.push_back(Format("cannot read {0}: {1}", entry.path, error.message()));
            return;
        }

        fs::path real;
        fs::file_type type = status.type();
        // `symlink_status` does not follow the link, so it is seen as one and judged by `Follow`;
        // from there on the type is that of its target.
        if (type == fs::file_type::symlink) {
            const std::optional<fs::path> target = Follow(entry);
            if (!target) return;
            real = *target;
            type = fs::status(real, error).type();
        } else if (type == fs::file_type::directory) {
            // This entry is no link and its folder's real path is known, so adding its name gives
            // its real path without asking the file system. Only the top folder has no parent to
            // build on.
            real = entry.realFolders.empty() ? fs::canonical(entry.path, error)
                                             : entry.realFolders.back() / entry.path.filename();
        }

        if (type == fs::file_type::regular) {
            files.push_back(entry.relative);
        } else if (type == fs::file_type::directory) {
            // The folder's own real path has to be on the list before its entries are looked at,
            // or a link straight back to it would not be noticed.
            entry.realFolders.push_back(real);
            folders.push_back(std::move(entry));
        } else {
            m_Faults.push_back(Format("{0}: it is neither a file nor a folder, so it cannot be packed", entry.path));
        }
    }

    /// Where a link leads, when it may be followed.
    std::optional<fs::path> Follow(const PendingFolder& link) {
        std::error_code error;
        // `canonical` resolves a whole chain of links, and fails when the chain is broken or runs
        // in a ring.
        const fs::path target = fs::canonical(link.path, error);
        if (error) {
            // The reason is saved first because `read_symlink` below overwrites `error`.
            const std::string reason = error.message();
            m_Faults.push_back(Format("{0}: the link to {1} leads nowhere: {2}", link.path,
                                      fs::read_symlink(link.path, error), reason));
            return std::nullopt;
        }
        const auto isInsideTarget = [&](const fs::path& folder) { return IsInside(folder, target); };
        if (std::ranges::none_of(m_ContentFolders, [&](const fs::path& folder) { return IsInside(target, folder); })) {
            m_Faults.push_back(
                Format("{0}: it links to {1}, outside the content folders, and only what lies inside "
                       "them is packed; copy it into the content instead",
                       link.path, target));
            return std::nullopt;
        }
        // Refuses a target that holds any folder on the way to the link. In bundles/a, a link to
        // bundles is refused, as bundles is on the list; a link to bundles/c is followed, and its
        // files are listed under both paths. As folders reached through links are on the list too,
        // two folders that link to each other are caught as well.
        if (std::ranges::any_of(link.realFolders, isInsideTarget)) {
            m_Faults.push_back(Format(
                "{0}: it links to {1}, a folder that holds the link itself, so it would never end", link.path, target));
            return std::nullopt;
        }
        return target;
    }

    std::vector<fs::path> ListEntries(const fs::path& folder) {
        std::vector<fs::path> entries;
        std::error_code error;
        for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
             entry.increment(error)) {
            entries.push_back(entry->path());
        }
        // What was read before the failure is still returned, so faults among those entries are
        // told along with this one.
        if (error) m_Faults.push_back(Format("cannot list {0}: {1}", folder, error.message()));
        std::ranges::sort(entries);
        return entries;
    }

    std::vector<fs::path> m_ContentFolders;
    std::vector<std::string> m_Faults;
};

/// Names of one folder whose case folding is the same, each with the file or folder of a content folder that has it.
std::vector<std::string> FindCaseTwins(const Listing& listing, std::string_view top) {
    using Names = std::map<std::string, fs::path>;
    // The key is the folder as spelled and the folded name. Art/oak.glb and art/elm.glb meet at
    // the top level as Art and art and give one fault; what lies below is keyed by different
    // folders and adds none.
    std::map<std::pair<std::string, std::string>, Names> namesByFolding;
    for (const auto& [path, layers] : listing) {
        std::string folder;
        for (const std::string& name : Split(path, '/')) {
            // A layer that has the file has each folder on its way.
            const fs::path source = layers.back() / top / JoinPath(folder, name);
            // `emplace` keeps the first source for each spelling, so a folder shared by many
            // files, or a file in several layers, stays one name.
            namesByFolding[{folder, FoldCase(name)}].emplace(name, source);
            folder = JoinPath(folder, name);
        }
    }

    std::vector<std::string> faults;
    for (const auto& [folding, names] : namesByFolding) {
        if (names.size() < 2) continue;
        std::vector<std::string> sources;
        for (const auto& [name, source] : names) sources.push_back(source);
        faults.push_back(
            Format("{0}: their names differ only in case, so a file system that ignores case would "
                   "hold one of them alone; rename one",
                   Join(sources, " and ")));
    }
    return faults;
}

Listing ListWithFaults(const ContentFolders& content, std::string_view top, std::vector<std::string>& faults) {
    Walk walk(content);
    Listing listing;
    for (const fs::path& folder : content) {
        // The content folders are added in their given order, and `ListSources` relies on it when
        // it takes the last one.
        for (const std::string& path : walk.ListFiles(folder / top)) listing[path].push_back(folder);
    }
    std::ranges::move(walk.TakeFaults(), std::back_inserter(faults));
    std::ranges::move(FindCaseTwins(listing, top), std::back_inserter(faults));
    return listing;
}

}  // namespace

Listing ListLayers(const ContentFolders& content, std::string_view top) {
    std::vector<std::string> faults;
    Listing listing = ListWithFaults(content, top, faults);
    Faults all;
    all.Add(faults);
    all.ThrowIfAny();
    return listing;
}

std::vector<std::string> FindWalkFaults(const ContentFolders& content, std::span<const char* const> tops) {
    std::vector<std::string> faults;
    // The listing is dropped; only the faults it adds matter here.
    for (const char* top : tops) ListWithFaults(content, top, faults);
    return faults;
}

}  // namespace pack
