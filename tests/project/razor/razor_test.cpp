/*
 * Checks the text form of razor areas and the two caches built from them. The text tests parse and
 * format without a host. The others put areas on tracks and envelopes of the host's project, then
 * either hold them in the paint cache and restore them, or build the list that IsItemInRazorCache
 * searches.
 */
#include "project/razor/razor_cache.h"
#include "project/razor/razor_paint_cache.h"
#include "tests/support/host_test.h"

namespace orvik {
namespace {

using namespace standin;
using testing::ElementsAre;
using testing::IsEmpty;
using RazorAreas = HostTest;

TEST(RazorText, MissingAndGarbledValuesReadAsZero)
{
    // Commas part the extended entries. Surplus words such as "extra" are dropped, "x" reads as 0
    // and "2s" as 2, and the empty entry between two commas yields nothing.
    EXPECT_THAT(ParseRazorText("1.5 3 \"\" 0.25 1 extra,x 2s \"{A}\",,7,\"", RazorForm::Extended),
                ElementsAre(RazorEntry{{1.5, 3.0}, "", {0.25, 1.0}},
                            RazorEntry{{0.0, 2.0}, "{A}", {}}, RazorEntry{{7.0, 0.0}, "", {}}));
    // The plain form has groups of three, so the trailing "5 6" makes no entry, and "inf" counts
    // as garbled.
    EXPECT_THAT(ParseRazorText(" 1 2 \"\" inf 4 \"{A}\" 5 6", RazorForm::Plain),
                ElementsAre(RazorEntry{{1.0, 2.0}, ""}, RazorEntry{{0.0, 4.0}, "{A}"}));
}

TEST(RazorText, WhatIsWrittenReadsBackUnchanged)
{
    // These values come back equal only if enough digits are written: 1/3 has no short decimal
    // form, and the others need a wide range of exponents.
    const std::vector<RazorEntry> entries{{{1.0 / 3.0, 1234.5678}, ""}, {{1e-7, 1e17}, "{A}"}};
    for (const RazorForm form : {RazorForm::Plain, RazorForm::Extended})
        EXPECT_EQ(ParseRazorText(FormatRazorText(entries, form), form), entries);
}

TEST_F(RazorAreas, ManyAreasAreHeldBackAndWrittenAgainUnchanged)
{
    Track& track = AddTrack(project());
    Track& deleted = AddTrack(project());
    Track& untouched = AddTrack(project());
    for (int index = 0; index < 299; ++index)
        AddRazorArea(track, index * 2.0, index * 2.0 + 1.125);
    AddRazorArea(AddEnvelope(track, "<PANENV2", {}), 1234.5678, 1240.0);
    AddRazorArea(deleted, 1.0, 2.0);
    const std::vector<RazorEntry> before = ReadRazorEntries(track.Handle());
    ASSERT_EQ(before.size(), 300U);

    // The cache must be filled before the areas are cleared, as it is then their one remaining
    // copy.
    FillRazorPaintCache();
    WriteRazorEntries(track.Handle(), {});
    project().RemoveTrack(deleted);
    EXPECT_FALSE(AnyRazorEdits());
    // This track had no area when the cache was filled, so restoring must leave its new one alone.
    AddRazorArea(untouched, 5.0, 6.0);

    RestoreRazorEditsFromPaintCache();
    EXPECT_EQ(ReadRazorEntries(track.Handle()), before);
    EXPECT_EQ(track.razorAreas.back().start, 1234.5678);
    EXPECT_EQ(untouched.razorAreas.size(), 1U);
}

TEST_F(RazorAreas, TheCacheListsWhatLiesInsideAndJoinsLanesOfTheSameTime)
{
    Track& track = AddTrack(project());
    const Item& touching = AddAudioItem(track, 0.0, 1.5);
    const Item& inside = AddAudioItem(track, 2.0, 2.0);
    Envelope& pan =
        AddEnvelope(track, "<PANENV2", {{1.0, 0.1}, {1.5, 0.2}, {2.0, 0.3}, {4.0, 0.4}});
    // The item from 2 to 4 s reaches past this area and still counts, while the one that ends at
    // 1.5 s just touches it. An envelope point on the start edge counts.
    AddRazorArea(track, 1.5, 3.0);
    AddRazorArea(pan, 1.5, 3.0);
    AddRazorArea(pan, 3.25, 3.5);

    g_RazorCache = BuildRazorCache();
    ASSERT_EQ(g_RazorCache.size(), 2U);
    EXPECT_TRUE(IsItemInRazorCache(inside.Handle()));
    EXPECT_FALSE(IsItemInRazorCache(touching.Handle()));
    EXPECT_THAT(g_RazorCache[0].envelopes,
                ElementsAre(testing::FieldsAre(pan.Handle(), 1, 2, ElementsAre(0.2, 0.3))));

    // This area is on the envelope alone, so it lists no items although one spans its time.
    EXPECT_FALSE(g_RazorCache[1].onTrack);
    EXPECT_THAT(g_RazorCache[1].items, IsEmpty());
    EXPECT_THAT(
        g_RazorCache[1].envelopes,
        ElementsAre(testing::FieldsAre(pan.Handle(), std::nullopt, std::nullopt, IsEmpty())));
}

} // namespace
} // namespace orvik
