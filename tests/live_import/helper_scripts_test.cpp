/*
 * Writes the helper scripts into the host's resource folder, lets the effect list scan that
 * folder, and checks that the scripts are then found by name with the sliders the importer counts
 * on.
 */
#include "live_import/helper_scripts.h"

#include "live_import/helper_script_texts.h"
#include "model/project/effect_catalog.h"
#include "tests/live_import/live_set_test.h"

namespace standin {
namespace {

using HelperScripts = LiveSetTest;

struct Slider {
    std::string name;
    double value;
    double minimum;
    double maximum;
};

// An effect that is not found gives an empty list, so the comparison fails with a readable message
// and no null pointer is followed.
std::vector<Slider> SlidersOf(std::string_view effect)
{
    std::vector<Slider> sliders;
    if (const EffectType* type = FindInstalledEffect(effect)) {
        for (const EffectParameter& parameter : type->parameters)
            sliders.push_back({parameter.name, parameter.value, parameter.range.minimum,
                               parameter.range.maximum});
    }
    return sliders;
}

// Compares doubles exactly, which works because the expected values are small whole numbers.
MATCHER_P4(IsSlider, name, value, minimum, maximum, "")
{
    return arg.name == name && arg.value == value && arg.minimum == minimum &&
           arg.maximum == maximum;
}

TEST_F(HelperScripts, AreKnownByTheirNamesAndSlidersOnceWritten)
{
    using testing::ElementsAre;
    orvik::live::ImportState state{"<Ableton/>", "", {}};
    for (const auto* script : {&orvik::live::kBlankFxScript, &orvik::live::kDrumRackChainScript,
                               &orvik::live::kVolumeUtilityScript})
        EXPECT_TRUE(orvik::live::WriteHelperScript(state, *script));
    // Has to follow the writing, since the scan can list just the files that are already in the
    // folder.
    RescanEffectScripts(host.resources.Path());

    EXPECT_EQ(orvik::live::kBlankFxText,
              "desc:Blank Fx\n--Placeholder for missing or not yet supported devices.\n");
    EXPECT_TRUE(FindInstalledEffect("Blank Fx"));
    EXPECT_THAT(SlidersOf("Drum Rack Chain"), ElementsAre(IsSlider("Input Note", 60, 0, 127),
                                                          IsSlider("Output Note", 60, 0, 127)));
    // Found here with the "JS: " prefix and above without it, so both spellings must work.
    // Mid/Side runs from 100 down to -100, and that reversed range has to survive the scan.
    EXPECT_THAT(SlidersOf("JS: Volume Utility"),
                ElementsAre(IsSlider("Input", 0, 0, 3), IsSlider("Width (%)", 100, 0, 200),
                            IsSlider("Mid/Side(%)", 0, 100, -100), IsSlider("Left Phase", 0, 0, 1),
                            IsSlider("Right Phase", 0, 0, 1), IsSlider("DC Offset", 0, 0, 1),
                            IsSlider("Coarse Gain (dB)", 0, -60, 60),
                            IsSlider("Fine Gain (dB)", 0, -10, 10),
                            IsSlider("Panorama", 0, -100, 100), IsSlider("Mute", 0, 0, 1)));
}

} // namespace
} // namespace standin
