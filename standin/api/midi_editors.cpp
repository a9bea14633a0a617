#include "api/binding.h"

namespace standin {
namespace {

// The stand-in opens no MIDI editor, so there is never an active one.
HWND__* MIDIEditor_GetActive()
{
    return nullptr;
}

const ApiBindings kBindings{
    STANDIN_API(MIDIEditor_GetActive),
};

} // namespace
} // namespace standin
