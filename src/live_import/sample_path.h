#pragma once

#include <filesystem>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace orvik::live {

/// The path in the bytes that Live 9 and 10 store: UTF-16 text from Windows, or an alias record
/// from a Mac.
std::string DecodeSamplePath(std::string_view bytes);

/// Picks a Mac's "Users/.../name.wav" out of whatever surrounds it. A Windows path, or a text
/// without such a part, is returned whole. The result is a view into `path`.
std::string_view NormalizeSamplePath(std::string_view path);

/// The path from its first component of that name on.
std::optional<std::filesystem::path> PathFromAnchor(const std::filesystem::path& path,
                                                    std::string_view name);

/// With a backslash at the end; empty for a bare name.
std::string FolderOfPath(std::string_view path);

/// Whether files are there, each asked of the file system once. An import asks about the same few
/// samples again and again, in more than one spelling, and a file that is missing costs the most
/// to ask about.
class FileLookups {
public:
    /// As `FileExists`: false for a folder. Windows is not asked about a path too long for it to
    /// open, nor about one that is no text.
    bool Exists(std::string_view path);

    /// The file's path as Windows opens it from the working folder (`FullPathName`), where it is
    /// there: the path to hand on, as the text that named it may mean another file from another
    /// working folder.
    std::optional<std::string> Find(std::string_view path);

private:
    /// Asked by a view of the text, so that a lookup makes no copy of it.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const
        {
            return std::hash<std::string_view>{}(text);
        }
    };
    template <typename Value>
    using ByText = std::pmr::unordered_map<std::pmr::string, Value, TextHash, std::equal_to<>>;
    using Names = std::unordered_set<std::string, TextHash, std::equal_to<>>;

    struct Folder {
        bool isThere = false;
        /// How many of the folders in it were asked about, until its names were listed.
        int foldersAsked = 0;
        /// Its names in ASCII lower case, once a few folders in it were asked about. Nothing where
        /// it has a name that is not ASCII, whose case only Windows can tell, or too many.
        std::optional<Names> names;
    };

    /// The samples of a set lie in a few folders, most often on another machine. A folder, with
    /// its separator at the end, is looked for only where its parent is: a set can name thousands
    /// of deep folders that are not there, and each costs more to ask about the deeper it is.
    bool IsKnownFolder(std::string_view folder);

    /// Whether the folder is there, asking its parent's names where they were listed. A set can
    /// name thousands of folders side by side that are not there, and asking Windows about each
    /// costs far more than listing their parent once.
    static bool IsFolderIn(Folder& parent, std::string_view parentPath, std::string_view folder);
    static std::optional<Names> ListNames(std::string_view folder);

    /// The texts of both lookups, kept off the process's heap: under Wine that heap searches ever
    /// longer for a block among many long texts that stay, as a set of many deep paths leaves
    /// them, and Windows' heap may do the same.
    std::pmr::monotonic_buffer_resource m_texts;
    /// By the path made absolute and normal, as the system resolves it. Only paths in folders that
    /// are there.
    ByText<bool> m_known{&m_texts};
    ByText<Folder> m_folders{&m_texts};
};

/// A set names its samples as they lay on its author's machine. When the file is not there, this
/// tries the part of the path from "Samples" on beside the set. Where the file is found, the path
/// becomes the one that `FileLookups::Find` opened; false, leaving the path as it was, when it is
/// in neither place.
bool ResolveSamplePath(std::string& samplePath, std::string_view setPath, FileLookups& files);

/// A path that Live keeps relative to the set's folder ("/" between steps, ".." for a step up)
/// joined to that folder and lexically normalised. Nothing for a path that is empty, rooted or no
/// UTF-8 text. It may lead out of the folder, as Live allows: the file is only ever opened as
/// audio.
std::optional<std::string> JoinSetRelativePath(std::string_view setFolder,
                                               std::string_view relative);

/// Only the printable ASCII characters, without separators at the end.
std::string CleanPathString(std::string_view path);

/// `ResolveSamplePath` that goes by the name of the set's own folder instead of "Samples". It
/// cleans both paths first, so it finds no name that is not ASCII.
bool ResolveSamplePathByProjectFolder(std::string& samplePath, std::string_view setPath);

} // namespace orvik::live
