/*
 * Gathers formatted lines into one string and gives them back one by one through a read offset
 * that only moves forward.
 */
#include "model/state_context.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace standin {
namespace {

/// The real host cuts a line at about this length.
constexpr std::size_t kLongestLine = 8192;

} // namespace

void StateContext::AddLine(const char* format, ...)
{
    if (text_.empty() && beforeFirstLine)
        beforeFirstLine();

    char line[kLongestLine];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    text_.append(line).push_back('\n');
}

int StateContext::GetLine(char* buffer, int size)
{
    const std::size_t end = text_.find('\n', readOffset_);
    if (end == std::string::npos || size < 1)
        return -1;
    // One byte is kept for the terminator: a size of 4 yields at most 3 characters. The offset
    // still passes the whole line, so its cut tail is skipped.
    const std::size_t length = std::min(end - readOffset_, static_cast<std::size_t>(size) - 1);
    buffer[text_.copy(buffer, length, readOffset_)] = '\0';
    readOffset_ = end + 1;
    return 0;
}

} // namespace standin
