/*
 * Compares the C++ type of each declared host function with a reference table, and tests how the
 * loader counts functions it cannot find. Types are turned into short words at compile time, with
 * bool tested before the integers and character pointers before other pointers, since the later
 * branches would match them too. The table comparison is skipped when the reference folder is
 * absent.
 */
#include "platform/reaper/functions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

namespace {

/// The word that the reference table uses for a C++ type.
template <typename T>
std::string Word()
{
    using std::is_same_v;
    using Pointee = std::remove_const_t<std::remove_pointer_t<T>>;
    // clang-format off
    if constexpr (is_same_v<T, void>) return "void";
    else if constexpr (is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_floating_point_v<T>) return "f" + std::to_string(8 * sizeof(T));
    else if constexpr (std::is_signed_v<T>) return "i" + std::to_string(8 * sizeof(T));
    else if constexpr (std::is_unsigned_v<T>) return "u" + std::to_string(8 * sizeof(T));
    else if constexpr (is_same_v<T, const char*>) return "text";
    else if constexpr (is_same_v<T, char*>) return "buffer";
    else if constexpr (is_same_v<Pointee, ReaProject>) return "project";
    else if constexpr (is_same_v<Pointee, MediaTrack>) return "track";
    else if constexpr (is_same_v<Pointee, MediaItem>) return "item";
    else if constexpr (is_same_v<Pointee, MediaItem_Take>) return "take";
    else if constexpr (is_same_v<Pointee, TrackEnvelope>) return "envelope";
    else if constexpr (is_same_v<Pointee, PCM_source>) return "source";
    else if constexpr (is_same_v<Pointee, PCM_sink>) return "sink";
    else if constexpr (is_same_v<Pointee, AudioAccessor>) return "accessor";
    else if constexpr (is_same_v<Pointee, reaper::ActionSection>) return "section";
    else if constexpr (is_same_v<Pointee, reaper::Guid>) return "guid";
    else if constexpr (is_same_v<Pointee, HWND__>) return "window";
    else if constexpr (std::is_scalar_v<Pointee>) return "@" + Word<Pointee>();
    else return "ptr";
    // clang-format on
}

// Builds one row of the table: name, result and arguments, separated by tabs, with spaces between
// the arguments. A function f that takes a window and a bool pointer and returns an int gives f,
// i32 and "window @bool".
template <typename Result, typename... Arguments>
std::string Shape(const char* name, Result (*)(Arguments...))
{
    std::string arguments;
    ((arguments += (arguments.empty() ? "" : " ") + Word<Arguments>()), ...);
    // The parentheses make the first sum a std::string; name + "\t" would try to add two pointers.
    return name + ("\t" + Word<Result>()) + "\t" + arguments;
}

TEST(HostFunctions, HaveTheShapesThatTheHostExpects)
{
    const char* folder = std::getenv("ORVIK_REFERENCE_DIR");
    std::ifstream reference{std::string{folder ? folder : ""} + "/host/call-shapes.tsv"};
    if (!reference)
        GTEST_SKIP() << "The reference folder is absent.";

    std::vector<std::string> ours;
// The included list expands this macro once for each function, so the rows come out in the order
// of the list, which has to be the order of the table.
#define ORVIK_HOST_FUNCTION(Result, name, arguments) ours.push_back(Shape(#name, reaper::name));
#include "platform/reaper/function_list.inc"

    std::string row;
    // Skips the heading of the table.
    std::getline(reference, row);
    for (const std::string& shape : ours) {
        // Rows are matched by position, so one function too many or too few also makes the rows
        // after it differ.
        std::getline(reference, row);
        EXPECT_EQ(shape, row);
    }
    EXPECT_FALSE(std::getline(reference, row)) << "Not in our list: " << row;
}

// Runs the loader with a lookup that fails for just the given names.
int CountMissing(std::set<std::string> unknownNames)
{
    // Static so that the lambda can use it without a capture, which keeps it convertible to a
    // plain function pointer.
    static std::set<std::string> unknown;
    unknown = std::move(unknownNames);
    // The address returned for a known name only has to be non-null; nothing here calls through
    // it.
    return reaper::LoadHostFunctions(
        [](const char* name) -> void* { return unknown.contains(name) ? nullptr : &unknown; });
}

TEST(HostFunctions, MissingOnesAreCountedExceptTheOptional)
{
    EXPECT_EQ(CountMissing({"__localizeFunc"}), 0);
    EXPECT_EQ(CountMissing({"relative_fn"}), 0);
    EXPECT_EQ(CountMissing({"ViewPrefs"}), 1);
    EXPECT_EQ(CountMissing({"ViewPrefs", "relative_fn"}), 2);
    // Here every lookup fails, so the number depends on the length of the function list and
    // changes with it.
    EXPECT_EQ(reaper::LoadHostFunctions([](const char*) -> void* { return nullptr; }), 801);
}

} // namespace
