#include "api/function_lookup.h"
#include "base/until_unload.h"
#include "live_import/import_hook.h"
#include "model/files.h"
#include "model/host.h"
#include "model/rules.h"
#include "model/state_context.h"
#include "platform/reaper/functions.h"

#include <cstdio>
#include <cstdlib>

// A set's XML, mutated at will, imported into a fresh stand-in host to its last deferred step. A
// rule of the host that the import breaks is a fault like a crash.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    static const standin::TemporaryFolder resources;
    {
        standin::Host host{resources.Path()};
        reaper::LoadHostFunctions(standin::LookUpFunction);
        standin::StateContext context;
        const std::string path = (resources.Path() / "fuzzed.als").string();
        orvik::live::LoadLiveSetText(std::string{reinterpret_cast<const char*>(bytes), size}, path,
                                     context);
        orvik::live::RunDeferredImportSteps();
        orvik::DropInstalledObjects();
    }
    const std::vector<std::string> broken = standin::TakeBrokenRules();
    for (const std::string& rule : broken)
        std::fprintf(stderr, "A rule of the host was broken: %s\n", rule.c_str());
    if (!broken.empty())
        std::abort();
    return 0;
}
