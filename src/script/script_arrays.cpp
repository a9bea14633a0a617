#include "script/script_arrays.h"

#include "base/numbers.h"
#include "platform/reaper/audio_interfaces.h"
#include "platform/reaper/functions.h"
#include "platform/reaper/host_object.h"
#include "script/registration.h"
#include "ui/audio/float_wav_sink.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <thread>
#include <unordered_map>

namespace orvik {
namespace {

constexpr double kLowestRate = 1.0;
constexpr double kHighestRate = 1000000.0;
constexpr double kLowestFrequency = 0.0001;

/// Freed at unload at the latest; nothing of the host is called then.
std::unordered_map<const void*, std::unique_ptr<Orvik_Array>> g_LiveArrays;

/// A rate that is not a number gets the lowest.
double ClampRate(double rate)
{
    return std::isnan(rate) ? kLowestRate : std::clamp(rate, kLowestRate, kHighestRate);
}

bool HaveSameLengths(const Orvik_Array& a, const Orvik_Array& b, const Orvik_Array& c)
{
    return a.values.size() == b.values.size() && b.values.size() == c.values.size();
}

void MultiplyRange(const Orvik_Array& a, const Orvik_Array& b, Orvik_Array& product,
                   std::size_t from, std::size_t to)
{
    for (std::size_t i = from; i < to; ++i)
        product.values[i] = b.values[i] * a.values[i];
}

} // namespace

bool IsLiveArray(const void* array)
{
    return array && g_LiveArrays.contains(array);
}

Orvik_Array* Orvik_CreateArray(int size)
{
    try {
        if (size < 0)
            throw std::length_error{"the size is negative"};
        auto array = std::make_unique<Orvik_Array>();
        array->values.resize(static_cast<std::size_t>(size));
        Orvik_Array* handle = array.get();
        g_LiveArrays.emplace(handle, std::move(array));
        return handle;
    } catch (const std::exception& error) {
        ReportToScript(
            fmt::format("Orvik_CreateArray : failed to create array ({})", error.what()));
        return nullptr;
    }
}

void Orvik_DestroyArray(Orvik_Array* array)
{
    if (!g_LiveArrays.erase(array))
        ReportToScript("Script tried passing invalid Orvik_Array for destruction");
}

double Orvik_GetArrayElement(Orvik_Array* array, int index)
{
    if (!IsLiveArray(array) || index < 0 || static_cast<std::size_t>(index) >= array->values.size())
        return 0.0;
    return array->values[index];
}

void Orvik_SetArrayElement(Orvik_Array* array, int index, double value)
{
    if (IsLiveArray(array) && index >= 0 && static_cast<std::size_t>(index) < array->values.size())
        array->values[index] = value;
}

void Orvik_MultiplyArrays(Orvik_Array* array1, Orvik_Array* array2, Orvik_Array* array3)
{
    for (const Orvik_Array* array : {array1, array2, array3}) {
        if (!IsLiveArray(array)) {
            ReportToScript("Orvik_MultiplyArrays : passed in invalid Orvik_Array(s)");
            return;
        }
    }
    if (!HaveSameLengths(*array1, *array2, *array3)) {
        ReportToScript("Orvik_MultiplyArrays : incompatible array lengths");
        return;
    }
    MultiplyRange(*array1, *array2, *array3, 0, array3->values.size());
}

void Orvik_MultiplyArraysMT(Orvik_Array* array1, Orvik_Array* array2, Orvik_Array* array3)
{
    if (!IsLiveArray(array1) || !IsLiveArray(array2) || !IsLiveArray(array3)) {
        ReportToScript("Orvik_MultiplyArraysMT : passed in invalid Orvik_Array(s)");
        return;
    }
    if (!HaveSameLengths(*array1, *array2, *array3)) {
        ReportToScript("Orvik_MultiplyArraysMT : incompatible array lengths");
        return;
    }
    // Each thread takes a slice of its own, long enough to be worth the thread.
    constexpr std::size_t kShortestSlice = 4096;
    const std::size_t length = array3->values.size();
    const std::size_t threads = std::clamp<std::size_t>(
        length / kShortestSlice, 1, std::max(1u, std::thread::hardware_concurrency()));
    if (threads == 1) {
        MultiplyRange(*array1, *array2, *array3, 0, length);
        return;
    }
    std::vector<std::jthread> workers;
    for (std::size_t t = 0; t < threads; ++t) {
        workers.emplace_back(MultiplyRange, std::cref(*array1), std::cref(*array2),
                             std::ref(*array3), length * t / threads, length * (t + 1) / threads);
    }
}

void Orvik_GenerateSine(Orvik_Array* array, double sampleRate, double frequency)
{
    if (!IsLiveArray(array)) {
        ReportToScript("Orvik_GenerateSine : passed in invalid Orvik_Array");
        return;
    }
    const double rate = ClampRate(sampleRate);
    const double clampedFrequency = std::max(std::min(frequency, rate / 2), kLowestFrequency);
    const double step = clampedFrequency * kTwoPi / rate;
    const auto count = static_cast<std::int32_t>(array->values.size());
    for (std::int32_t i = 0; i < count; ++i)
        array->values[i] = std::sin(i * step);
}

void Orvik_WriteArrayToFile(Orvik_Array* array, const char* fileName, double sampleRate)
{
    if (!IsLiveArray(array)) {
        ReportToScript("Orvik_WriteArrayToFile : passed in invalid Orvik_Array");
        return;
    }
    if (!fileName)
        return;
    const auto sink = CreateFloatWavSink(fileName, 1, TruncToInt(ClampRate(sampleRate)));
    if (!sink) {
        ReportToScript("Orvik_WriteArrayToFile : could not create output file");
        return;
    }
    double* channel = array->values.data();
    sink->WriteDoubles(&channel, static_cast<int>(array->values.size()), 1, 0, 1);
}

} // namespace orvik
