/*
 * Starts the built standin.exe as a child process and judges it from outside, by its exit status,
 * its printed text and the files it leaves behind. The tests pass a line of arguments to one
 * fixture method, which waits for the process to end and keeps what it printed in the fixture.
 * Each run replaces that text, so it has to be checked before the next run. Relative names in the
 * arguments resolve against the fixture's temporary folder, the child's working directory.
 */
#include "gui/mapped_folder.h"
#include "gui/wide.h"
#include "model/files.h"
#include "tests/support/paths.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

using testing::HasSubstr;

class CommandLine : public testing::Test {
protected:
    /// Runs the stand-in in `folder`, and returns its exit status. Both its streams go to `output`.
    int RunProgram(std::string_view arguments)
    {
        const std::filesystem::path log = folder.Path() / "output.txt";
        // The child writes through this very handle, so it has to be inheritable. CREATE_ALWAYS
        // below empties the log, which keeps the text of an earlier run out of this one.
        SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
        HANDLE file = CreateFileW(log.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  &inherited, CREATE_ALWAYS, 0, nullptr);
        STARTUPINFOW start{.cb = sizeof start,
                           .dwFlags = STARTF_USESTDHANDLES,
                           .hStdOutput = file,
                           .hStdError = file};
        PROCESS_INFORMATION process{};
        // The first word fills the place of the program name. The string is not const because
        // CreateProcessW may write into its command line buffer.
        std::wstring line = L"standin " + ToWide(arguments);
        EXPECT_TRUE(CreateProcessW((DllPath().parent_path() / "standin.exe").c_str(), line.data(),
                                   nullptr, nullptr, TRUE, 0, nullptr, folder.Path().c_str(),
                                   &start, &process));

        DWORD status = STILL_ACTIVE;
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
        for (HANDLE handle : {process.hThread, process.hProcess, file})
            CloseHandle(handle);
        output = ReadWholeFile(log).value_or("");
        return static_cast<int>(status);
    }

    [[nodiscard]] std::string FileText(std::string_view name) const
    {
        return ReadWholeFile(folder.Path() / PathFromUtf8(name)).value_or("");
    }

    TemporaryFolder folder;
    std::string output;
};

TEST_F(CommandLine, OpensRunsSavesAndPictures)
{
    WriteWholeFile(folder.Path() / PathFromUtf8("sång.rpp"),
                   "<REAPER_PROJECT 0.1\nCURSOR 5\n<TRACK\nNAME Röst\n>\n>\n");
    ASSERT_EQ(RunProgram("sång.rpp --action 40042 --ticks 5 --save ut.rpp --screenshot å.png"), 0)
        << output;
    EXPECT_THAT(output, HasSubstr("Röst: 0 items"));
    // The project was written with its cursor at 5, so a 0 here shows that the action ran, and ran
    // before the save.
    EXPECT_THAT(FileText("ut.rpp"), HasSubstr("CURSOR 0"));
    EXPECT_THAT(FileText("å.png"), testing::StartsWith("\x89PNG"));
}

TEST_F(CommandLine, OpensTheExampleAndListsActions)
{
    ASSERT_EQ(RunProgram("--list-actions"), 0) << output;
    EXPECT_THAT(output, HasSubstr("EXAMPLE_ACTION_02\tMain\t"));
}

TEST_F(CommandLine, ABrokenRuleGivesStatusTwo)
{
    // CreateProcessW is given no environment block, so the child inherits these variables, which
    // must be set before the run.
    SetEnvironmentVariableW(L"CARELESS_LEAVES", L"hook");
    SetEnvironmentVariableW(L"ORVIK_DLL",
                            (DllPath().parent_path() / "careless_extension.dll").c_str());
    EXPECT_EQ(RunProgram(""), 2);
    // Later runs from this process would inherit the careless extension too. The status check
    // above is an EXPECT, so this line is reached even when it fails.
    SetEnvironmentVariableW(L"ORVIK_DLL", DllPath().c_str());
    EXPECT_THAT(output, HasSubstr("Broken rule: a Windows hook"));
}

TEST_F(CommandLine, OpensASetOnAServersShare)
{
    const std::filesystem::path project = folder.Path() / "Server" / "Proj";
    std::filesystem::create_directories(project);
    std::filesystem::copy_file(SourcePath("examples/first_set.als"), project / "song.als");
    const std::optional<MappedFolder> share = MappedFolder::AsShare(project.parent_path(), "share");
    ASSERT_TRUE(share.has_value());

    ASSERT_EQ(RunProgram(share->Root() + R"(\Proj\song.als)"), 0) << output;
    EXPECT_THAT(output, HasSubstr("Project: 5 tracks"));
}

TEST_F(CommandLine, SaysWhatWentWrong)
{
    WriteWholeFile(folder.Path() / "notes.txt", "no project");
    // Bad input ends with status 1, apart from the 2 of a broken rule.
    const std::pair<const char*, const char*> cases[] = {
        {"missing.rpp", "cannot read missing.rpp"},
        {"notes.txt", "notes.txt is neither a project"},
        {"--action NO_SUCH", "there is no action NO_SUCH"},
        {"--ticks many", "--ticks needs a count"},
        {"--save no/such/folder.rpp", "cannot write"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_EQ(RunProgram(arguments), 1) << arguments;
        EXPECT_THAT(output, HasSubstr(message));
    }
}

} // namespace
} // namespace standin
