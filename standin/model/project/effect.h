#pragma once

#include "model/project/envelope.h"

namespace standin {

struct EffectChain;

struct EffectParameter {
    std::string name;
    double value = 0;
    ValueRange range{};
    /// The number that the plug-in shows for a value; null shows the value itself.
    double (*shown)(double value) = nullptr;

    /// The value's place in its range, from 0 to 1.
    [[nodiscard]] double Normalized() const;
};

/// What an effect's part of a chain's chunk holds.
struct EffectState {
    Guid guid = NewGuid();
    /// As the effect browser lists it: "VST: ReaEQ (Cockos)", "JS: Volume Utility".
    std::string name;
    bool bypassed = false;
    bool offline = false;
    /// A container holds a chain of its own.
    bool isContainer = false;
    /// The plug-in's own, followed by the host's "Bypass", "Wet" and "Delta".
    std::vector<EffectParameter> parameters;
    /// Named values, such as "renamed_name".
    std::map<std::string, std::string, std::less<>> settings;
    /// The plug-in's block, without the parameters and settings above.
    Chunk block;
    Lines lines;
};

struct Effect : EffectState {
    /// The name that the user gave, else the plug-in's.
    [[nodiscard]] const std::string& ShownName() const;
    [[nodiscard]] bool IsInstrument() const;

    [[nodiscard]] int BypassParameter() const;
    /// Null for an index that the effect does not have.
    [[nodiscard]] const EffectParameter* Parameter(int index) const;
    /// Keeps the value within the parameter's range. False for an index that the effect does not
    /// have.
    bool SetParameter(int index, double value);
    void SetBypassed(bool on);

    [[nodiscard]] Envelope* FindParameterEnvelope(int parameter) const;

    bool windowOpen = false;
    Envelopes envelopes;
    /// What a container holds; null for any other effect.
    std::unique_ptr<EffectChain> contents;
};

/// A place in a chain: an effect, or the gap in front of it. `position` may equal the count.
struct ChainPlace {
    EffectChain* chain = nullptr;
    int position = 0;
};

/// A list of effects, on a track or a take.
struct EffectChain {
    /// Null for an index that the chain does not have.
    [[nodiscard]] Effect* At(int index) const;
    [[nodiscard]] int IndexOf(const Effect& effect) const;
    [[nodiscard]] int Count() const { return static_cast<int>(effects.size()); }

    /// Effects inside containers are addressed from this flag on. The address is a number whose
    /// digits are the positions, counted from 1, from the track's chain inward; each digit's base
    /// is one more than the length of the chain that it counts in.
    static constexpr int kInsideContainers = 0x2000000;

    /// Where an index or a container address points; a null chain when nowhere. An address may
    /// point just past the end of a container, where an effect can be added.
    [[nodiscard]] ChainPlace Locate(int index);
    /// The effect at an index or a container address, or null.
    [[nodiscard]] Effect* Find(int index);

    /// An index past the end appends. A container gets an empty chain.
    Effect& Insert(int index, EffectState state);
    void CollectPresentEnvelopes(std::vector<Envelope*>& present) const;
    /// The envelope of a parameter that `effect` has, made present if it was not.
    Envelope& EnsureParameterEnvelope(Effect& effect, int parameter) const;

    /// The track or take that the chain is on.
    EnvelopeOwner owner;
    std::vector<std::unique_ptr<Effect>> effects{};
    /// The lines before the first effect: "SHOW", "LASTSEL" and the like. Empty when there is no
    /// block.
    Lines header{};
};

} // namespace standin
