/*
 * Collects distinct texts in one list for the whole process, guarded by a mutex. Taking the list
 * empties it, so the same text can be recorded again afterwards.
 */
#include "model/rules.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace standin {
namespace {

std::mutex g_Mutex;
std::vector<std::string> g_BrokenRules;

} // namespace

void BreakRule(std::string what)
{
    const std::scoped_lock lock{g_Mutex};
    if (std::ranges::find(g_BrokenRules, what) == g_BrokenRules.end())
        g_BrokenRules.push_back(std::move(what));
}

std::vector<std::string> TakeBrokenRules()
{
    const std::scoped_lock lock{g_Mutex};
    return std::exchange(g_BrokenRules, {});
}

} // namespace standin
