#include "script/script_library.h"

#include "base/numbers.h"
#include "base/until_unload.h"
#include "core/plugin_record.h"
#include "platform/reaper/functions.h"
#include "script/registration.h"
#include "script/script_arrays.h"
#include "script/script_window.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace orvik {
namespace {

struct Orvik_Window;

using WindowList = std::vector<std::shared_ptr<ReaScriptWindow>>;

/// The windows that scripts made and have not destroyed.
UntilUnload<WindowList> g_ScriptWindows;

/// Null unless the handle is a window that is still alive.
ReaScriptWindow* LiveWindow(Orvik_Window* handle)
{
    return IsLiveScriptWindow(handle) ? reinterpret_cast<ReaScriptWindow*>(handle) : nullptr;
}

Orvik_Window* Orvik_CreateWindow(const char* title)
{
    if (!title)
        return nullptr;
    constexpr int kFirstSize = 800;
    auto& window =
        g_ScriptWindows.GetOrCreate().emplace_back(std::make_shared<ReaScriptWindow>(title));
    window->SetSize(kFirstSize, kFirstSize);
    return reinterpret_cast<Orvik_Window*>(window.get());
}

void Orvik_DestroyWindow(Orvik_Window* handle)
{
    ReaScriptWindow* window = LiveWindow(handle);
    if (!window || !g_ScriptWindows) {
        ReportToScript("Passed in Orvik_Window has already been destroyed");
        return;
    }
    std::erase_if(*g_ScriptWindows, [&](const auto& kept) { return kept.get() == window; });
}

void Orvik_SetWindowTitle(Orvik_Window* handle, const char* title)
{
    if (ReaScriptWindow* window = LiveWindow(handle); window && title)
        window->SetTitle(title);
}

bool Orvik_IsWindowClosed(Orvik_Window* handle)
{
    const ReaScriptWindow* window = LiveWindow(handle);
    return window && window->IsClosed();
}

int Orvik_GetWindowGeometry(Orvik_Window* handle, int which)
{
    const ReaScriptWindow* window = LiveWindow(handle);
    if (!window)
        return 0;
    const ControlBounds client = window->GetBounds();
    switch (which) {
    case 0: return client.x;
    case 1: return client.y;
    case 2: return client.width;
    case 3: return client.height;
    default: return 0;
    }
}

bool Orvik_GetWindowDirty(Orvik_Window* handle, int which)
{
    const ReaScriptWindow* window = LiveWindow(handle);
    return window && which == 0 && window->sizeChanged;
}

/// The flag travels as a whole slot, and only 1 sets it: any other value clears it.
void Orvik_SetWindowDirty(Orvik_Window* handle, int which, int state)
{
    if (ReaScriptWindow* window = LiveWindow(handle); window && which == 0)
        window->sizeChanged = state == 1;
}

void Orvik_AddControl(Orvik_Window* handle, const char* type, const char* name)
{
    ReaScriptWindow* window = LiveWindow(handle);
    if (!window || !type || !name)
        return;
    if (!window->AddControl(type, name))
        ReportToScript(fmt::format("Could not create control {}", type));
}

void Orvik_SetControlBounds(Orvik_Window* handle, const char* name, double x, double y, double w,
                            double h)
{
    if (ReaScriptWindow* window = LiveWindow(handle); window && name)
        window->SetControlBounds(name, TruncToInt(x), TruncToInt(y), TruncToInt(w), TruncToInt(h));
}

double Orvik_GetControlFloat(Orvik_Window* handle, const char* name, int which)
{
    const ReaScriptWindow* window = LiveWindow(handle);
    return window && name ? window->GetControlFloat(name, which) : 0.0;
}

void Orvik_SetControlFloat(Orvik_Window* handle, const char* name, int which, double value)
{
    if (ReaScriptWindow* window = LiveWindow(handle); window && name)
        window->SetControlFloat(name, which, value);
}

int Orvik_GetControlInt(Orvik_Window* handle, const char* name, int which)
{
    const ReaScriptWindow* window = LiveWindow(handle);
    return window && name ? window->GetControlInt(name, which) : 0;
}

void Orvik_SetControlInt(Orvik_Window* handle, const char* name, int which, int value)
{
    if (ReaScriptWindow* window = LiveWindow(handle); window && name)
        window->SetControlInt(name, which, value);
}

void Orvik_SetControlText(Orvik_Window* handle, const char* name, int which, const char* text)
{
    if (ReaScriptWindow* window = LiveWindow(handle); window && name && text)
        window->SetControlText(name, which, text);
}

void Orvik_SendControlCommand(Orvik_Window* handle, const char* name, const char* command)
{
    if (ReaScriptWindow* window = LiveWindow(handle); window && name && command)
        window->SendControlCommand(name, command);
}

bool Orvik_IsControlDirty(Orvik_Window* handle, const char* name)
{
    const ReaScriptWindow* window = LiveWindow(handle);
    return window && name && window->IsControlDirty(name);
}

void Orvik_ClearDirtyControls(Orvik_Window* handle)
{
    if (ReaScriptWindow* window = LiveWindow(handle))
        window->ClearDirtyControls();
}

std::uint64_t HashBytes(const void* bytes, std::size_t size)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= static_cast<const unsigned char*>(bytes)[i];
        hash *= 0x100000001b3;
    }
    return hash;
}

std::uint64_t HashNumber(double value)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value == 0.0 ? 0.0 : value);
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    return HashBytes(bytes, sizeof bytes);
}

std::uint64_t HashNumber(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    unsigned char bytes[4];
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
    return HashBytes(bytes, sizeof bytes);
}

std::uint64_t CombineHash(std::uint64_t hash, std::uint64_t field)
{
    constexpr std::uint64_t kMultiplier = 0x9ddfea08eb382d69;
    std::uint64_t a = (field ^ hash) * kMultiplier;
    a ^= a >> 47;
    std::uint64_t b = (hash ^ a) * kMultiplier;
    b ^= b >> 47;
    return b * kMultiplier;
}

int Orvik_CalculateEnvelopeHash(TrackEnvelope* envelope)
{
    if (!envelope || !reaper::ValidatePtr(envelope, "TrackEnvelope*"))
        return 0;
    const int count = reaper::CountEnvelopePoints(envelope);
    std::uint64_t hash = 0;
    for (int i = 0; i < count; ++i) {
        double time = 0.0;
        double value = 0.0;
        int shape = 0;
        double tension = 0.0;
        bool selected = false;
        reaper::GetEnvelopePoint(envelope, i, &time, &value, &shape, &tension, &selected);
        for (const std::uint64_t field :
             {HashNumber(time), HashNumber(value), HashNumber(tension), HashNumber(shape)})
            hash = CombineHash(hash, field);
    }
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(hash));
}

int Orvik_AddIntegers(int n1, int n2)
{
    return static_cast<int>(static_cast<std::uint32_t>(n1) + static_cast<std::uint32_t>(n2));
}

int Orvik_AddDoublesToInt(double n1, double n2)
{
    return Orvik_AddIntegers(TruncToInt(n1), TruncToInt(n2));
}

double Orvik_AddIntegersToDouble(int n1, int n2)
{
    return static_cast<double>(n1) + static_cast<double>(n2);
}

double Orvik_AddDoubles(double n1, double n2)
{
    return n1 + n2;
}

MediaItem* Orvik_GetSelectedMediaItem()
{
    return reaper::GetSelectedMediaItem(nullptr, 0);
}

void Orvik_DoNothing() {}

struct LibraryRow {
    std::string_view name;
    ScriptWrapper wrapper;
    ScriptSignature signature;
};

const LibraryRow kLibrary[] = {
    {"Orvik_CalculateEnvelopeHash",
     kScriptWrapper<Orvik_CalculateEnvelopeHash>,
     {"int", "TrackEnvelope*", "env",
      "This <i>function</i> isn't really <b>correct...</b> it calculates a 64 bit hash but "
      "returns it as a 32 bit int. Should reimplement this. Or rather, even more confusingly : "
      "The hash will be 32 bit when building for 32 bit architecture and 64 bit when building "
      "for 64 bit architecture! It comes down to how size_t is of different size between the 32 "
      "and 64 bit architectures."}},
    {"Orvik_AddDoublesToInt",
     kScriptWrapper<Orvik_AddDoublesToInt>,
     {"int", "double,double", "n1,n2", "add two numbers"}},
    {"Orvik_AddIntegersToDouble",
     kScriptWrapper<Orvik_AddIntegersToDouble>,
     {"double", "int,int", "n1,n2", "add two numbers"}},
    {"Orvik_CreateArray",
     kScriptWrapper<Orvik_CreateArray>,
     {"Orvik_Array*", "int", "size",
      "Create an array of 64 bit floating point numbers. Note that these will leak memory if "
      "they are not later destroyed with Orvik_DestroyArray!"}},
    {"Orvik_CreateWindow",
     kScriptWrapper<Orvik_CreateWindow>,
     {"Orvik_Window*", "const char*", "title", "Create window"}},
    {"Orvik_DestroyArray",
     kScriptWrapper<Orvik_DestroyArray>,
     {"void", "Orvik_Array*", "array", "Destroy a previously created Orvik_Array"}},
    {"Orvik_DestroyWindow",
     kScriptWrapper<Orvik_DestroyWindow>,
     {"void", "Orvik_Window*", "window", "Destroy window"}},
    {"Orvik_DoNothing",
     kScriptWrapper<Orvik_DoNothing>,
     {"void", "", "", "do nothing, return null"}},
    {"Orvik_AddDoubles",
     kScriptWrapper<Orvik_AddDoubles>,
     {"double", "double,double", "n1,n2", "add two numbers"}},
    {"Orvik_GenerateSine",
     kScriptWrapper<Orvik_GenerateSine>,
     {"void", "Orvik_Array*,double,double", "array,samplerate,frequency",
      "Generate a sine wave into a Orvik_Array"}},
    {"Orvik_GetArrayElement",
     kScriptWrapper<Orvik_GetArrayElement>,
     {"double", "Orvik_Array*,int", "array, index",
      "Get the element at index (counted from 0) of an Orvik_Array; 0 outside the array."}},
    {"Orvik_GetControlFloat",
     kScriptWrapper<Orvik_GetControlFloat>,
     {"double", "Orvik_Window*,const char*,int", "window,controlname,which",
      "Get a floating point number associated with control. Meaning of 'which' depends on the "
      "control targeted."}},
    {"Orvik_GetControlInt",
     kScriptWrapper<Orvik_GetControlInt>,
     {"int", "Orvik_Window*,const char*,int", "window,controlname,which",
      "Get an integer point number associated with control. Meaning of 'which' depends on the "
      "control targeted."}},
    {"Orvik_GetWindowDirty",
     kScriptWrapper<Orvik_GetWindowDirty>,
     {"bool", "Orvik_Window*,int", "window,whichdirty",
      "Get window dirty state (ie, if something was changed in the window). which : 0 window "
      "size"}},
    {"Orvik_GetWindowGeometry",
     kScriptWrapper<Orvik_GetWindowGeometry>,
     {"int", "Orvik_Window*,int", "window,which",
      "Get window geometry values. which : 0 x, 1 y, 2 w, 3 h"}},
    {"Orvik_AddIntegers",
     kScriptWrapper<Orvik_AddIntegers>,
     {"int", "int,int", "n1,n2", "add two numbers"}},
    {"Orvik_MultiplyArrays",
     kScriptWrapper<Orvik_MultiplyArrays>,
     {"void", "Orvik_Array*,Orvik_Array*,Orvik_Array*", "array1, array2, array3",
      "Multiply 2 Orvik_Arrays of same length. Result is written to 3rd array."}},
    {"Orvik_MultiplyArraysMT",
     kScriptWrapper<Orvik_MultiplyArraysMT>,
     {"void", "Orvik_Array*,Orvik_Array*,Orvik_Array*", "array1, array2,array3",
      "Multiply 2 Orvik_Arrays of same length. Result is written to 3rd array. Uses multiple "
      "threads."}},
    {"Orvik_GetSelectedMediaItem",
     kScriptWrapper<Orvik_GetSelectedMediaItem>,
     {"MediaItem*", "", "", "return media item"}},
    {"Orvik_SendControlCommand",
     kScriptWrapper<Orvik_SendControlCommand>,
     {"void", "Orvik_Window*,const char*,const char*", "window,controlname,commandtext",
      "Send a command message to control. Currently only the envelope control understands some "
      "messages."}},
    {"Orvik_SetArrayElement",
     kScriptWrapper<Orvik_SetArrayElement>,
     {"void", "Orvik_Array*,int,double", "array, index, value",
      "Set the element at index (counted from 0) of an Orvik_Array; nothing outside the array."}},
    {"Orvik_SetControlBounds",
     kScriptWrapper<Orvik_SetControlBounds>,
     {"void", "Orvik_Window*,const char*,double,double,double,double", "window,name,x,y,w,h",
      "Set control position and size"}},
    {"Orvik_SetControlFloat",
     kScriptWrapper<Orvik_SetControlFloat>,
     {"void", "Orvik_Window*,const char*,int,double", "window,controlname,which,value",
      "Set a floating point number associated with control. Meaning of 'which' depends on the "
      "control targeted."}},
    {"Orvik_SetControlInt",
     kScriptWrapper<Orvik_SetControlInt>,
     {"void", "Orvik_Window*,const char*,int,int", "window,controlname,which,value",
      "Set an integer point number associated with control. Meaning of 'which' depends on the "
      "control targeted."}},
    {"Orvik_SetControlText",
     kScriptWrapper<Orvik_SetControlText>,
     {"void", "Orvik_Window*,const char*,int,const char*", "window,controlname,which,text",
      "Set a text property associated with control. Meaning of 'which' depends on the control "
      "targeted."}},
    {"Orvik_SetWindowDirty",
     kScriptWrapper<Orvik_SetWindowDirty>,
     {"void", "Orvik_Window*,int,bool", "window,which,state",
      "Set window dirty state (ie, if something was changed in the controls)"}},
    {"Orvik_AddControl",
     kScriptWrapper<Orvik_AddControl>,
     {"void", "Orvik_Window*,const char*,const char*", "window,controltypename,objectname",
      "Add a control to window. Controltypename is the type of control to create. Objectname "
      "must be a unique id"}},
    {"Orvik_ClearDirtyControls",
     kScriptWrapper<Orvik_ClearDirtyControls>,
     {"void", "Orvik_Window*", "window", "Clears the dirty states of the controls in a window."}},
    {"Orvik_IsWindowClosed",
     kScriptWrapper<Orvik_IsWindowClosed>,
     {"bool", "Orvik_Window*", "window",
      "Returns if the window has been closed and the ReaScript defer loop should likely be "
      "exited"}},
    {"Orvik_IsControlDirty",
     kScriptWrapper<Orvik_IsControlDirty>,
     {"bool", "Orvik_Window*,const char*", "window,controlname",
      "Returns true if control was manipulated"}},
    {"Orvik_SetWindowTitle",
     kScriptWrapper<Orvik_SetWindowTitle>,
     {"void", "Orvik_Window*,const char*", "window,title", "Set window title"}},
    {"Orvik_WriteArrayToFile",
     kScriptWrapper<Orvik_WriteArrayToFile>,
     {"void", "Orvik_Array*,const char*,double", "array,filename,samplerate",
      "Write Orvik_Array to disk as a 32 bit floating point mono wav file"}},
};

} // namespace

std::span<const ScriptFunctionDef> ScriptLibraryRecords()
{
    static const std::vector<ScriptFunctionDef> records = [] {
        std::vector<ScriptFunctionDef> built;
        for (const LibraryRow& row : kLibrary)
            built.push_back(MakeScriptApiRecord(row.signature, row.wrapper));
        return built;
    }();
    return records;
}

std::span<const std::string_view> ScriptLibraryNames()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> listed;
        for (const LibraryRow& row : kLibrary)
            listed.push_back(row.name);
        return listed;
    }();
    return names;
}

} // namespace orvik
