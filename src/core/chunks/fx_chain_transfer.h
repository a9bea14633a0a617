#pragma once

#include "core/chunks/fx_chain_patchers.h"

#include <optional>
#include <string>
#include <string_view>

// Copying effect chains from and to the selected tracks, the master included, and the selected
// items. An operation that changes anything adds one undo point.

namespace orvik {

struct CopiedFxChain {
    /// 0 is the master track.
    int trackNumber = 0;
    std::string chain;
};

/// The chain of the first selected track, from that number on, that has effects. Its parameter
/// envelopes and the state of its windows are left behind.
std::optional<CopiedFxChain> CopySelectedTrackFxChain(FxChainKind kind, int firstTrackNumber = 0);

void SetSelectedTracksFxChain(const char* undoTitle, std::string_view chain, FxChainKind kind);
void AppendSelectedTracksFxChain(const char* undoTitle, std::string_view chain, FxChainKind kind);

/// Without a chain the takes lose their effect blocks.
void SetSelectedItemsFxChain(const char* undoTitle, std::optional<std::string_view> chain,
                             TakeScope scope);
void AppendSelectedItemsFxChain(const char* undoTitle, std::string_view chain, TakeScope scope);

/// Gives the track the channels that a chain beginning "#NCHAN " asks for, if it has fewer.
bool ApplyFxChainChannelCount(MediaTrack* track, std::string_view chain);

} // namespace orvik
