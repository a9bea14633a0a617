#include "model/project/fader.h"

#include <algorithm>
#include <cmath>

namespace standin {
namespace {

// The real curve is not published. This power law is a guess through its three known points.
constexpr double kUnityPosition = 716.21785031263;
constexpr double kTopPosition = 1000;
constexpr double kTopDecibels = 12;

double Exponent()
{
    static const double exponent =
        std::log(kTopPosition / kUnityPosition) / std::log(DecibelsToAmplitude(kTopDecibels));
    return exponent;
}

} // namespace

double AmplitudeToFader(double amplitude)
{
    return amplitude > 0 ? kUnityPosition * std::pow(amplitude, Exponent()) : 0;
}

double FaderToAmplitude(double position)
{
    return position > 0 ? std::pow(position / kUnityPosition, 1 / Exponent()) : 0;
}

double DecibelsToAmplitude(double decibels)
{
    return decibels > kSilenceDecibels ? std::pow(10.0, decibels / 20) : 0;
}

double AmplitudeToDecibels(double amplitude)
{
    return amplitude > 0 ? std::max(20 * std::log10(amplitude), kSilenceDecibels)
                         : kSilenceDecibels;
}

} // namespace standin
