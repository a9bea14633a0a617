/*
 * Exercises the library's functions through their script wrappers: arithmetic, arrays of doubles,
 * envelope hashes and windows with controls. The fixture exports and registers the whole library
 * for each test and withdraws it afterwards. Arrays and windows travel through scripts as plain
 * pointers, so much of what is checked is how a call answers a pointer that is stale, foreign or
 * of the wrong size. Errors are collected in host.scriptErrors, while the call itself returns a
 * default value.
 */
#include "script/script_library.h"

#include "base/until_unload.h"
#include "model/script_caller.h"
#include "tests/support/audio_files.h"
#include "tests/support/window_test.h"

#include <cmath>
#include <numbers>

namespace orvik {
namespace {

using namespace standin;
using testing::ElementsAre;

/// Offers the library to the host for the test, as nothing in the extension does.
struct ScriptLibraryTest : WindowTest {
    ScriptLibraryTest()
    {
        // Records and names are parallel lists, paired by their index.
        for (std::size_t i = 0; i < ScriptLibraryRecords().size(); ++i)
            ExportScriptFunction(ScriptLibraryRecords()[i], ScriptLibraryNames()[i]);
        EXPECT_TRUE(RegisterExportedFunctions(&plugin));
    }
    // Runs before the base class is destroyed, so the host is still there when the registrations
    // are taken back.
    ~ScriptLibraryTest() override { DropInstalledObjects(); }

    const reaper::PluginRecord plugin;
};

TEST_F(ScriptLibraryTest, HasThirtyTwoFunctionsThatNothingRegisters)
{
    EXPECT_EQ(ScriptLibraryRecords().size(), 32u);
    // The length 7 keeps the terminating zero in the comparison; without it the string would end
    // after "double".
    EXPECT_EQ(ScriptLibraryRecords()[2].definition.substr(0, 7), std::string("double\0", 7));
}

TEST_F(ScriptLibraryTest, TheAddersReadAndDeliverTheirTypes)
{
    // The sum wraps round to the smallest int. It is written as a subtraction because 2147483648
    // does not fit an int literal.
    EXPECT_EQ(CallScript<int>("Orvik_AddIntegers", 2147483647, 1), -2147483647 - 1);
    EXPECT_EQ(CallScript<int>("Orvik_AddDoublesToInt", 2.9, -1.9), 1);
    // A double far beyond the range, added to NaN, still gives a definite answer: the largest int.
    EXPECT_EQ(CallScript<int>("Orvik_AddDoublesToInt", 1e300, std::nan("")), 2147483647);
    // 4e9 is more than an int can hold, so the sum has to be formed in double.
    EXPECT_EQ(CallScript<double>("Orvik_AddIntegersToDouble", 2000000000, 2000000000), 4e9);
    EXPECT_EQ(CallScript<double>("Orvik_AddDoubles", 0.25, 0.5), 0.75);
    CallScript("Orvik_DoNothing");
}

TEST_F(ScriptLibraryTest, ASineMultipliedOnSeveralThreadsIsWrittenAsAMonoFile)
{
    constexpr int kLength = 100000;
    void* sine = CallScript<void*>("Orvik_CreateArray", kLength);
    void* gain = CallScript<void*>("Orvik_CreateArray", kLength);
    void* single = CallScript<void*>("Orvik_CreateArray", kLength);
    void* parallel = CallScript<void*>("Orvik_CreateArray", kLength);
    // 30000 Hz becomes 4000 Hz, which advances the phase by pi for each sample, so sample 1 is
    // close to zero. Unlimited, the phase there would be 7.5 pi and the sine -1.
    CallScript("Orvik_GenerateSine", sine, 8000.0, 30000.0); // Held to half the rate.
    EXPECT_NEAR(CallScript<double>("Orvik_GetArrayElement", sine, 1), 0.0, 1e-9);
    CallScript("Orvik_GenerateSine", sine, 8000.0, 1000.0);
    // The gain climbs evenly from 0 to just below 1, so a product stored at the wrong index would
    // show.
    for (int i = 0; i < kLength; ++i)
        CallScript("Orvik_SetArrayElement", gain, i, i / double{kLength});
    CallScript("Orvik_MultiplyArrays", sine, gain, single);
    CallScript("Orvik_MultiplyArraysMT", sine, gain, parallel);
    for (const int i : {0, 1, 2, 4097, 55555, kLength - 1}) {
        // Exact equality is intended: dividing the work among threads must not change a single
        // product.
        EXPECT_EQ(CallScript<double>("Orvik_GetArrayElement", parallel, i),
                  CallScript<double>("Orvik_GetArrayElement", single, i));
    }
    // At 1000 Hz and a rate of 8000, sample 2 lies a quarter turn in, where the sine is 1. Its
    // gain is 2 / 100000, that is 2e-5.
    EXPECT_NEAR(CallScript<double>("Orvik_GetArrayElement", single, 2),
                std::sin(std::numbers::pi / 2) * 2e-5, 1e-12);
    // One past the end reads as zero and is not reported, as the empty error list at the end
    // confirms.
    EXPECT_EQ(CallScript<double>("Orvik_GetArrayElement", single, kLength), 0.0);

    const std::string file = Utf8FromPath(host.resources.Path() / "sinus.wav");
    // The rate is above the limit, so the file is written with 1000000.
    CallScript("Orvik_WriteArrayToFile", parallel, file.c_str(), 2000000.5);
    const auto written = ReadWavFile(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->channels, 1);
    EXPECT_EQ(written->sampleRate, 1000000);
    ASSERT_EQ(written->Frames(), std::size_t{kLength});
    EXPECT_FLOAT_EQ(static_cast<float>(written->samples[55555]),
                    static_cast<float>(CallScript<double>("Orvik_GetArrayElement", single, 55555)));
    EXPECT_TRUE(host.scriptErrors.empty());
}

TEST_F(ScriptLibraryTest, ReportsBadArraysAndLeavesThemAsTheyWere)
{
    void* three = CallScript<void*>("Orvik_CreateArray", 3);
    void* four = CallScript<void*>("Orvik_CreateArray", 4);
    void* empty = CallScript<void*>("Orvik_CreateArray", 0);
    CallScript("Orvik_SetArrayElement", four, 0, 5.0);
    // The sources have three elements and the target four. Both versions refuse the call before
    // writing, which the 5.0 set above makes visible.
    CallScript("Orvik_MultiplyArrays", three, three, four);
    CallScript("Orvik_MultiplyArraysMT", three, three, four);
    // Empty arrays have matching lengths, so this is no error and adds nothing to the list below.
    CallScript("Orvik_MultiplyArrays", empty, empty, empty);
    EXPECT_EQ(CallScript<double>("Orvik_GetArrayElement", four, 0), 5.0);
    EXPECT_EQ(CallScript<void*>("Orvik_CreateArray", -1), nullptr);
    CallScript("Orvik_DestroyArray", three);
    // The second call gets a pointer that is no longer registered; it is reported and not freed
    // again.
    CallScript("Orvik_DestroyArray", three);
    CallScript("Orvik_GenerateSine", three, 1.0, 1.0);
    CallScript("Orvik_WriteArrayToFile", four,
               Utf8FromPath(host.resources.Path() / "missing" / "folder.wav").c_str(), 1.0);
    const std::string unrated = Utf8FromPath(host.resources.Path() / "unrated.wav");
    // A rate that is not a number is written as 1, the low end of the range, and without a report.
    CallScript("Orvik_WriteArrayToFile", four, unrated.c_str(), std::nan(""));
    ASSERT_TRUE(ReadWavFile(unrated));
    EXPECT_EQ(ReadWavFile(unrated)->sampleRate, 1);
    // The list is compared whole and in order, so it also proves that the calls not named here
    // stayed silent.
    EXPECT_THAT(host.scriptErrors,
                ElementsAre("Orvik_MultiplyArrays : incompatible array lengths",
                            "Orvik_MultiplyArraysMT : incompatible array lengths",
                            "Orvik_CreateArray : failed to create array (the size is negative)",
                            "Script tried passing invalid Orvik_Array for destruction",
                            "Orvik_GenerateSine : passed in invalid Orvik_Array",
                            "Orvik_WriteArrayToFile : could not create output file"));
}

TEST_F(ScriptLibraryTest, EqualPointsHashAlikeWhateverTheirSelection)
{
    Track& track = AddTrack(project());
    // The two envelopes differ in kind but hold the same point, so the hash has to come from the
    // points alone.
    Envelope& first = AddEnvelope(track, "<VOLENV2", {{.time = 1, .value = 0.5}});
    Envelope& second = AddEnvelope(track, "<PANENV2", {{.time = 1, .value = 0.5}});
    second.points[0].selected = true;
    const int hash = CallScript<int>("Orvik_CalculateEnvelopeHash", first.Handle());
    EXPECT_NE(hash, 0);
    EXPECT_EQ(CallScript<int>("Orvik_CalculateEnvelopeHash", second.Handle()), hash);
    second.points[0].value = 0.25;
    EXPECT_NE(CallScript<int>("Orvik_CalculateEnvelopeHash", second.Handle()), hash);
    // Zero is the hash of an envelope without points, which is why the hash above must differ from
    // it.
    second.points.clear();
    EXPECT_EQ(CallScript<int>("Orvik_CalculateEnvelopeHash", second.Handle()), 0);
}

TEST_F(ScriptLibraryTest, AScriptWindowReportsWhatTheUserChanged)
{
    void* window = CallScript<void*>("Orvik_CreateWindow", "Script");
    CallScript("Orvik_AddControl", window, "Button", "ok");
    // The kind of a control is case-sensitive: "slider" is refused and reported, so the next line
    // makes the first control called Volume.
    CallScript("Orvik_AddControl", window, "slider", "Volume");
    CallScript("Orvik_AddControl", window, "Slider", "Volume");
    CallScript("Orvik_AddControl", window, "Slider", "MyVolume");
    // Here the name is matched without regard to case. It must also fit as a whole, or MyVolume
    // would answer to it too.
    CallScript("Orvik_SetControlBounds", window, "volume", 5.0, 40.9, 201.0, 20.0);
    EXPECT_THAT(host.scriptErrors, ElementsAre("Could not create control slider"));
    EXPECT_EQ(CallScript<int>("Orvik_GetWindowGeometry", window, 0), 0);
    EXPECT_GT(CallScript<int>("Orvik_GetWindowGeometry", window, 2), 700);
    EXPECT_EQ(CallScript<int>("Orvik_GetWindowGeometry", window, 4), 0);

    const HWND handle = WindowTitled("Script");
    Click(ToScreen(handle, {30, 17}));
    EXPECT_TRUE(CallScript<bool>("Orvik_IsControlDirty", window, "ok"));
    // Unlike the lookup for bounds, the question whether a control is dirty wants the exact name.
    EXPECT_FALSE(CallScript<bool>("Orvik_IsControlDirty", window, "OK"));
    // Empties the record of changes, so that what is dirty later can come only from the second
    // click.
    CallScript("Orvik_ClearDirtyControls", window);
    EXPECT_FALSE(CallScript<bool>("Orvik_IsControlDirty", window, "ok"));

    // The slider begins at x 5 and is 201 pixels wide, which leaves 200 steps. A click 150 pixels
    // in sets it to 150 / 200, or 0.75.
    Click(ToScreen(handle, {5 + 150, 50}));
    EXPECT_TRUE(CallScript<bool>("Orvik_IsControlDirty", window, "Volume"));
    EXPECT_FALSE(CallScript<bool>("Orvik_IsControlDirty", window, "MyVolume"));
    // The name is a regular expression, and "vol.*" finds Volume whatever its case.
    EXPECT_NEAR(CallScript<double>("Orvik_GetControlFloat", window, "vol.*", 0), 0.75, 0.01);
    // An unclosed bracket is no valid expression; the answer is zero and the script goes on.
    EXPECT_EQ(CallScript<double>("Orvik_GetControlFloat", window, "(", 0), 0.0);
    SaveScreenshot("script_window", handle);

    EXPECT_TRUE(CallScript<bool>("Orvik_GetWindowDirty", window, 0)); // Sized when made.
    CallScript("Orvik_SetWindowDirty", window, 0, false);
    // Resizing from outside must raise the flag again after the script has lowered it.
    SetWindowPos(handle, nullptr, 0, 0, 500, 400, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_TRUE(CallScript<bool>("Orvik_GetWindowDirty", window, 0));
    CallScript("Orvik_SetWindowDirty", window, 0, false);
    EXPECT_FALSE(CallScript<bool>("Orvik_GetWindowDirty", window, 0));
    CallScript("Orvik_SetWindowDirty", window, 0, true);
    EXPECT_TRUE(CallScript<bool>("Orvik_GetWindowDirty", window, 0));
    // The wrapper is called directly with raw slots. The null slot is read as index 0, and the 2
    // in the last one does not count as true: it clears the flag raised just before.
    void* slots[] = {window, nullptr, reinterpret_cast<void*>(std::intptr_t{2})};
    reinterpret_cast<ScriptWrapper>(host.registrations.Find("APIvararg_Orvik_SetWindowDirty"))(
        slots, 3);
    EXPECT_FALSE(CallScript<bool>("Orvik_GetWindowDirty", window, 0));
    CallScript("Orvik_SetWindowTitle", window, "Renamed");
    EXPECT_EQ(WindowTitled("Renamed"), handle);
    EXPECT_FALSE(CallScript<bool>("Orvik_GetWindowDirty", window, 1));
    // Closing marks the window as closed but keeps the script's object, which can be asked until
    // it is destroyed.
    SendMessageW(handle, WM_CLOSE, 0, 0);
    EXPECT_TRUE(CallScript<bool>("Orvik_IsWindowClosed", window));

    CallScript("Orvik_DestroyWindow", window);
    EXPECT_EQ(WindowTitled("Renamed"), nullptr);
    // From here on the pointer is stale, and &host never was a window. These calls answer false or
    // 0 and do not follow the pointer.
    CallScript("Orvik_DestroyWindow", window);
    EXPECT_FALSE(CallScript<bool>("Orvik_IsControlDirty", window, "ok"));
    EXPECT_EQ(CallScript<int>("Orvik_GetWindowGeometry", &host, 2), 0);
    EXPECT_EQ(host.scriptErrors.back(), "Passed in Orvik_Window has already been destroyed");
}

TEST_F(ScriptLibraryTest, AScriptEnvelopeTakesCommandsByName)
{
    void* window = CallScript<void*>("Orvik_CreateWindow", "Curves");
    CallScript("Orvik_AddControl", window, "BreakpointEnvelope", "curve");
    CallScript("Orvik_AddControl", window, "ZoomScrollBar", "zoom");
    CallScript("Orvik_SetControlBounds", window, "curve", 0.0, 0.0, 200.0, 200.0);
    // A left edge that is not a number is taken as 0, so the scroll bar spans x 0 to 200 and y 210
    // to 230.
    CallScript("Orvik_SetControlBounds", window, "zoom", std::nan(""), 210.0, 200.0, 20.0);
    const HWND curves = WindowTitled("Curves");
    // ChildWindowFromPoint returns the parent itself where no child lies, so a different handle
    // means the scroll bar is there.
    EXPECT_NE(ChildWindowFromPoint(curves, POINT{100, 220}), curves) << "At the left edge";
    EXPECT_EQ(CallScript<int>("Orvik_GetControlInt", window, "curve", 100), 2);
    EXPECT_EQ(CallScript<int>("Orvik_GetControlInt", window, "curve", 2), 0);
    // One text carries two commands, parted by a line break. The first empties the curve, so the
    // added point is its only one when the value 0.9 is read back.
    CallScript("Orvik_SendControlCommand", window, "CURVE", "CLEAR\nADDPT 0.5 0.9");
    EXPECT_EQ(CallScript<double>("Orvik_GetControlFloat", window, "curve", 1000), 0.9);
    CallScript("Orvik_SetControlText", window, "curve", 0, "Renamed");
    CallScript("Orvik_SetControlFloat", window, "zoom", 1, 0.5);
    CallScript("Orvik_SetControlInt", window, "curve", 200, 0x0000FF);
    // The colour comes back with its outer bytes exchanged: red and blue trade places between
    // setting and reading.
    EXPECT_EQ(CallScript<int>("Orvik_GetControlInt", window, "curve", 200), 0xFF0000);
    SaveScreenshot("script_window_curves", WindowTitled("Curves"));

    // The control has no handle of its own for scripts, so it is found by a screen point inside
    // its bounds; the click below is then relative to the control.
    const HWND curve = WindowFromPoint(POINT{ToScreen(WindowTitled("Curves"), {100, 100}).x,
                                             ToScreen(WindowTitled("Curves"), {100, 100}).y});
    Click(ToScreen(curve, {50, 150}));
    EXPECT_TRUE(CallScript<bool>("Orvik_IsControlDirty", window, "curve"));
    // A change in one control must not mark its neighbour.
    EXPECT_FALSE(CallScript<bool>("Orvik_IsControlDirty", window, "zoom"));
}

} // namespace
} // namespace orvik
