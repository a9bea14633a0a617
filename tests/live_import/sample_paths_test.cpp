/*
 * Lays out sample files and decoys in the host's resources, opens small sets that refer to them,
 * and compares the path that each imported take plays with the expected one. ImportClips wraps
 * file references in a set, one clip for each, and Played reads the path back by the clip's index.
 * Some folders are also reached as a drive or a share, so that a set can lie at the root of a
 * volume. The working folder belongs to the whole process, so a case that changes it must put it
 * back before the next one.
 */
#include "base/unicode.h"
#include "gui/mapped_folder.h"
#include "model/project/source.h"
#include "tests/live_import/costly_sets.h"
#include "tests/live_import/live_set_test.h"
#include "tests/live_import/set_texts.h"
#include "tests/support/dll_test.h"

// The file that the project names for a clip's sample is the one that Windows opens, wherever the
// set lies and whatever the host's working folder: the measure is that folder's own file of the
// same relative name, which must never be played in its place.

namespace standin {
namespace {

namespace fs = std::filesystem;

using testing::HasSubstr;
using namespace std::string_view_literals;

/// The process's working folder, for as long as this lives.
class WorkingFolder {
public:
    // The old folder is stored before the body changes it. If the change throws, the destructor
    // does not run and there is nothing to restore.
    explicit WorkingFolder(const fs::path& folder) : previous_{fs::current_path()}
    {
        fs::current_path(folder);
    }
    // A copy would restore the old folder a second time, perhaps after another object has set its
    // own.
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    ~WorkingFolder() { fs::current_path(previous_); }

private:
    fs::path previous_;
};

/// A Live 9 or 10 set stores a path as the hex of its bytes.
std::string HexOf(std::string_view bytes)
{
    std::string hex;
    // The cast keeps bytes from 0x80 up positive where char is signed, so that 0xFF gives "FF".
    for (const char byte : bytes)
        hex += fmt::format("{:02X}", static_cast<unsigned char>(byte));
    return hex;
}

std::string HexOfUtf16(std::u16string_view text)
{
    std::string hex;
    // The low byte comes first, as in Windows's UTF-16: "C:" becomes 43003A00. The 0000 added at
    // the end is the unit that closes the text.
    for (const char16_t unit : text)
        hex += fmt::format("{:02X}{:02X}", unit & 0xFF, unit >> 8);
    return hex + "0000";
}

class SamplePaths : public DllTest {
protected:
    void SetUp() override
    {
        ReadyBrowserPanelDocking();
        StartExtension();
    }

    /// A folder of the resources that Windows also reaches as a drive of its own.
    MappedFolder Drive(std::string_view folder)
    {
        const fs::path path = host.resources.Path() / PathFromUtf8(folder);
        fs::create_directories(path);
        std::optional<MappedFolder> drive = MappedFolder::AsDrive(path);
        // Thrown rather than asserted, because GoogleTest's ASSERT macros return without a value
        // and so cannot stand in a function that returns one.
        if (!drive)
            throw std::runtime_error{"no drive letter is free"};
        return *std::move(drive);
    }

    /// Opens a set of one track with one clip for each file reference.
    void ImportClips(int version, const std::vector<std::string>& fileRefs, const std::string& set)
    {
        // The clips lie end to end, the first from beat 0 to 4 and the second from 4 to 8, so the
        // item at an index belongs to the file reference at the same index.
        std::string clips;
        for (std::size_t i = 0; i < fileRefs.size(); ++i)
            clips += AudioClipText(4.0 * static_cast<double>(i), 4.0 * static_cast<double>(i + 1),
                                   fileRefs[i]);
        const std::string track = TrackText("AudioTrack", 1, "Track", -1, SequencerText(clips, ""));
        ASSERT_TRUE(WriteWholeFile(PathFromUtf8(set), LiveSetText(version, track)));
        ASSERT_EQ(OpenProject(host, PathFromUtf8(set)), OpenResult::Opened);
        // Makes sure that a clip whose sample is not found still leaves an item, without which the
        // later indices would shift.
        ASSERT_EQ(project().Items().size(), fileRefs.size());
    }

    /// What the item's take plays, as the project names it; empty for no source.
    std::string Played(std::size_t item)
    {
        // An index past the last item throws instead of reading beyond the list.
        const Source* source = project().Items().at(item)->ActiveTake()->source.get();
        return source ? source->file : "";
    }
};

TEST_F(SamplePaths, NameTheFileThatWindowsOpensWhateverTheWorkingFolder)
{
    // The set lies at the root of a drive, as on a memory stick. The host works in a folder of that
    // drive or of another, which holds files of each relative name that the set might be read as.
    const MappedFolder stick = Drive("Stick");
    const MappedFolder disk = Drive("Disk");
    const std::string at = stick.Root();
    const std::string work = disk.Root();
    for (const std::string_view file :
         {"Stick/Audio/a.wav", "Stick/Samples/b.wav", "Stick/sub/kick.wav", "Stick/kick.wav",
          "Disk/Projects/Sounds/kick.wav", "Disk/Work/sub/kick.wav"})
        WriteResourceFile(file, "not really audio");
    // Each decoy lies where the working folder joined with a relative name leads: from Elsewhere,
    // "Audio/a.wav" is Stick/Elsewhere/Audio/a.wav. A wrong reading therefore names a file that
    // exists, and only the exact path tells the two apart.
    for (const std::string_view decoy :
         {"Stick/Elsewhere/Audio/a.wav", "Stick/Elsewhere/Samples/b.wav",
          "Stick/Elsewhere/sub/kick.wav", "Disk/Work/kick.wav", "Disk/Work/Audio/a.wav"})
        WriteResourceFile(decoy, "another file");
    const std::string onStick = at + R"(\Elsewhere)";
    const std::string onDisk = work + R"(\Work)";

    struct Case {
        int version;
        std::string fileRef;
        // Refers to one of the two strings above, which have to outlive the table.
        const std::string& workingFolder;
        std::string played;
    };
    // The first five cases look beside the set, by a relative path or by the tail of a foreign
    // one. The next three have a drive but no backslash after it, so they start from the folder
    // current on that drive: the root of the stick, but Work on the disk where the host works. A
    // path with a leading backslash and no drive takes the drive of the working folder. In the
    // last four Windows drops a trailing dot or blank and folds "..", "." and doubled slashes,
    // while the letters keep the set's case.
    const Case cases[] = {
        {12, R"(<RelativePathType Value="3"/><RelativePath Value="Audio/a.wav"/>
<Path Value="C:/Users/them/Music/Song/Audio/a.wav"/>)",
         onStick, at + R"(\Audio\a.wav)"},
        {11, R"(<RelativePathType Value="3"/><RelativePath Value="Audio/a.wav"/>)", onStick,
         at + R"(\Audio\a.wav)"},
        {10,
         R"(<RelativePathType Value="3"/><RelativePath><RelativePathElement Dir="Audio"/>
</RelativePath><Name Value="a.wav"/><Data>)" +
             HexOfUtf16(u"C:\\Users\\them\\Music\\Song\\Audio\\a.wav") + "</Data>",
         onStick, at + R"(\Audio\a.wav)"},
        {9, R"(<RelativePathType Value="1"/><RelativePath><RelativePathElement Dir="Audio"/>
</RelativePath><Name Value="a.wav"/><Data/>)",
         onStick, at + R"(\Audio\a.wav)"},
        {11, R"(<Path Value="D:\Other\Samples\b.wav"/>)", onStick, at + R"(\Samples\b.wav)"},
        {12, fmt::format(R"(<Path Value="{}sub\kick.wav"/>)", at), onDisk, at + R"(\sub\kick.wav)"},
        {12, fmt::format(R"(<Path Value="{}kick.wav"/>)", at), onDisk, at + R"(\kick.wav)"},
        {12, fmt::format(R"(<Path Value="{}sub\kick.wav"/>)", work), onDisk,
         onDisk + R"(\sub\kick.wav)"},
        {12, R"(<Path Value="\Projects\Sounds\kick.wav"/>)", onDisk,
         work + R"(\Projects\Sounds\kick.wav)"},
        {12, fmt::format(R"(<Path Value="{}\sub\kick.wav."/>)", at), onStick,
         at + R"(\sub\kick.wav)"},
        {12, fmt::format(R"(<Path Value="{}\sub\kick.wav "/>)", at), onStick,
         at + R"(\sub\kick.wav)"},
        {12, fmt::format(R"(<Path Value="{}\sub\kick.wav\."/>)", at), onStick,
         at + R"(\sub\kick.wav)"},
        {11, fmt::format(R"(<Path Value="{}/sub//../sub/./KICK.wav"/>)", at), onStick,
         at + R"(\sub\KICK.wav)"},
    };
    for (const auto& [version, fileRef, workingFolder, played] : cases) {
        SCOPED_TRACE(fileRef);
        // Set before the import and undone at the end of this pass, so that each case starts from
        // the same folder.
        const WorkingFolder working{PathFromUtf8(workingFolder)};
        ImportClips(version, {fileRef}, at + R"(\song.als)");
        EXPECT_EQ(Played(0), played);
    }
}

TEST_F(SamplePaths, KeepAServersShareAsTheRootOfASetOnIt)
{
    // Three steps up from the sample lead through Samples and Proj to Server, the folder to be
    // shared. The copy written here is the wrong file for the first clip.
    const fs::path folder = WriteResourceFile("Server/Proj/Samples/kick.wav", "stale copy")
                                .parent_path()
                                .parent_path()
                                .parent_path();
    WriteResourceFile("Server/Samples/kick.wav", "the sample");
    WriteResourceFile("Server/Proj/Samples/loop.wav", "a loop");
    const std::optional<MappedFolder> share = MappedFolder::AsShare(folder, "share");
    ASSERT_TRUE(share.has_value());
    const std::string root = share->Root();

    // The ".." in the first path cannot climb above the share, so it leads to Samples at the
    // share's root and not to the set's own Samples. The second path is foreign to Windows, and
    // its sample is found relative to the set.
    ImportClips(12,
                {fmt::format(R"(<Path Value="{}\..\Samples\kick.wav"/>)", root),
                 R"(<RelativePathType Value="3"/><RelativePath Value="Samples/loop.wav"/>
<Path Value="/Volumes/Music SSD/Song Project/Samples/loop.wav"/>)"},
                root + R"(\Proj\song.als)");
    EXPECT_EQ(Played(0), root + R"(\Samples\kick.wav)");
    EXPECT_EQ(Played(1), root + R"(\Proj\Samples\loop.wav)");
}

TEST_F(SamplePaths, FindAPathAsLongAsWindowsTakesInUtf16UnitsAndNoLonger)
{
    const std::string folder =
        Utf8FromPath(WriteResourceFile("Set/kick.wav", "not really audio").parent_path());
    // The longest path that Windows takes, in UTF-16 units.
    constexpr std::size_t kLongest = 32'767;
    for (const std::size_t units : {kLongest, kLongest + 1}) {
        SCOPED_TRACE(units);
        const std::string path = PathOfUnits(folder, "kick.wav", units);
        // Guards the test itself: with a path of another length the two passes would not lie on
        // either side of the limit.
        ASSERT_EQ(orvik::Utf16Length(path), units);
        ImportClips(12, {R"(<Path Value=")" + path + R"("/>)"}, folder + R"(\Set.als)");
        // At 32,767 units the long spelling still leads to the short path of the file; with one
        // more the take gets no source.
        EXPECT_EQ(Played(0), units <= kLongest ? folder + R"(\kick.wav)" : "");
    }
}

TEST_F(SamplePaths, LeaveOutASamplePathThatIsNoTextAndFindTheOthers)
{
    const std::string folder = Utf8FromPath(
        WriteResourceFile("Set/Samples/good.wav", "not really audio").parent_path().parent_path());
    const std::string good = folder + R"(\Samples\good.wav)";
    struct Case {
        int version;
        std::string badRef;
        std::string goodRef;
    };
    // Neither path is UTF-8: 0xFF can begin no character, and 0xC3 asks for a second byte that "("
    // is not. The sv suffix keeps the zero bytes of the dump, at which a plain literal would end.
    const Case cases[] = {
        {11, "<Path Value=\"" + folder + "\\Samples\\\xFF\xFE.wav\"/>",
         R"(<Path Value=")" + good + R"("/>)"},
        {10, "<Data>" + HexOf("\0\0Users/bob/\xC3(.wav\0"sv) + "</Data>",
         R"(<RelativePathType Value="3"/><RelativePath><RelativePathElement Dir="Samples"/>
</RelativePath><Name Value="good.wav"/><Data/>)"},
    };
    for (const auto& [version, badRef, goodRef] : cases) {
        SCOPED_TRACE(version);
        ImportClips(version, {badRef, goodRef}, folder + R"(\Set.als)");
        // The bad reference comes first, so a reader that gave up on it would lose the good one as
        // well.
        EXPECT_EQ(Played(0), "");
        EXPECT_EQ(Played(1), good);
    }
}

TEST_F(SamplePaths, GiveASamplerNoPathThatIsNoText)
{
    // The two bytes stand in an ordinary literal between raw ones, because a raw literal would
    // keep the escapes as letters.
    const std::string simpler = R"(<OriginalSimpler><Player><MultiSampleMap><SampleParts>
<MultiSamplePart><SampleRef><FileRef><Path Value="C:\Sets\)"
                                "\xFF\xFE"
                                R"(.wav"/></FileRef></SampleRef></MultiSamplePart>
</SampleParts></MultiSampleMap></Player><VolumeAndPan><Envelope/></VolumeAndPan><Globals/>
</OriginalSimpler>)";
    const fs::path set = WriteResourceFile("Set.als", LiveSetWithTrack(simpler, 11));
    ASSERT_EQ(OpenProject(host, set), OpenResult::Opened);
    Tick();

    ASSERT_EQ(project().TrackCount(), 1);
    const std::string file = Setting(EffectAt(*project().Tracks()[0], {0}), "FILE0");
    // Valid text alone is not enough: a path from which only the bad bytes were dropped would pass
    // here, but still contain "Sets" and fail below.
    EXPECT_TRUE(orvik::DecodeUtf8(file).has_value()) << file;
    EXPECT_THAT(file, testing::Not(HasSubstr("Sets"))) << file;
}

} // namespace
} // namespace standin
