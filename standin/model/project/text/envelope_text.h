#pragma once

#include "model/project/envelope.h"

namespace standin {

[[nodiscard]] Chunk WriteEnvelope(const Envelope& envelope);

/// Appends the blocks of the envelopes that are present.
void AppendEnvelopes(Lines& lines, const Envelopes& envelopes);

/// Replaces the envelope's state and makes it present. Without an "EGUID" line it gets a new
/// identity.
void ReadEnvelope(Envelope& envelope, const Chunk& block);

/// Replaces an owner's envelopes by those of `blocks`. One of a kind that was there keeps its
/// handle.
void ReadEnvelopes(Envelopes& envelopes, EnvelopeOwner owner,
                   const std::vector<const Chunk*>& blocks);

} // namespace standin
