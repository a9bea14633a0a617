/*
 * Gives callers the host's theme: its structs, colors, file name, scale and adjustable parameters.
 * The state is kept in Host::Current().theme, and several results are pointers straight into it,
 * valid only until that part of the theme is replaced. Opening a theme file or refreshing the
 * layouts raises a counter and invalidates the display.
 */
#include "api/binding.h"
#include "model/host.h"

#include <algorithm>

namespace standin {
namespace {

/// In place of a layout's index: asks for the scale at which the section is drawn.
constexpr int kScaleQuery = -3;

// The size is in bytes, not entries: 10 fields give 40. The pointer is writable and stays valid
// until the vector reallocates or is destroyed.
void* StructOf(std::vector<std::int32_t>& fields, int* size)
{
    SetOutput(size, static_cast<int>(fields.size() * sizeof(std::int32_t)));
    return fields.data();
}

void* GetColorThemeStruct(int* size)
{
    return StructOf(Host::Current().theme.colorStruct, size);
}

void* GetIconThemeStruct(int* size)
{
    return StructOf(Host::Current().theme.iconStruct, size);
}

int GetThemeColor(const char* key, int /*flags*/)
{
    const auto& colors = Host::Current().theme.colors;
    const auto found = colors.find(TextArgument(key));
    // An unknown key gives -1 and does not add an entry to the map.
    return found == colors.end() ? -1 : static_cast<int>(found->second);
}

const char* GetLastColorThemeFile()
{
    // The pointer is valid until OpenColorThemeFile assigns a new name.
    return Host::Current().theme.file.c_str();
}

bool OpenColorThemeFile(const char* file)
{
    Host& host = Host::Current();
    // Only the name is recorded. The file is not opened here, so the result is true for any name.
    host.theme.file = std::string{TextArgument(file)};
    ++host.theme.loadCount;
    host.GetDisplay().Invalidate();
    return true;
}

/// The stand-in's theme has no named layouts.
bool ThemeLayout_GetLayout(const char* /*section*/, int index, char* buffer, int size)
{
    if (index != kScaleQuery)
        return false;
    // The scale is returned as text, since the buffer is the only output for it.
    CopyToBuffer(std::to_string(Host::Current().theme.layoutScale), buffer, size);
    return true;
}

ThemeParameter* ParameterAt(int index)
{
    std::vector<ThemeParameter>& parameters = Host::Current().theme.parameters;
    // std::ssize gives a signed size, so the comparison with the signed index involves no
    // conversion to unsigned.
    return index >= 0 && index < std::ssize(parameters) ? &parameters[index] : nullptr;
}

const char* ThemeLayout_GetParameter(int index, const char** description, int* value,
                                     int* defaultValue, int* minimum, int* maximum)
{
    const ThemeParameter* parameter = ParameterAt(index);
    // A caller can list the parameters by counting up from 0 until the result is null. The outputs
    // are untouched in that case.
    if (!parameter)
        return nullptr;
    SetOutput(description, parameter->description.c_str());
    SetOutput(value, parameter->value);
    SetOutput(defaultValue, parameter->defaultValue);
    SetOutput(minimum, parameter->minimum);
    SetOutput(maximum, parameter->maximum);
    return parameter->name.c_str();
}

bool ThemeLayout_SetParameter(int index, int value, bool /*persist*/)
{
    ThemeParameter* parameter = ParameterAt(index);
    // A value outside the limits is adjusted, and the call still succeeds: with limits 0 and 100,
    // 150 is stored as 100. The display is not invalidated here; ThemeLayout_RefreshAll does that.
    if (parameter)
        parameter->value = std::clamp(value, parameter->minimum, parameter->maximum);
    return parameter != nullptr;
}

void ThemeLayout_RefreshAll()
{
    Host& host = Host::Current();
    ++host.theme.refreshCount;
    host.GetDisplay().Invalidate();
}

const ApiBindings kBindings{
    STANDIN_API(GetColorThemeStruct),
    STANDIN_API(GetIconThemeStruct),
    STANDIN_API(GetThemeColor),
    STANDIN_API(GetLastColorThemeFile),
    STANDIN_API(OpenColorThemeFile),
    STANDIN_API(ThemeLayout_GetLayout),
    STANDIN_API(ThemeLayout_GetParameter),
    STANDIN_API(ThemeLayout_SetParameter),
    STANDIN_API(ThemeLayout_RefreshAll),
};

} // namespace
} // namespace standin
