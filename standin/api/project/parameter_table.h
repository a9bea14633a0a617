#pragma once

#include "api/project/arguments.h"
#include "model/project/member.h"

namespace standin {

/// A number behind a pointer has the type that the first letter of its parameter's name gives.
[[nodiscard]] double ReadTypedNumber(std::string_view name, const void* address);

/// An address from which a worked-out number can be read; good for the next few hundred such calls.
[[nodiscard]] void* LendTypedNumber(std::string_view name, double value);

/// The value of "P_EXT:key", or null when it has none. Setting an empty text removes the key.
[[nodiscard]] std::string* GetSetExtensionKey(ExtensionKeys& keys, std::string_view name,
                                              const char* newText);

inline constexpr std::string_view kExtensionKeyPrefix = "P_EXT:";

/// The named parameters of a track, item, take or send, behind the host's four ways to reach them.
/// A null object is answered with zero, and a name that is not here breaks a rule.
template <class Object>
struct ParameterTable {
    struct Number {
        std::string_view name;
        Member<Object> member;
        Change change = Change::Value;
        /// Takes the place of a plain write, and reports the change itself.
        void (*write)(Object&, double) = nullptr;
    };

    struct Text {
        std::string_view name;
        std::string& (*text)(Object&);
        void (*write)(Object&, std::string_view) = nullptr;
    };

    /// A handle or an address, which can only be read.
    struct Link {
        std::string_view name;
        void* (*target)(Object&);
    };

    double GetValue(Object* object, std::string_view name) const
    {
        if (!object)
            return 0;
        if (const Number* number = Row(numbers, name))
            return GetNumber(*object, number->member);
        if (const Link* link = Row(links, name))
            return static_cast<double>(reinterpret_cast<std::uintptr_t>(link->target(*object)));
        return LayoutValue(*object, name);
    }

    bool SetValue(Object* object, std::string_view name, double value) const
    {
        if (!object || !RequireFinite({value}))
            return false;
        const Number* number = Row(numbers, name);
        if (!number) {
            ReportUnmodelled(name);
            return false;
        }
        if (number->write) {
            number->write(*object, value);
            return true;
        }
        const double before = GetNumber(*object, number->member);
        SetNumber(*object, number->member, value);
        if (GetNumber(*object, number->member) != before)
            object->OwningProject().Changed(number->change);
        return true;
    }

    /// Sets when `newValue` is given, and then returns null; else returns the value's address.
    void* GetSet(Object* object, std::string_view name, void* newValue) const
    {
        if (!object)
            return nullptr;
        if (IsText(name)) {
            std::string* text = GetSetText(*object, name, static_cast<const char*>(newValue));
            return text && !newValue ? text->data() : nullptr;
        }
        if constexpr (kHasIdentity) {
            if (name == "GUID") {
                SetIfGiven(object->guid, static_cast<const Guid*>(newValue));
                return &object->guid;
            }
        }
        if (!newValue)
            return AddressOf(*object, name);
        SetValue(object, name, Row(numbers, name) ? ReadTypedNumber(name, newValue) : 0);
        return nullptr;
    }

    bool GetSetString(Object* object, std::string_view name, char* buffer, bool set) const
    {
        if (!object || !buffer)
            return false;
        if constexpr (kHasIdentity) {
            if (name == "GUID") {
                if (set)
                    object->guid = ParseGuid(buffer).value_or(object->guid);
                else
                    CopyUnbounded(GuidText(object->guid), buffer);
                return true;
            }
        }
        if (!IsText(name)) {
            ReportUnmodelled(name);
            return false;
        }
        const std::string* text = GetSetText(*object, name, set ? buffer : nullptr);
        if (!set)
            CopyUnbounded(text ? *text : "", buffer);
        return set || text;
    }

    std::vector<Number> numbers;
    std::vector<Text> texts{};
    std::vector<Link> links{};

private:
    /// Such objects also have extension keys, and a place on screen.
    static constexpr bool kHasIdentity = requires(Object& object) { object.guid; };

    template <class Entry>
    static const Entry* Row(const std::vector<Entry>& rows, std::string_view name)
    {
        const auto found = std::ranges::find(rows, name, &Entry::name);
        return found != rows.end() ? &*found : nullptr;
    }

    bool IsText(std::string_view name) const
    {
        return Row(texts, name) || (kHasIdentity && name.starts_with(kExtensionKeyPrefix));
    }

    std::string* GetSetText(Object& object, std::string_view name, const char* newText) const
    {
        if (newText)
            RequireUtf8(newText);
        const Text* row = Row(texts, name);
        if constexpr (kHasIdentity) {
            if (!row) {
                if (newText)
                    object.OwningProject().ExtensionKeyWritten();
                return GetSetExtensionKey(object.extensionKeys, name, newText);
            }
        }
        if (!newText)
            return &row->text(object);
        if (row->write) {
            row->write(object, newText);
        } else if (row->text(object) != newText) {
            row->text(object) = newText;
            object.OwningProject().Changed(Change::Value);
        }
        return nullptr;
    }

    void* AddressOf(Object& object, std::string_view name) const
    {
        if (const Link* link = Row(links, name))
            return link->target(object);
        // The track's number is the one value that travels in the pointer itself.
        if (name.starts_with("IP_"))
            return reinterpret_cast<void*>(static_cast<std::intptr_t>(GetValue(&object, name)));
        void* address = nullptr;
        if (const Number* number = Row(numbers, name))
            VisitField(object, number->member, [&](auto& field) { address = &field; });
        return address ? address : LendTypedNumber(name, GetValue(&object, name));
    }

    static double LayoutValue([[maybe_unused]] Object& object, std::string_view name)
    {
        if constexpr (kHasIdentity) {
            ProjectLayout* layout = object.OwningProject().layout;
            if (const auto value = layout ? layout->Value(object, name) : std::nullopt)
                return *value;
        }
        ReportUnmodelled(name);
        return 0;
    }
};

} // namespace standin
