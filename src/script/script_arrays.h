#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Arrays of numbers that scripts create, fill and hand back by address. Each function checks a
// handle against the live arrays before it touches it. Any thread that scripts run on, one at a
// time.

namespace orvik {

struct Orvik_Array {
    std::vector<double> values;
};

bool IsLiveArray(const void* array);

/// Null, reported to the script, when the size is negative or memory runs out.
Orvik_Array* Orvik_CreateArray(int size);
void Orvik_DestroyArray(Orvik_Array* array);
double Orvik_GetArrayElement(Orvik_Array* array, int index);
void Orvik_SetArrayElement(Orvik_Array* array, int index, double value);

/// array3[i] = array2[i] * array1[i]; array3 may be one of the others.
void Orvik_MultiplyArrays(Orvik_Array* array1, Orvik_Array* array2, Orvik_Array* array3);
/// The same on several threads, which it waits for.
void Orvik_MultiplyArraysMT(Orvik_Array* array1, Orvik_Array* array2, Orvik_Array* array3);

/// A sine of amplitude 1 from phase 0.
void Orvik_GenerateSine(Orvik_Array* array, double sampleRate, double frequency);

/// A mono WAV file of 32-bit floating-point samples, through the host's writer.
void Orvik_WriteArrayToFile(Orvik_Array* array, const char* fileName, double sampleRate);

} // namespace orvik
