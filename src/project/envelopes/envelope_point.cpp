/*
 * Compares point records and lists of them, and picks out the selected ones.
 */
#include "project/envelopes/envelope_point.h"

#include <algorithm>

namespace orvik {

bool EnvelopePointRecord::operator==(const EnvelopePointRecord& other) const
{
    // Numbers are compared exactly, with no tolerance, so the smallest change of time or value
    // counts.
    return time == other.time && value == other.value && tension == other.tension &&
           selected == other.selected && shape == other.shape && field4 == other.field4 &&
           field6 == other.field6;
}

std::vector<int> FindSelectedPoints(std::span<const EnvelopePointRecord> points)
{
    std::vector<int> indices;
    for (int index = 0; index < std::ssize(points); ++index) {
        if (points[index].selected)
            indices.push_back(index);
    }
    return indices;
}

// Order and length count. Points that differ just in what the record's equality leaves out do not
// make the lists differ.
bool PointListsDiffer(std::span<const EnvelopePointRecord> a,
                      std::span<const EnvelopePointRecord> b)
{
    return !std::ranges::equal(a, b);
}

bool IndexListsDiffer(std::span<const int> a, std::span<const int> b)
{
    return !std::ranges::equal(a, b);
}

} // namespace orvik
