/*
 * Builds the starting variables of the host in two separate blocks, one for preferences and one
 * for each project. Tables grouped by value type feed `DefineAll`, and the type of a table fixes
 * the byte width of its variables. No name stands in both blocks, so with these defaults the
 * lookup order in `Config::Find` hides nothing.
 */
#include "model/config_defaults.h"

// The widths and values here are a guess at a fresh installation of the real host.

namespace standin {
namespace {

constexpr std::size_t kPathBufferSize = 4096;

// `T` decides the width that `Define` allocates. Moving a row to a table of another width makes
// reads with the old type answer zero and writes with it fail.
template <class T>
struct Default {
    const char* name;
    T value;
};

constexpr Default<int> kIntPreferences[] = {
    {"defautomode", 0},
    {"defenvs", 0},
    {"env_deffoc", 0},
    {"env_ol_minh", 40},
    {"envclicksegmode", 65},
    {"envlanes", 1},
    {"envtrimadjmode", 0},
    {"itemfade_minheight", 12},
    {"itemfade_minwidth", 20},
    {"itemicons", 0},
    {"itemlabel_minheight", 28},
    {"itemlowerhalf_minheight", 44},
    {"labelitems2", 0b1101},
    {"pitchenvrange", 3},
    {"pooledenvs", 0},
    {"relativeedges", 0},
    {"showmaintrack", 0},
    {"soloip", 1},
    {"takelanes", 0},
    {"tempoenvmax", 280},
    {"tempoenvmin", 40},
    {"trackgapmax", 16},
    {"trackitemgap", 4},
    {"undomask", 1},
    {"volenvrange", 2},
    {"vstfullstate", 1},
};

constexpr Default<float> kFloatPreferences[] = {
    {"env_pt_scale", 1.0F},
    {"env_pt_scale2", 1.0F},
    {"uiscale", 1.0F},
};

constexpr Default<double> kDoublePreferences[] = {
    {"envtranstime", 0.0005},
    {"slidermaxv", 12.0},
    {"sliderminv", -72.0},
};

constexpr Default<int> kIntProjectSettings[] = {
    {"projgridmin", 8},     {"projgridsnapmin", 8}, {"projmaxlenuse", 0}, {"projsellock", 1},
    {"projshowgrid", 3199}, {"projsrate", 44100},   {"projtakelane", 1},  {"vzoom2", 6},
};

// `SnapSpacing` takes "projgriddiv" and "projgriddivsnap" as quarter notes, so 1.0 asks for a line
// on each quarter.
constexpr Default<double> kDoubleProjectSettings[] = {
    {"projgriddiv", 1.0},
    {"projgriddivsnap", 1.0},
    {"projgridswing", 0.0},
    {"projmaxlen", 600.0},
};

// The `auto` parameter keeps the array's element type, so `value` reaches `Define` as int, float
// or double without conversion.
void DefineAll(ConfigBlock& block, const auto& defaults)
{
    for (const auto& [name, value] : defaults)
        block.Define(name, value);
}

} // namespace

ConfigBlock DefaultPreferences()
{
    ConfigBlock block;
    DefineAll(block, kIntPreferences);
    DefineAll(block, kFloatPreferences);
    DefineAll(block, kDoublePreferences);
    return block;
}

// Each call returns a block with storage of its own, so a change in one project does not show in
// another.
ConfigBlock DefaultProjectSettings()
{
    ConfigBlock block;
    DefineAll(block, kIntProjectSettings);
    DefineAll(block, kDoubleProjectSettings);
    // The `F` matters: a plain 6.0 would define an eight-byte variable, and `Get<float>` would
    // then answer 0.
    block.Define("vzoom3", 6.0F);
    // The buffer starts as zero bytes, which `Config::Text` reads as an empty text.
    block.DefineText("projmetrofn1", kPathBufferSize);
    block.DefineText("projmetrofn2", kPathBufferSize);
    return block;
}

} // namespace standin
