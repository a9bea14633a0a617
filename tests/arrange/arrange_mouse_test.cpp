/*
 * Drives the extension with mouse and key input on the arrange view, then checks the project, the
 * messages that got through to the host, the settings, the cursors and the painted pixels. A test
 * usually places its items, areas or envelopes, starts the extension, sends input and ticks before
 * it reads the outcome. Input is sent at points that include the view's origin, while received
 * messages hold client positions, so the origin is subtracted before the two are compared.
 */
#include "model/files.h"
#include "model/script_caller.h"
#include "project/envelopes/envelope_hit_test.h"
#include "project/geometry/arrange_hit_test.h"
#include "tests/support/cursor_file.h"
#include "tests/support/dll_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace orvik {
namespace {

using namespace standin;
using testing::ElementsAre;

struct ArrangeMouse : DllTest {
    /// Starts the extension and gives the middle of the pan envelope's segment from 1 s to 3 s.
    Point StartOnPanSegment(Envelope& pan)
    {
        StartExtension();
        Tick(2);
        // The callers' envelopes run from 0.0 at 1 s to 0.5 at 3 s, so the curve is at 0.25
        // halfway. With other points this would miss the curve. The converted height is relative
        // to the client area, hence the added y.
        return {host.layout.PointAt(track, 2.0).x,
                host.layout.ClientBounds().y + EnvelopeValueToArrangeY(pan.Handle(), 0.25)};
    }

    /// A row of the label band above the item, where a press takes the whole item.
    Point OnLabel(const Item& item, int dx = 0)
    {
        const Rect bounds = host.layout.BoundsOf(item);
        // Two pixels above the item's top edge. With dx both ends of a drag can be taken from the
        // same item, before it moves.
        return {bounds.x + bounds.width / 2 + dx, bounds.y - 2};
    }

    // Copies the areas as plain pairs, which matchers can compare and which stay as they were when
    // the areas change later.
    std::vector<std::pair<double, double>> AreasOf(const Track& of) const
    {
        std::vector<std::pair<double, double>> areas;
        areas.reserve(of.razorAreas.size());
        for (const RazorArea& area : of.razorAreas)
            areas.emplace_back(area.start, area.end);
        return areas;
    }

    const InputMessage* LastReceived(UINT message)
    {
        const std::vector<InputMessage>& input = frame().arrange.ReceivedInput();
        // Searches from the newest message back, as a test may send several of one kind. The
        // result points into the received list, so read it before sending more input or clearing
        // the list.
        const auto found =
            std::ranges::find(input.rbegin(), input.rend(), message, &InputMessage::message);
        return found == input.rend() ? nullptr : &*found;
    }

    // Made with the fixture, so the track is there before a test's body starts the extension.
    Track& track = AddTrack(project(), "Guitar");
};

TEST_F(ArrangeMouse, AClickOnTheLabelSelectsTheItemWithAnAreaOverIt)
{
    Item& other = AddAudioItem(track, 4.0, 1.0);
    // Selected beforehand to show that the click replaces the selection instead of adding to it.
    other.Select();
    Item& item = AddAudioItem(track, 1.0, 1.0);
    StartExtension();

    Click(OnLabel(item));
    Tick();
    EXPECT_TRUE(item.selected);
    EXPECT_FALSE(other.selected);
    // The area covers exactly the item, from its position 1.0 to 1.0 plus its length of 1.0.
    EXPECT_THAT(AreasOf(track), ElementsAre(std::pair{1.0, 2.0}));
    EXPECT_TRUE(project().undo.Descriptions().empty());
}

TEST_F(ArrangeMouse, ASevenPixelDragIsOneMove)
{
    Item& item = AddAudioItem(track, 1.0, 1.0);
    StartExtension();

    Drag(OnLabel(item), OnLabel(item, 7), 7);
    Tick();
    // Seven pixels come to 0.07 s, so the view shows 100 pixels a second. Other distances in these
    // tests rest on the same scale.
    EXPECT_DOUBLE_EQ(item.position, 1.07);
    EXPECT_THAT(project().undo.Descriptions(), ElementsAre("Move"));
    EXPECT_EQ(track.items.size(), 1U);
}

TEST_F(ArrangeMouse, ACtrlDragCopiesAndSelectsOnlyTheCopy)
{
    Item& item = AddAudioItem(track, 1.0, 1.0);
    StartExtension();

    {
        // The braces keep Ctrl down for the whole drag and let it go before the tick.
        const HeldKeys ctrl{VK_CONTROL};
        Drag(OnLabel(item), OnLabel(item, 50), 5);
    }
    Tick();
    ASSERT_EQ(track.items.size(), 2U);
    EXPECT_DOUBLE_EQ(item.position, 1.0);
    EXPECT_FALSE(item.selected);
    // The original is checked through its own reference and stays at 1.0, so the last item must be
    // the copy, 50 pixels or 0.5 s further on.
    const Item& copy = *track.items.back();
    EXPECT_DOUBLE_EQ(copy.position, 1.5);
    EXPECT_TRUE(copy.selected);
    EXPECT_THAT(project().undo.Descriptions(), ElementsAre("Copy"));
}

TEST_F(ArrangeMouse, ACtrlClickInsideAnAreaCutsTheItemOutOfIt)
{
    Item& item = AddAudioItem(track, 2.0, 1.0);
    AddRazorArea(track, 1.0, 5.0);
    StartExtension();
    Tick(2);

    {
        const HeldKeys ctrl{VK_CONTROL};
        Click(OnLabel(item));
    }
    Tick();
    // The item spans 2.0 to 3.0, so taking it out of the area from 1.0 to 5.0 leaves a piece on
    // either side.
    EXPECT_THAT(AreasOf(track), ElementsAre(std::pair{1.0, 2.0}, std::pair{3.0, 5.0}));
    EXPECT_FALSE(item.selected);
}

TEST_F(ArrangeMouse, APressAboveTheCentreOfTheLowerPartReachesTheHostBelowIt)
{
    Item& item = AddAudioItem(track, 1.0, 1.0);
    StartExtension();
    const Rect bounds = host.layout.BoundsOf(item);
    const Rect view = host.layout.ClientBounds();
    // The item's middle row in client coordinates, as the received messages give their positions.
    const int centre = bounds.y - view.y + bounds.height / 2;

    Click({bounds.x + 50, bounds.y + 10});
    const InputMessage* press = LastReceived(WM_LBUTTONDOWN);
    ASSERT_NE(press, nullptr);
    // The press was 10 pixels below the item's top, yet it arrives one row below the centre. Only
    // the row changes; the column stays as clicked.
    EXPECT_EQ(press->position.y, centre + 1);
    EXPECT_EQ(press->position.x, bounds.x + 50 - view.x);
    EXPECT_EQ(host.extensionState.Get("Orvik", "Click On Bottom Half"), GuidText(item.guid));

    // This press is already below the centre, 5 pixels from the bottom, so it must arrive on its
    // own row.
    Click({bounds.x + 50, bounds.y + bounds.height - 5});
    EXPECT_EQ(LastReceived(WM_LBUTTONDOWN)->position.y, bounds.Bottom() - 5 - view.y);
}

TEST_F(ArrangeMouse, ARightPressWithAltOnTheLabelGoesToTheItemsTopRow)
{
    Item& item = AddAudioItem(track, 1.0, 1.0);
    StartExtension();
    const Rect view = host.layout.ClientBounds();
    {
        const HeldKeys alt{VK_MENU};
        Click(OnLabel(item), MouseButton::Right);
    }
    const InputMessage* press = LastReceived(WM_RBUTTONDOWN);
    ASSERT_NE(press, nullptr);
    // The label lies above the item, so the press is moved down to one row below the item's top
    // edge.
    EXPECT_EQ(press->position.y, host.layout.BoundsOf(item).y - view.y + 1);
    EXPECT_EQ(host.mouseModifiers.Get("MM_CTX_ARRANGE_RMOUSE", 2), "6");
}

TEST_F(ArrangeMouse, ADoubleClickOnTheLabelGoesToTheItemsTopRowAndOneBelowIsSwallowed)
{
    Item& item = AddAudioItem(track, 1.0, 1.0);
    StartExtension();
    const Rect bounds = host.layout.BoundsOf(item);
    const Rect view = host.layout.ClientBounds();

    DoubleClick(OnLabel(item));
    const InputMessage* label = LastReceived(WM_LBUTTONDBLCLK);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->position.y, bounds.y - view.y + 1);

    // Without this, the search below would still find the double click on the label, and the check
    // for none would fail.
    frame().arrange.ClearReceivedInput();
    DoubleClick({bounds.x + 50, bounds.y + bounds.height - 5});
    EXPECT_EQ(LastReceived(WM_LBUTTONDBLCLK), nullptr);
}

TEST_F(ArrangeMouse, WithoutLiveBehaviourEveryPressReachesTheHostUnchanged)
{
    // Set before the extension starts, so the switch is in place when the first press comes.
    host.extensionState.Set("Orvik_extension", "g_LiveBehavior", "0");
    Item& item = AddAudioItem(track, 1.0, 1.0);
    StartExtension();
    const Rect bounds = host.layout.BoundsOf(item);
    const Rect view = host.layout.ClientBounds();

    Click({bounds.x + 50, bounds.y + 10});
    // The same spot as in the test of the lower part, where the press is moved to the centre. Here
    // it keeps its row, and no area appears.
    EXPECT_EQ(LastReceived(WM_LBUTTONDOWN)->position.y, bounds.y + 10 - view.y);
    EXPECT_TRUE(AreasOf(track).empty());
}

TEST_F(ArrangeMouse, GodModeLiftsTheAreasWhileItsKeyIsHeld)
{
    Track& second = AddTrack(project(), "Bass");
    AddAudioItem(track, 1.0, 2.0);
    AddRazorArea(track, 1.0, 2.5);
    AddRazorArea(second, 0.5, 3.0);
    WriteResourceFile("reaper-kb.ini", "KEY 1 71 _ORVIK_GMODE 0\r\n");
    constexpr int kGodModeIcons = 0x84000;
    // Starts with one of God Mode's two bits set next to an unrelated bit 1. While the key is held
    // the value is 0x84001, and afterwards only the 1 is left.
    host.config.Set("itemicons", 0x4001);
    StartExtension();
    // Copies taken before the areas are lifted, to compare with what comes back on both tracks.
    const auto areasBefore = std::pair{AreasOf(track), AreasOf(second)};

    {
        const HeldKeys g{'G'};
        RunAction("ORVIK_GMODE");
        Tick(2);
        EXPECT_TRUE(track.razorAreas.empty());
        EXPECT_TRUE(second.razorAreas.empty());
        EXPECT_EQ(host.config.Get("itemicons"), kGodModeIcons | 1);
        // Paints at once, so the screenshot shows the view without its areas and not an older
        // picture.
        RedrawWindow(ArrangeView(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        SaveScreenshot("god_mode_areas", ArrangeView());
    }
    Tick(2);
    EXPECT_EQ(std::pair(AreasOf(track), AreasOf(second)), areasBefore);
    EXPECT_EQ(host.config.Get("itemicons"), 1) << "both of God Mode's bits end cleared";
}

TEST_F(ArrangeMouse, ATooltipShowsForTwoSeconds)
{
    StartExtension();
    EXPECT_TRUE(CallScript<bool>("Orvik_ShowTooltips", 2.0, 2.0, 100, 140, "Hello"));
    const Rect view = host.layout.ClientBounds();
    const Point corner{view.x + 200 - 10, view.y + 113};

    RedrawWindow(ArrangeView(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    SaveScreenshot("tooltip", ArrangeView());
    EXPECT_EQ(PixelAt(corner), RGB(0x12, 0x12, 0x12));
    // The corner has the dark colour of the edge, and a point 5 pixels right and 2 down already
    // has the light fill.
    EXPECT_EQ(PixelAt({corner.x + 5, corner.y + 2}), RGB(0xFF, 0xFF, 0xE1));

    // Moves the host's clock, so the test need not wait. The repaint is needed too, since the old
    // pixels would otherwise stay.
    host.clock.Advance(2.0);
    RedrawWindow(ArrangeView(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_NE(PixelAt(corner), RGB(0x12, 0x12, 0x12));
}

TEST_F(ArrangeMouse, AShiftDragUpMovesAnEnvelopeSegmentInOneUndoPoint)
{
    Envelope& pan = AddEnvelope(track, "<PANENV2", {{1.0, 0.0}, {3.0, 0.5}});
    const Point start = StartOnPanSegment(pan);

    {
        const HeldKeys shift{VK_SHIFT};
        MoveMouse(start);
        PressMouse();
        Point at{start.x, start.y - 7};
        MoveMouse(at);
        // Ten steps of 2 pixels after the first 7 take the pointer 27 pixels up, in many moves
        // that must still end as one undo point.
        for (int step = 0; step < 10; ++step) {
            at.y -= 2;
            MoveMouse(at);
        }
        ReleaseMouse();
    }
    Tick();
    ASSERT_EQ(pan.points.size(), 2U);
    // Both points rise by the same 0.35, from 0.0 and from 0.5, so the segment keeps its slope.
    EXPECT_NEAR(pan.points[0].value, 0.35, 1e-9);
    EXPECT_NEAR(pan.points[1].value, 0.85, 1e-9);
    EXPECT_THAT(project().undo.Descriptions(), ElementsAre("Edit Envelope"));
    POINT cursor{};
    GetCursorPos(&cursor);
    // The pointer is back on the row where the drag began, despite the moves upwards.
    EXPECT_EQ(cursor.y, start.y);
}

TEST_F(ArrangeMouse, AnEnvelopeDragThatLosesTheMouseEndsAsAReleaseWould)
{
    Envelope& pan = AddEnvelope(track, "<PANENV2", {{1.0, 0.0}, {3.0, 0.5}});
    const Point start = StartOnPanSegment(pan);
    {
        const HeldKeys shift{VK_SHIFT};
        MoveMouse(start);
        PressMouse();
        MoveMouse({start.x, start.y - 7});
        MoveMouse({start.x, start.y - 9});
    }
    // The value at the moment the mouse is lost, which later moves must leave alone.
    const double dragged = pan.points[0].value;
    ASSERT_GT(dragged, 0.0);

    // A window of the host's takes the mouse, as a menu or a box does.
    SetCapture(MainWindow());
    ReleaseCapture();
    // The button has not come up yet, so it is the loss of the capture that ended the drag and
    // made the undo point.
    EXPECT_THAT(project().undo.Descriptions(), ElementsAre("Edit Envelope"));
    // ShowCursor returns its new count. From a balanced 0, one hide gives -1; a hide left over
    // from the drag would make it -2. The next call restores the count.
    EXPECT_EQ(ShowCursor(FALSE), -1) << "the pointer shows again";
    ShowCursor(TRUE);
    POINT cursor{};
    GetCursorPos(&cursor);
    EXPECT_EQ(cursor.y, start.y);

    MoveMouse({start.x + 3, start.y - 30});
    EXPECT_DOUBLE_EQ(pan.points[0].value, dragged) << "hovering moves nothing";
    ReleaseMouse();
    Tick();
    // The late release adds no second undo point.
    EXPECT_THAT(project().undo.Descriptions(), ElementsAre("Edit Envelope"));
}

// A file that cannot be opened reads as "(missing)", which no image here contains, so a failed
// check tells it apart from wrong contents. Binary mode keeps the bytes as they are.
std::string ReadText(const std::filesystem::path& file)
{
    std::ifstream stream{file, std::ios::binary};
    std::ostringstream text;
    text << stream.rdbuf();
    return stream ? text.str() : "(missing)";
}

TEST_F(ArrangeMouse, TheThemesItemImagesSurviveGodModeDuringAPress)
{
    // The theme names the folder Look by its ui_img line, and the images written next lie there.
    host.theme.file =
        Utf8FromPath(WriteResourceFile("ColorThemes/Look.ReaperTheme", "[REAPER]\nui_img=Look\n"));
    const std::filesystem::path images =
        WriteResourceFile("ColorThemes/Look/item_bg.png", "plain").parent_path();
    WriteResourceFile("ColorThemes/Look/item_bg_sel.png", "selected");
    WriteResourceFile("reaper-kb.ini", "KEY 1 71 _ORVIK_GMODE 0\r\n");
    Item& item = AddAudioItem(track, 1.0, 1.0);
    AddRazorArea(track, 1.0, 2.0);
    StartExtension();
    // Starting puts the plain image in place of the selected one, whose contents live on in the
    // file ending in _back.
    EXPECT_EQ(ReadText(images / "item_bg_sel.png"), "plain");
    EXPECT_EQ(ReadText(images / "item_bg_issel_back.png"), "selected");

    MoveMouse(OnLabel(item));
    PressMouse();
    {
        const HeldKeys g{'G'};
        RunAction("ORVIK_GMODE");
        Tick(2);
        EXPECT_EQ(ReadText(images / "item_bg_sel.png"), "selected");
        ReleaseMouse();
        // The button comes up while G is still held, and this must not bring the plain image back
        // early.
        EXPECT_EQ(ReadText(images / "item_bg_sel.png"), "selected");
    }
    // With G released, the files must return to the state that they had after the start, with the
    // kept copy intact.
    Tick(2);
    EXPECT_EQ(ReadText(images / "item_bg_sel.png"), "plain");
    EXPECT_EQ(ReadText(images / "item_bg_issel.png"), "selected");
    EXPECT_EQ(ReadText(images / "item_bg.png"), "plain");
    EXPECT_EQ(ReadText(images / "item_bg_issel_back.png"), "selected");
}

/// The hot spot's x of the cursor shown now, which tells our cursor files apart.
int ShownCursorHotSpot()
{
    ICONINFO info{};
    if (!GetIconInfo(GetCursor(), &info))
        return -1;
    // GetIconInfo makes new bitmaps that the caller must delete. A monochrome cursor has no colour
    // bitmap, hence the test for null.
    DeleteObject(info.hbmMask);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    return static_cast<int>(info.xHotspot);
}

TEST_F(ArrangeMouse, EachZoneShowsItsCursor)
{
    const char* names[] = {"arrange_marquee", "arrange_leftresize", "arrange_rightresize",
                           "arrange_handscroll"};
    // Each file's hot spot is its place in the list, 1 to 4, and the cases below name the cursors
    // by these numbers. A change of order must be made in both.
    for (int hotSpot = 1; const char* name : names) {
        WriteResourceFile(std::string{"Cursors/"} + name + ".cur",
                          MakeCursorFile(hotSpot, hotSpot));
        ++hotSpot;
    }
    // At 100 pixels a second the item is 30 pixels wide, so 15 pixels in is its middle, away from
    // both edges.
    const Item& item = AddAudioItem(track, 1.0, 0.3);
    StartExtension();
    const Rect bounds = host.layout.BoundsOf(item);
    const int upper = bounds.y - 2;
    const int lower = bounds.Center().y;

    // On the lower row, just outside either side, the marquee is due. On the label's row the edges
    // give the two resize cursors and the middle gives the hand.
    const struct {
        Point at;
        int hotSpot;
    } cases[] = {
        {{bounds.x - 3, lower}, 1},  {{bounds.Right() + 2, lower}, 1},
        {{bounds.x + 1, upper}, 2},  {{bounds.Right() - 1, upper}, 3},
        {{bounds.x + 15, upper}, 4},
    };
    for (const auto& [at, hotSpot] : cases) {
        MoveMouse(at);
        Settle();
        EXPECT_EQ(ShownCursorHotSpot(), hotSpot) << at.x - bounds.x << ", " << at.y - bounds.y;
    }
    // Inside the item's body none of the four files applies, so the hot spot must lie outside 1 to
    // 4.
    MoveMouse({bounds.x + 15, lower});
    Settle();
    const int hostCursor = ShownCursorHotSpot();
    EXPECT_TRUE(hostCursor < 1 || hostCursor > 4) << hostCursor;
}

TEST_F(ArrangeMouse, AMoveAsksTheHostNoMoreInALargeProject)
{
    const Item& item = AddAudioItem(track, 1.0, 1.0);
    StartExtension();
    const Rect bounds = host.layout.BoundsOf(item);
    const auto callsForMoves = [&] {
        // This first move settles before the count is taken, so the pointer's arrival is not
        // counted with the ten moves.
        MoveMouse({bounds.x + 40, bounds.Center().y});
        Settle();
        const std::uint64_t before = host.calls.Count();
        for (int step = 1; step <= 10; ++step) {
            MoveMouse({bounds.x + 40 + step, bounds.Center().y});
            Settle();
        }
        return host.calls.Count() - before;
    };

    // The fixture's track is the first, so nine more make 10. The later loop goes on from there to
    // 1000.
    for (int count = 1; count < 10; ++count)
        AddAudioItem(AddTrack(project()), 1.0, 1.0);
    project().Changed();
    Tick();
    const std::uint64_t small = callsForMoves();

    // The cursor message and the move that it comes with share one reading of the view.
    const std::uint64_t beforeOneTest = host.calls.Count();
    HitTestArrangeZone(POINT{bounds.x + 40, bounds.Center().y});
    const std::uint64_t oneTest = host.calls.Count() - beforeOneTest;
    // The count covers ten moves, so a tenth of it is one move. It must stay below the cost of two
    // hit tests, which a second reading would reach.
    EXPECT_LT(small / 10, 2 * oneTest) << oneTest;
    for (int count = 10; count < 1000; ++count)
        AddAudioItem(AddTrack(project()), 1.0, 1.0);
    project().Changed();
    Tick();
    const std::uint64_t large = callsForMoves();
    EXPECT_GT(small, 0U);
    // A project a hundred times larger may cost at most a fifth more: 100 calls allow 120.
    // Multiplying first keeps the integer division from losing the margin.
    EXPECT_LE(large, small * 12 / 10) << small;
}

TEST_F(ArrangeMouse, AQuickClickOnAnEnvelopePointDeletesIt)
{
    Envelope& pan = AddEnvelope(track, "<PANENV2", {{1.0, 0.0}, {3.0, 0.5}, {5.0, 0.0}});
    StartExtension();
    Tick(2);
    const Rect view = host.layout.ClientBounds();
    const Point point{host.layout.PointAt(track, 3.0).x,
                      view.y + EnvelopeValueToArrangeY(pan.Handle(), 0.5)};

    MoveMouse(point);
    PressMouse();
    // Held for 0.6 s, the press no longer counts as quick, so the point stays. The click after it,
    // with no time passing on the clock, deletes the point.
    host.clock.Advance(0.6);
    ReleaseMouse();
    EXPECT_EQ(pan.points.size(), 3U);

    Click(point);
    ASSERT_EQ(pan.points.size(), 2U);
    // The former third point has moved up to index 1, which shows that the middle one was deleted.
    EXPECT_DOUBLE_EQ(pan.points[1].time, 5.0);
}

TEST_F(ArrangeMouse, FilesDroppedOnTheViewLeaveNoItemSelectedAndNoArea)
{
    Item& item = AddAudioItem(track, 1.0, 2.0);
    item.Select();
    AddRazorArea(track, 0.5, 3.0);
    StartExtension();
    // SendMessageW returns after the window has handled the message, so the outcome can be read
    // without a tick. The null handle names no files.
    SendMessageW(ArrangeView(), WM_DROPFILES, 0, 0);
    EXPECT_FALSE(item.selected);
    EXPECT_TRUE(track.razorAreas.empty());
}

TEST_F(ArrangeMouse, LoadingTweaksThePreferencesThatTheZonesNeed)
{
    constexpr int kArrangeReadyCommand = 25384;
    host.config.Set("projshowgrid", 0x2000 | 3);
    StartExtension();
    EXPECT_EQ(std::ranges::count(host.commands.Log(), kArrangeReadyCommand), 1);
    // The setting is 28 plus the label's height. The height is taken out here to compare it again
    // after another project opens.
    const int labelHeight = host.config.Get("itemlowerhalf_minheight") - 28;
    EXPECT_GT(labelHeight, 10);
    EXPECT_EQ(host.config.Get("env_ol_minh"), -41);
    EXPECT_EQ(host.config.Get("relativeedges"), 0xC00);
    // The mask looks at both parts of the value set above: the 3 must survive and 0x2000 must be
    // gone.
    EXPECT_EQ(host.config.Get("projshowgrid") & 0x2003, 3);

    Open(WriteResourceFile("Other.rpp", "<REAPER_PROJECT 0.1 \"7.0\"\n>\n"));
    Tick(2);
    // Opening a project must leave the same values, with the label's height counted once and not
    // added again.
    EXPECT_EQ(host.config.Get("relativeedges"), 0xC00);
    EXPECT_EQ(host.config.Get("itemlowerhalf_minheight"), 28 + labelHeight);
}

// The lines go inside the project's only track, and the flag is the state expected of the option
// after loading.
struct LaneOptionCase {
    const char* trackLines;
    bool on;
};

TEST_F(ArrangeMouse, ALoadedProjectSwitchesTheLaneOptionByTheTracksThatThePanelShows)
{
    constexpr int kOverlappingItemsInLanes = 40507;
    StartExtension();
    Tick(2);
    // The first and third cases have the same FREEMODE, so the SHOWINMIX line alone makes the
    // difference between on and off.
    const LaneOptionCase cases[] = {
        {"FREEMODE 2\n", true},
        {"FREEMODE 1\n", true},
        {"FREEMODE 2\nSHOWINMIX 1 0.6667 0.5 0 0.5 0 0 0\n", false},
        {"", false},
    };
    int number = 0;
    for (const auto [trackLines, on] : cases) {
        // Set to the opposite of what is expected, so a load that leaves the option alone fails in
        // each case.
        host.commands.SetToggle(kOverlappingItemsInLanes, !on);
        const std::string text =
            fmt::format("<REAPER_PROJECT 0.1 \"7.0\"\n<TRACK\n{}>\n>\n", trackLines);
        Open(WriteResourceFile(fmt::format("Lanes{}.rpp", ++number), text));
        Tick(2);
        EXPECT_EQ(IsOn(kOverlappingItemsInLanes), on) << trackLines;
    }
}

TEST_F(ArrangeMouse, TheBandBesideACurveShowsWhatADragWouldMove)
{
    Envelope& pan = AddEnvelope(track, "<PANENV2", {{1.0, 0.0}, {3.0, 0.5}});
    StartExtension();
    Tick(2);
    const Rect view = host.layout.ClientBounds();
    // Nine pixels above the curve, so the pointer is on the band and not on the curve. The pixels
    // compared are 9 lower, on the curve itself.
    const Point onBand{host.layout.PointAt(track, 2.0).x,
                       view.y + EnvelopeValueToArrangeY(pan.Handle(), 0.25) - 9};
    // The last point is at 3 s, so at 5 s the pointer is at the same height but away from the
    // segment. The colour read from there is the one without a hint.
    const Point beside{host.layout.PointAt(track, 5.0).x, onBand.y};
    MoveMouse(beside);
    Settle();
    const COLORREF before = PixelAt({onBand.x, onBand.y + 9});

    MoveMouse(onBand);
    Settle();
    RedrawWindow(ArrangeView(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    SaveScreenshot("envelope_hint", ArrangeView());
    EXPECT_NE(PixelAt({onBand.x, onBand.y + 9}), before);
}

TEST_F(ArrangeMouse, ADragShowsTheHintOfTheEnvelopeThatItMoves)
{
    Track& other = AddTrack(project(), "Bass");
    Envelope& hovered = AddEnvelope(track, "<PANENV2", {{1.0, 0.0}, {3.0, 0.5}});
    Envelope& dragged = AddEnvelope(other, "<PANENV2", {{1.0, 0.0}, {3.0, 0.5}});
    StartExtension();
    Tick(2);
    const Rect view = host.layout.ClientBounds();
    const auto onCurve = [&](Track& of, Envelope& envelope) {
        return Point{host.layout.PointAt(of, 2.0).x,
                     view.y + EnvelopeValueToArrangeY(envelope.Handle(), 0.25)};
    };
    const Point hoveredCurve = onCurve(track, hovered);
    const Point beside{host.layout.PointAt(track, 5.0).x, hoveredCurve.y - 9};
    MoveMouse(beside);
    Settle();
    // Both curves are read while the pointer is away from them, to have their colours without a
    // hint.
    const COLORREF plain = PixelAt(hoveredCurve);
    const COLORREF plainDragged = PixelAt(onCurve(other, dragged));
    MoveMouse({hoveredCurve.x, hoveredCurve.y - 9});
    Settle();
    // The later check that this hint is gone would prove nothing if it had not shown first, so the
    // test stops here otherwise.
    ASSERT_NE(PixelAt(hoveredCurve), plain) << "the band shows the hint of the envelope under it";
    MoveMouse(beside);
    Settle();

    // Shift is held before the pointer reaches the other envelope, so no hover without a key
    // names it: the press does.
    const HeldKeys shift{VK_SHIFT};
    const Point start = onCurve(other, dragged);
    MoveMouse(start);
    PressMouse();
    MoveMouse({start.x, start.y - 2});
    Settle();
    MoveMouse({start.x, start.y - 9});
    MoveMouse({start.x, start.y - 11});
    Settle();
    RedrawWindow(ArrangeView(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // The first envelope's curve has its plain colour again, although the pointer hovered over its
    // band earlier.
    EXPECT_EQ(PixelAt(hoveredCurve), plain);
    ASSERT_EQ(dragged.points.size(), 2U);
    // The drag has moved the curve, so its height at 2 s is worked out anew as the mean of the
    // points at 1 s and 3 s. Before the drag it was 0.25.
    const double middle = (dragged.points[0].value + dragged.points[1].value) / 2;
    EXPECT_NE(PixelAt({hoveredCurve.x, view.y + EnvelopeValueToArrangeY(dragged.Handle(), middle)}),
              plainDragged);
    ReleaseMouse();
}

TEST_F(ArrangeMouse, AltIsAlwaysEaten)
{
    StartExtension();
    SetFocus(ArrangeView());
    // Cleared after the focus change, so the list holds what follows from Alt alone.
    frame().arrange.ClearReceivedInput();
    PressKey(VK_MENU);
    ReleaseKey(VK_MENU);
    Settle();
    // Key messages carry the key in wParam on the press as on the release, so this catches either
    // one getting through.
    for (const InputMessage& input : frame().arrange.ReceivedInput())
        EXPECT_FALSE(input.wParam == VK_MENU) << input.message;
}

TEST_F(ArrangeMouse, DeletingTheItemOrSwitchingProjectsInMidDragIsSafe)
{
    Item& item = AddAudioItem(track, 1.0, 1.0);
    Envelope& pan = AddEnvelope(track, "<PANENV2", {{1.0, 0.0}, {3.0, 0.5}});
    // Kept because the active project changes below, while the undo points are expected in the one
    // where the drags began.
    Project& first = project();
    StartExtension();
    Tick(2);

    // Taken before the item is removed, since the moves after that can no longer ask for its
    // bounds.
    const Point label = OnLabel(item);
    MoveMouse(label);
    PressMouse();
    MoveMouse({label.x + 10, label.y});
    // The item goes while the button is still down. The change and the tick give the extension a
    // chance to notice before the drag goes on.
    track.RemoveItem(item);
    project().Changed();
    Tick();
    MoveMouse({label.x + 20, label.y});
    ReleaseMouse();
    Tick();

    const Rect view = host.layout.ClientBounds();
    const Point onCurve{host.layout.PointAt(track, 2.0).x,
                        view.y + EnvelopeValueToArrangeY(pan.Handle(), 0.25)};
    {
        const HeldKeys shift{VK_SHIFT};
        MoveMouse(onCurve);
        PressMouse();
        MoveMouse({onCurve.x, onCurve.y - 8});
        // The second drag loses its project rather than its item: a new one is added between two
        // moves.
        host.Projects().Add();
        Tick();
        MoveMouse({onCurve.x, onCurve.y - 12});
        ReleaseMouse();
    }
    Tick();
    // Each interrupted drag still leaves one undo point in the first project, in the order of the
    // drags.
    EXPECT_THAT(first.undo.Descriptions(), ElementsAre("Move", "Edit Envelope"));
}

TEST_F(ArrangeMouse, AfterAStillRulerClickTheEditCursorStaysOffTheAreas)
{
    AddRazorArea(track, 3.0, 4.0);
    StartExtension();
    Tick(2);
    const Rect ruler = BoundsOf(frame().ruler.Handle());
    // Puts the edit cursor at 1.0 by hand and reports a change, so any other position afterwards
    // is the extension's doing.
    const auto changeProject = [&] {
        project().editCursor = 1.0;
        project().Changed();
        Tick(2);
    };

    Click({ruler.x + 100, ruler.y + ruler.height / 2});
    changeProject();
    // The area starts at 3.0, yet after the click on the ruler the cursor stays where it was put.
    EXPECT_DOUBLE_EQ(project().editCursor, 1.0);

    // A click on an item gives it the only area, whose start the cursor then goes to.
    Click(OnLabel(AddAudioItem(track, 6.0, 1.0)));
    changeProject();
    EXPECT_DOUBLE_EQ(project().editCursor, 6.0);
}

TEST_F(ArrangeMouse, UnloadingRightAfterAResizeIsSafe)
{
    StartExtension();
    // Ten resizes, from 700 to 790 wide, with no tick after them, so the unloading meets whatever
    // work they left waiting.
    for (int width = 700; width < 800; width += 10)
        ResizeArrange(width, 500);
    UnloadExtension();
}

} // namespace
} // namespace orvik
