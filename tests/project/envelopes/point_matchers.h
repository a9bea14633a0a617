/*
 * Helpers that pull the times or values of an envelope's points into plain vectors, in point
 * order, so that a test can compare them as a whole.
 */
#pragma once

#include "model/project/envelope.h"

#include <gmock/gmock.h>

#include <vector>

namespace standin {

inline std::vector<double> FieldOfPoints(const Envelope& envelope, double EnvelopePoint::*field)
{
    std::vector<double> numbers;
    for (const EnvelopePoint& point : envelope.points)
        numbers.push_back(point.*field);
    return numbers;
}

inline std::vector<double> TimesOf(const Envelope& envelope)
{
    return FieldOfPoints(envelope, &EnvelopePoint::time);
}

inline std::vector<double> ValuesOf(const Envelope& envelope)
{
    return FieldOfPoints(envelope, &EnvelopePoint::value);
}

inline auto AreNear(std::vector<double> expected)
{
    // Pointwise also requires equal lengths, so a missing or extra point fails too.
    return testing::Pointwise(testing::DoubleNear(1e-8), std::move(expected));
}

} // namespace standin
