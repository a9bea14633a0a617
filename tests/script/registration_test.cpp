/*
 * Checks how C++ functions are offered to scripts, either as rows of a table or as exports that
 * RegisterExportedFunctions hands to the host. A function takes three keys: API_ for direct calls,
 * APIdef_ for its description and APIvararg_ for the wrapper through which scripts call it. The
 * tests also follow which of these keys remain after a withdrawal or a refusal.
 */
#include "script/registration.h"

#include "base/until_unload.h"
#include "model/script_caller.h"
#include "tests/support/host_test.h"

#include <stdexcept>

namespace orvik {
namespace {

using namespace standin;
using ScriptRegistration = HostTest;
using testing::ElementsAre;

// Mixes parameter types, an optional pointer and a throw, so that one function exercises many
// conversions of the wrapper.
double Weigh(int count, double weight, const char* label, bool* doubled)
{
    if (!label)
        throw std::runtime_error{"no label"};
    return count * weight * (doubled && *doubled ? 2 : 1);
}

int Negate(int value)
{
    return -value;
}

void ExportTwo()
{
    for (const char* name : {"A", "B"})
        ExportScriptFunction(MakeScriptApiRecord({"int", "int", "n", ""}, kScriptWrapper<Negate>),
                             name);
}

TEST_F(ScriptRegistration, ATableRowIsCallableInBothFormsUntilUnload)
{
    const ScriptApiTableEntry table[] = {
        {"Weigh",
         ScriptFormsOf<Weigh>(),
         {"double", "int,double,const char*,bool*", "count,weight,label,doubledOptional", "a\nb"}},
    };
    RegisterScriptApiTable(table);

    // -3 * 1.5 is -4.5, doubled to -9.
    EXPECT_EQ(CallScript<double>("Weigh", -3, 1.5, "x", true), -9.0);
    // An absent number reads as zero, so the product is 3 * 0 * 1.
    EXPECT_EQ(CallScript<double>("Weigh", 3, ScriptValue{}, "x", false), 0.0);
    const auto direct = reinterpret_cast<decltype(&Weigh)>(host.registrations.Find("API_Weigh"));
    EXPECT_EQ(direct(2, 0.25, "x", nullptr), 0.5);

    // The exception does not reach the caller: the script gets zero and the message goes to the
    // console.
    EXPECT_EQ(CallScript<double>("Weigh", 1, 1.0, ScriptValue{}, false), 0.0);
    EXPECT_THAT(host.console, testing::HasSubstr("no label"));

    DropInstalledObjects();
    EXPECT_THAT(host.registrations.Keys(), testing::IsEmpty());
}

TEST_F(ScriptRegistration, ExportedFunctionsCanLoseTheirDirectForms)
{
    const reaper::PluginRecord plugin;
    ExportTwo();
    // A call without a plugin record fails but does not use up the exports, since the next call
    // registers them.
    EXPECT_FALSE(RegisterExportedFunctions(nullptr));
    EXPECT_TRUE(RegisterExportedFunctions(&plugin));
    EXPECT_EQ(CallScript<int>("B", 7), -7);

    // Withdraws the API_ keys alone; descriptions and wrappers stay.
    UnregisterScriptApiRecords();
    EXPECT_THAT(host.registrations.Keys(),
                ElementsAre("APIdef_A", "APIdef_B", "APIvararg_A", "APIvararg_B"));
}

TEST_F(ScriptRegistration, ARefusalEndsTheWalkAfterThatFunction)
{
    const reaper::PluginRecord plugin;
    host.registrations.Refuse("API_A");
    ExportTwo();

    // A's two other keys are still registered after its first is refused, but B is never reached.
    EXPECT_FALSE(RegisterExportedFunctions(&plugin));
    EXPECT_THAT(host.registrations.Keys(), ElementsAre("APIdef_A", "APIvararg_A"));
}

} // namespace
} // namespace orvik
