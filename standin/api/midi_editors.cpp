#include "api/binding.h"
#include "model/host.h"

namespace standin {
namespace {

HWND__* MIDIEditor_GetActive()
{
    return Host::Current().GetDisplay().ActiveMidiEditor();
}

const ApiBindings kBindings{
    STANDIN_API(MIDIEditor_GetActive),
};

} // namespace
} // namespace standin
