/*
 * Edits breakpoint curves with the mouse, with text commands and with numbered properties, and
 * checks the nodes, the notifications and the pixels that result. The fixture shares one curve
 * with a 200 by 200 pixel control, so a test can read or replace nodes behind the control's back.
 * Positions map linearly with y pointing up: node (0.1, 0.2) sits at pixel (20, 160) and node
 * (0.9, 0.8) at (180, 40). Each notification code lands in a list, where 14 follows an added node,
 * 13 a change during a drag, 33 the end of a drag and 15 a removal.
 */
#include "ui/drawn/envelope_control.h"

#include "tests/support/window_test.h"
#include "ui/dialog_window.h"

namespace orvik {
namespace {

using namespace standin;
using testing::ElementsAre;
using testing::FieldsAre;

struct EnvelopeControlTest : WindowTest {
    EnvelopeControlTest()
    {
        window.SetSize(300, 300);
        control.SetBounds({.x = 0, .width = 200, .y = 0, .height = 200});
        // Set before the curve is added; the lists below therefore also show that adding an
        // envelope reports nothing.
        control.onNotification = [this](auto code) { notified.push_back(int(code)); };
        curve->nodes = {{.x = 0.1, .y = 0.2, .shape = kShapeCurved},
                        {.x = 0.9, .y = 0.8, .shape = kShapeCurved}};
        control.AddEnvelope(curve);
    }

    Point At(int x, int y) { return ToScreen(control.Handle(), {x, y}); }

    DialogWindow window{MainWindow(), "Curve"};
    EnvelopeControl& control = window.Add<EnvelopeControl>();
    // Initialised after the control but before the constructor's body, which is where the two are
    // joined.
    std::shared_ptr<breakpoint_envelope> curve =
        std::make_shared<breakpoint_envelope>("Test curve", 0xFF00FF00);
    std::vector<int> notified;
};

TEST(BreakpointEnvelope, InterpolatesThroughTheShapeOfTheLeftNode)
{
    breakpoint_envelope envelope;
    // No nodes means 0, not an error; the pitch bend relies on this for empty curves.
    EXPECT_EQ(envelope.GetInterpolatedNodeValue(0.5), 0.0);
    envelope.nodes = {{.x = 0.0, .y = 1.0}, {.x = 2.0, .y = 0.0}};
    // 0.5 is a quarter of the way from 0 to 2, so the value has fallen a quarter of the way from 1
    // to 0.
    EXPECT_DOUBLE_EQ(envelope.GetInterpolatedNodeValue(0.5), 0.75);
    // Outside the nodes the nearest end's value holds; the line is not extended.
    EXPECT_EQ(envelope.GetInterpolatedNodeValue(-1), 1.0);
    EXPECT_EQ(envelope.GetInterpolatedNodeValue(3), 0.0);
    // At tension 0 the position is raised to the sixth power. Halfway along, 0.5 becomes 0.015625.
    envelope.nodes[0] = {.x = 0.0, .y = 0.0, .shape = kShapeCurved, .p1 = 0.0};
    envelope.nodes[1].y = 1.0;
    EXPECT_DOUBLE_EQ(envelope.GetInterpolatedNodeValue(1.0), std::pow(0.5, 6));
    // Tension 1 mirrors the curve of tension 0, tension 0.5 is a straight line, and shape 1
    // ignores the tension.
    EXPECT_DOUBLE_EQ(ApplyTensionShape(0.5, kShapeCurved, 1.0), 1 - std::pow(0.5, 6));
    EXPECT_DOUBLE_EQ(ApplyTensionShape(0.3, kShapeCurved, 0.5), 0.3);
    EXPECT_DOUBLE_EQ(ApplyTensionShape(0.3, 1, 0.0), 0.3);
}

TEST_F(EnvelopeControlTest, AClickAddsACurvedNodeThatFollowsThePointer)
{
    // The press adds a node and the same drag goes on to move it. It ends at 60 / 200 = 0.3 and 1
    // - 100 / 200 = 0.5, after four moves that each report 13.
    Drag(At(50, 50), At(60, 100));
    ASSERT_EQ(curve->nodes.size(), 3u);
    EXPECT_THAT(curve->nodes[0], FieldsAre(0.1, 0.2, kShapeCurved, 0.5, 0.5));
    EXPECT_DOUBLE_EQ(curve->nodes[1].x, 0.3);
    EXPECT_DOUBLE_EQ(curve->nodes[1].y, 0.5);
    EXPECT_EQ(curve->nodes[1].shape, kShapeCurved);
    EXPECT_THAT(notified, ElementsAre(14, 13, 13, 13, 13, 33));
}

TEST_F(EnvelopeControlTest, AClickOnEmptySpaceAddsANodeUnderIt)
{
    curve->nodes.clear();
    // A click without movement adds the node but is no drag, so no 33 follows.
    Click(At(50, 50));
    ASSERT_EQ(curve->nodes.size(), 1u);
    EXPECT_EQ(curve->nodes[0].x, 0.25);
    EXPECT_EQ(curve->nodes[0].y, 0.75);
    EXPECT_THAT(notified, ElementsAre(14));
}

TEST_F(EnvelopeControlTest, ANodeNearTheEdgeIsHitAcrossItsWholeSquare)
{
    // 2.5 pixels from the left: its square spans -3.5 to 8.5, so the column at 8 is inside.
    curve->nodes = {{.x = 0.0125, .y = 0.5}};
    EXPECT_EQ(control.FindNodeAt(8, 100).node, 0);
    EXPECT_EQ(control.FindNodeAt(9, 100).node, -1);
}

TEST_F(EnvelopeControlTest, ANodeStaysBetweenItsNeighboursAndInsideTheSquare)
{
    curve->nodes.insert(curve->nodes.begin() + 1, {.x = 0.5, .y = 0.5});
    control.notifyWhileDragging = false;
    // The target would be (0.95, 1.2). The node stops 0.001 short of its neighbour at 0.9, which
    // keeps the nodes in order, and at the top of the range.
    Drag(At(100, 100), At(190, -40));
    EXPECT_DOUBLE_EQ(curve->nodes[1].x, 0.9 - 0.001);
    EXPECT_EQ(curve->nodes[1].y, 1.0);
    EXPECT_THAT(notified, ElementsAre(33));
}

TEST_F(EnvelopeControlTest, AltDraggingBendsOnlyTheSegment)
{
    {
        const HeldKeys alt{VK_MENU};
        // Only the horizontal distance counts: 20 pixels to the left add 20 * 0.005 = 0.1 to the
        // tension, and the 130 pixels upwards do nothing.
        Drag(At(100, 150), At(80, 20));
    }
    EXPECT_DOUBLE_EQ(curve->nodes[0].p1, 0.5 + 20 * 0.005);
    EXPECT_EQ(curve->nodes[0].y, 0.2);
    EXPECT_EQ(curve->nodes.size(), 2u);
    {
        const HeldKeys alt{VK_MENU};
        // Another 110 pixels to the left would give 0.6 + 0.55 = 1.15, which is limited to 1.
        Drag(At(100, 150), At(-10, 150));
    }
    EXPECT_EQ(curve->nodes[0].p1, 1.0);

    const HeldKeys alt{VK_MENU};
    // With Alt held, a click on a node removes it instead of bending a segment.
    Click(At(180, 40));
    EXPECT_EQ(curve->nodes.size(), 1u);
    EXPECT_THAT(notified, ElementsAre(13, 13, 13, 13, 33, 13, 13, 13, 13, 33, 15));
}

TEST_F(EnvelopeControlTest, ReleasingAltDuringABendMovesNoNode)
{
    MoveMouse(At(20, 160)); // Hovers over the first node.
    {
        const HeldKeys alt{VK_MENU};
        MoveMouse(At(100, 100));
        PressMouse();
        MoveMouse(At(90, 100));
    }
    // Alt is up but the button is still down. What the press took hold of must decide here, or the
    // node that was hovered earlier would jump to the pointer.
    MoveMouse(At(150, 30));
    ReleaseMouse();
    EXPECT_THAT(curve->nodes[0], FieldsAre(0.1, 0.2, kShapeCurved, 0.55, 0.5));
}

TEST_F(EnvelopeControlTest, CommandsDuringADragLeaveItHarmless)
{
    MoveMouse(At(180, 40));
    PressMouse();
    // Removes the node that the drag is holding. The moves that follow must not use its old index,
    // with or without Alt.
    control.ExecuteCommand("CLEAR");
    MoveMouse(At(100, 100));
    {
        const HeldKeys alt{VK_MENU};
        MoveMouse(At(60, 90));
    }
    ReleaseMouse();
    EXPECT_TRUE(curve->nodes.empty());
    EXPECT_THAT(notified, ElementsAre());

    // Commands are split at line ends, and points are sorted as they go in. The lower case "clear"
    // and "CLEAR now" are not recognised, so both points survive.
    control.ExecuteCommand("ADDPT 0.7 1\nADDPT 0.2 0\nclear\nCLEAR now");
    ASSERT_EQ(curve->nodes.size(), 2u);
    EXPECT_THAT(curve->nodes[0], FieldsAre(0.2, 0.0, kShapeStraight, 0.5, 0.5));
    EXPECT_EQ(curve->nodes[1].x, 0.7);
    // The range includes its start, so the node at 0.2 goes; the new one at 0.5 then sorts in
    // front of 0.7.
    control.ExecuteCommand("DELINTIMERANGE 0.2 0.5\nADDPT 0.5 0.3");
    EXPECT_EQ(curve->nodes.size(), 2u);
    EXPECT_EQ(curve->nodes[0].x, 0.5);
}

TEST_F(EnvelopeControlTest, PropertiesReachTheActiveEnvelope)
{
    // A newly added envelope becomes the active one, hence index 1 below.
    control.AddEnvelope(std::make_shared<breakpoint_envelope>("Second", 0));
    EXPECT_EQ(control.GetIntProperty(0), 2);
    EXPECT_EQ(control.GetIntProperty(1), 1);
    // An index without an envelope is ignored, and the active one stays.
    control.SetIntProperty(1, 5);
    EXPECT_EQ(control.GetIntProperty(1), 1);
    control.SetIntProperty(1, 0);
    // Float properties address nodes of the active envelope: 0 and up for x, 1000 and up for y.
    // Node 7 doesn't exist and reads as 0.
    EXPECT_EQ(control.GetFloatProperty(1001), 0.8);
    control.SetFloatProperty(0, 0.95); // Not sorted again.
    EXPECT_EQ(control.GetFloatProperty(0), 0.95);
    EXPECT_EQ(control.GetFloatProperty(7), 0.0);
    // RGB() puts red in the lowest byte, while the value read back has it in the third.
    control.SetIntProperty(201, RGB(255, 0, 0));
    EXPECT_EQ(control.GetIntProperty(201), 0x00FF0000);
    EXPECT_EQ(control.GetIntProperty(100), 2);
    EXPECT_EQ(control.GetIntProperty(105), 0);
    control.SetStringProperty(0, "Renamed");
    EXPECT_EQ(curve->name, "Renamed");
}

TEST_F(EnvelopeControlTest, FittingToASingleNodeKeepsTheRange)
{
    curve->nodes = {{.x = 0.4, .y = 0.5}};
    // One node spans no time, and a range of zero width could not map pixels to positions, so 0 to
    // 1 remains.
    control.FitTimeRangeToNodes();
    Click(At(100, 100));
    EXPECT_EQ(curve->nodes[1].x, 0.5);
    curve->nodes = {{.x = 0.2, .y = 0.5}, {.x = 0.6, .y = 0.5}};
    // The 200 pixels now cover 0.2 to 0.6, which puts pixel 100 at 0.4.
    control.FitTimeRangeToNodes();
    Click(At(100, 20));
    EXPECT_DOUBLE_EQ(curve->nodes[1].x, 0.4);
}

TEST_F(EnvelopeControlTest, DrawsNodesSegmentsAndNames)
{
    control.AddEnvelope(std::make_shared<breakpoint_envelope>("Grey", 0xFFFF0000));
    control.GetEnvelope(1)->nodes = {{.x = 0.0, .y = 0.5}, {.x = 0.5, .y = 0.9}};
    // Adding "Grey" made it active. The first curve has to be active again to be drawn in its own
    // colour, since the others are drawn grey.
    control.SetIntProperty(1, 0);
    curve->nodes[0].p1 = 0.1;
    control.statusText = "Status line";
    // The nodes and the text were changed directly, which the control can't notice by itself.
    control.Repaint();
    SaveScreenshot("envelope_control", window.Handle());

    EXPECT_EQ(PixelAt(At(20, 160 - 4)), RGB(0, 255, 0)); // The first node's square.
    EXPECT_EQ(PixelAt(At(199, 40)), RGB(255, 255, 255)); // Past the last node.
    EXPECT_EQ(PixelAt(At(150, 20)), RGB(128, 128, 128)); // The other envelope, after its end.
    EXPECT_EQ(PixelAt(At(100, 110)), RGB(0, 0, 0));      // Bent away from the straight line.

    control.SetEnabled(false);
    EXPECT_EQ(PixelAt(At(199, 40)), RGB(128, 128, 128));
}

TEST_F(EnvelopeControlTest, WithoutEnvelopesItSaysSoAndIgnoresTheMouse)
{
    window.Add<EnvelopeControl>().SetBounds({.x = 210, .width = 80, .y = 0, .height = 80});
    const auto& empty = *window.Controls().back();
    // There is no curve to put a node in, so the click must be dropped before it looks for one.
    Click(ToScreen(empty.Handle(), {40, 40}));
    SaveScreenshot("envelope_control_empty", window.Handle());
    EXPECT_EQ(static_cast<const EnvelopeControl&>(empty).GetIntProperty(0), 0);
}

TEST_F(EnvelopeControlTest, TheGeneratorWritesTenCopiesOfItsCurveIntoTheSelectedEnvelope)
{
    auto& generator = window.Add<EnvelopeGeneratorEnvelopeControl>();
    generator.SetBounds({.x = 0, .width = 200, .y = 0, .height = 200});
    Envelope& volume = AddEnvelope(AddTrack(project()), "<VOLENV2", {{.time = 12, .value = 0.5}});
    project().selectedEnvelope = volume.Handle();

    // Both controls cover the same area, and the visible one could take the mouse from the
    // generator.
    control.SetVisible(false);
    const auto on = [&](int x, int y) { return ToScreen(generator.Handle(), {x, y}); };
    Drag(on(100, 20), on(110, 30), 2); // Adds a node, moves it twice, ends the change.
    // Ten copies of three nodes, plus the point at 12 that lies beyond them. Each new run replaces
    // the previous copies, or the count would grow with every change.
    ASSERT_EQ(volume.points.size(), 10u * 3 + 1);
    EXPECT_EQ(volume.points[3].time, 1.0);
    EXPECT_EQ(volume.points[4].value, generator.GetEnvelope(0)->nodes[1].y);
    EXPECT_EQ(volume.points.back().time, 12);
    // One entry for the added node and one for the end of the drag; the moves between them leave
    // none.
    EXPECT_THAT(project().undo.Descriptions(),
                ElementsAre("Generate envelope points", "Generate envelope points"));
}

} // namespace
} // namespace orvik
