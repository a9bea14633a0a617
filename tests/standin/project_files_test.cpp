/*
 * Opens, saves and reopens projects to see what survives the trip through text. Settings and whole
 * reference projects have to come back unchanged, and extension hooks may claim lines, add lines
 * or supply a whole project. A failed open has to leave the current project as it was. The tests
 * compare the saved text, the track count and the result of opening.
 */
#include "platform/reaper/interfaces.h"
#include "tests/support/host_test.h"
#include "tests/support/paths.h"

namespace standin {
namespace {

using testing::HasSubstr;

using ProjectFiles = HostTest;

TEST_F(ProjectFiles, SettingsTravelWithTheProject)
{
    ASSERT_EQ(OpenProject(host, SourcePath("examples/sketch.rpp")), OpenResult::Opened);
    EXPECT_EQ(reaper::GetHZoomLevel(), 90.0);
    reaper::SetProjectGrid(nullptr, 0.125);
    const std::string saved = SavedProjectText(host);
    // The API takes the grid in whole notes and the project keeps quarters: 0.125 * 4 = 0.5.
    EXPECT_THAT(saved, HasSubstr("GRID 3199 8 0.5 8 1 0 0 0"));

    MediaTrack* oldTrack = project().TrackAt(0)->Handle();
    // A different value in between, so that the 0.5 read below can only come from the saved text.
    host.config.Set("projgriddiv", 4.0);
    ASSERT_TRUE(OpenProjectText(host, saved));
    EXPECT_EQ(host.config.Get<double>("projgriddiv"), 0.5);
    // Loading builds new tracks, so a handle from before must no longer be found.
    EXPECT_EQ(Find(oldTrack), nullptr);
}

TEST_F(ProjectFiles, RealProjectsSaveTheSameTwice)
{
    const auto files = ReferenceFiles("corpus/rpp", ".rpp");
    // Without this the loop would check nothing and still pass.
    if (files.empty())
        GTEST_SKIP() << "There are no reference projects on this machine.";
    for (const auto& file : files) {
        SCOPED_TRACE(Utf8FromPath(file));
        ASSERT_EQ(OpenProject(host, file), OpenResult::Opened);
        const std::string saved = SavedProjectText(host);
        ASSERT_TRUE(OpenProjectText(host, saved, project().path));
        // Comparing inside EXPECT_TRUE keeps two whole projects out of the failure message; the
        // trace names the file.
        EXPECT_TRUE(SavedProjectText(host) == saved);
    }
}

TEST_F(ProjectFiles, HooksTakePartInLoadingAndSaving)
{
    std::string log;
    reaper::ProjectConfigRecord hooks{
        .processLine =
            [](const char* line, ProjectStateContext*, bool, reaper::ProjectConfigRecord*) {
                // Returning true claims the line. The project then doesn't keep "MINE 1" itself,
                // and only the "MINE 2" of the save hook is written.
                return std::string_view{line}.starts_with("MINE");
            },
        .save = [](ProjectStateContext* context, bool,
                   reaper::ProjectConfigRecord*) { context->AddLine("MINE %d", 2); },
        .beginLoad =
            [](bool isUndo, reaper::ProjectConfigRecord* self) {
                EXPECT_EQ(reaper::GetCurrentProjectInLoadSave(),
                          reaper::EnumProjects(-1, nullptr, 0));
                *static_cast<std::string*>(self->user) += isUndo ? "undo " : "load ";
            },
        .user = &log,
    };
    reaper::plugin_register("projectconfig", &hooks);

    ASSERT_TRUE(OpenProjectText(host, "<REAPER_PROJECT 0.1\nMINE 1\n>\n"));
    // Snapshots have to be on before the point is added, as the undo step goes back by loading
    // one, which calls beginLoad with isUndo set.
    project().undo.KeepSnapshots();
    project().undo.AddPoint("Edit");
    EXPECT_TRUE(UndoLastStep(host));

    EXPECT_EQ(log, "load undo ");
    EXPECT_EQ(reaper::GetCurrentProjectInLoadSave(), nullptr);
    EXPECT_THAT(SavedProjectText(host),
                testing::AllOf(HasSubstr("MINE 2"), testing::Not(HasSubstr("MINE 1"))));
}

TEST_F(ProjectFiles, AnImporterReplacesTheProjectUnlessItFailsFirst)
{
    reaper::ProjectImportRecord importer{
        .wantsFile = [](const char* path) { return std::string_view{path}.ends_with(".set"); },
        .load =
            [](const char* path, ProjectStateContext* context) {
                // Fails before it has added a line, so the two tracks of the open project must
                // survive.
                if (std::string_view{path} == "bad.set")
                    return -1;
                context->AddLine("<REAPER_PROJECT 0.1");
                context->AddLine(">");
                // Goes through the API into the project being loaded; the final count of 1 shows
                // that the two older tracks are gone.
                reaper::InsertTrackAtIndex(0, false);
                return 0;
            },
    };
    reaper::plugin_register("projectimport", &importer);
    AddTrack(project());
    AddTrack(project());

    EXPECT_EQ(OpenProject(host, "bad.set"), OpenResult::Refused);
    EXPECT_EQ(OpenProject(host, "missing.rpp"), OpenResult::Unreadable);
    // Readable and well formed, but its outermost block is not a project.
    EXPECT_EQ(OpenProject(host, WriteResourceFile("song.rpp", "<TRACK\n>\n")),
              OpenResult::NotAProject);
    EXPECT_EQ(project().TrackCount(), 2);
    EXPECT_EQ(OpenProject(host, "good.set"), OpenResult::Opened);
    EXPECT_EQ(project().TrackCount(), 1);
}

} // namespace
} // namespace standin
