#pragma once

#include "model/project/guid.h"
#include "model/project/tokens.h"

#include <type_traits>
#include <variant>

namespace standin {

/// A number that is worked out from an object's fields. Without `set` it can only be read.
template <class Object>
struct Computed {
    double (*get)(const Object&) = nullptr;
    void (*set)(Object&, double) = nullptr;
};

/// One value of an object, for the tables that map chunk lines and parameter names to fields.
template <class Object>
using Member =
    std::variant<double Object::*, float Object::*, int Object::*, char Object::*, bool Object::*,
                 std::string Object::*, Guid Object::*, Computed<Object>>;

/// A number as a field of that type holds it.
template <class Field>
[[nodiscard]] Field NumberAs(double value)
{
    if constexpr (std::is_same_v<Field, bool>)
        return value != 0;
    else if constexpr (std::is_integral_v<Field>)
        return static_cast<Field>(ToInteger(value));
    else
        return static_cast<Field>(value);
}

/// Calls `use` with the object's field, unless the member is computed.
template <class Object, class Use>
void VisitField(Object& object, const Member<std::remove_const_t<Object>>& member, Use use)
{
    std::visit(
        [&](auto pointer) {
            if constexpr (std::is_member_pointer_v<decltype(pointer)>)
                use(object.*pointer);
        },
        member);
}

/// Zero for a member that is no number.
template <class Object>
[[nodiscard]] double GetNumber(const Object& object, const Member<Object>& member)
{
    if (const auto* computed = std::get_if<Computed<Object>>(&member))
        return computed->get(object);
    double value = 0;
    VisitField(object, member, [&]<class Field>(const Field& field) {
        if constexpr (std::is_arithmetic_v<Field>)
            value = field;
    });
    return value;
}

/// Does nothing to a member that is no number or cannot be written.
template <class Object>
void SetNumber(Object& object, const Member<Object>& member, double value)
{
    if (const auto* computed = std::get_if<Computed<Object>>(&member); computed && computed->set)
        computed->set(object, value);
    VisitField(object, member, [&]<class Field>(Field& field) {
        if constexpr (std::is_arithmetic_v<Field>)
            field = NumberAs<Field>(value);
    });
}

} // namespace standin
