/*
 * Converts between doubles and typed numbers behind untyped pointers, and reads, sets or erases
 * extension keys. Both number functions get a variant from ZeroOfType, and std::visit then works
 * with whichever C++ type it holds.
 */
#include "api/project/parameter_table.h"

#include <array>

namespace standin {
namespace {

using TypedNumber = std::variant<bool, char, int, float, double>;

TypedNumber ZeroOfType(std::string_view name)
{
    switch (name.empty() ? 'D' : name.front()) {
    case 'B': return false;
    case 'C': return char{};
    case 'I': return 0;
    case 'F': return 0.0F;
    default: return 0.0;
    }
}

} // namespace

double ReadTypedNumber(std::string_view name, const void* address)
{
    return std::visit(
        [&]<class Type>(Type) -> double { return *static_cast<const Type*>(address); },
        ZeroOfType(name));
}

void* LendTypedNumber(std::string_view name, double value)
{
    // The slots are reused in a ring: call 257 overwrites the slot of call 1, so a lent number
    // lasts through the 255 calls after its own.
    static std::array<TypedNumber, 256> lent;
    static std::size_t next = 0;
    // Assigning the zero first switches the slot to the wanted type, so the address taken below
    // belongs to a field of that type.
    TypedNumber& number = lent[next++ % lent.size()] = ZeroOfType(name);
    return std::visit(
        [&]<class Type>(Type& field) -> void* { return &(field = NumberAs<Type>(value)); }, number);
}

std::string* GetSetExtensionKey(ExtensionKeys& keys, std::string_view name, const char* newText)
{
    // The prefix is cut off without a check, so the name must begin with it.
    const std::string_view key = name.substr(kExtensionKeyPrefix.size());
    // A guess at the host: an empty text removes the key rather than keeping it empty.
    if (newText && *newText)
        keys[std::string{key}] = newText;
    else if (newText)
        keys.erase(std::string{key});
    const auto found = keys.find(key);
    return found != keys.end() ? &found->second : nullptr;
}

} // namespace standin
