#include "core/host/language_pack.h"

#include "base/files.h"
#include "core/host/host_ini.h"

namespace orvik {
namespace {

constexpr std::string_view kNoLanguagePack = "<>";

std::string FindLanguagePack()
{
    std::string setting = ReadHostIniValue("langpack");
    if (setting.empty() || setting == kNoLanguagePack)
        return {};
    if (PathExists(setting))
        return setting;
    const std::string installed = GetResourceFilePath("LangPack\\" + setting);
    return PathExists(installed) ? installed : "";
}

} // namespace

const std::string& GetLangPackPath()
{
    static const std::string path = FindLanguagePack();
    return path;
}

} // namespace orvik
