#pragma once

#include "platform/reaper/records.h"
#include "platform/reaper/types.h"

#include <cstdint>

struct tagSCROLLINFO;

/// The host's functions, one slot each. Call them on the interface thread only.
namespace reaper {

// After a successful load every one of these is filled, except perhaps `relative_fn`.
#define ORVIK_HOST_FUNCTION(Result, name, arguments) extern Result(*name) arguments;
#include "platform/reaper/function_list.inc"

// The host draws its own scroll bars, which Windows' calls do not see.
extern int (*CoolSB_GetScrollInfo)(HWND__* window, int bar, tagSCROLLINFO* info);
extern int (*CoolSB_SetScrollPos)(HWND__* window, int bar, int position, int redraw);

// Null on a host without language packs.
extern const char* (*localizeFunc)(const char* text, const char* context, int flags);
extern void (*localizeMenu)(const char* prefix, void* menu, const char* name);
extern void* (*localizePrepareDialog)(const char* prefix, void* module, const char* name,
                                      void* procedure, std::intptr_t parameter, void** scratch,
                                      int scratchSize);

/// Fills every slot and returns how many functions of the list are missing. The optional
/// `relative_fn` is counted only when it is not the only one.
int LoadHostFunctions(LookupFunction lookup);

bool HasScrollBarFunctions();

} // namespace reaper
