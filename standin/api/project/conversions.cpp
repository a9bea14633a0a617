/*
 * Converts GUIDs, colours and fader positions between the host's forms. These functions are bound
 * for every thread and take neither a project nor a handle.
 */
#include "api/project/arguments.h"
#include "model/project/fader.h"

namespace standin {
namespace {

void genGuid(Guid* guid)
{
    SetOutput(guid, NewGuid());
}

void guidToString(const Guid* guid, char* buffer)
{
    CopyUnbounded(guid ? GuidText(*guid) : "", buffer);
}

void stringToGuid(const char* text, Guid* guid)
{
    // Text that does not parse gives a default `Guid`, so the output is written either way.
    SetOutput(guid, ParseGuid(TextArgument(text)).value_or(Guid{}));
}

int ColorToNative(int red, int green, int blue)
{
    // Red is in the lowest byte: 255, 128, 0 gives 0x0080FF. The masks keep an oversized component
    // out of its neighbours, so 256 counts as 0.
    return (red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16;
}

void ColorFromNative(int color, int* red, int* green, int* blue)
{
    SetOutput(red, color & 0xFF);
    SetOutput(green, color >> 8 & 0xFF);
    SetOutput(blue, color >> 16 & 0xFF);
}

double DB2SLIDER(double decibels)
{
    // Amplitude is the common step between decibels and fader position; `SLIDER2DB` takes the same
    // two steps backwards.
    return AmplitudeToFader(DecibelsToAmplitude(decibels));
}

double SLIDER2DB(double position)
{
    return AmplitudeToDecibels(FaderToAmplitude(position));
}

const ApiBindings kBindings{
    STANDIN_API_ANY_THREAD(genGuid),         STANDIN_API_ANY_THREAD(guidToString),
    STANDIN_API_ANY_THREAD(stringToGuid),    STANDIN_API_ANY_THREAD(ColorToNative),
    STANDIN_API_ANY_THREAD(ColorFromNative), STANDIN_API_ANY_THREAD(DB2SLIDER),
    STANDIN_API_ANY_THREAD(SLIDER2DB),
};

} // namespace
} // namespace standin
