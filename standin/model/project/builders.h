#pragma once

#include "model/project/project.h"

namespace standin {

/// Appends a track.
Track& AddTrack(Project& project, std::string name = {});

/// Makes `folder` hold the tracks that follow it, up to and including `last`.
void MakeFolder(Track& folder, Track& last);

/// Adds an item without takes. Times are seconds.
Item& AddEmptyItem(Track& track, double position, double length);

/// Adds an item with one take. A file that is no readable WAV counts as stereo and as long as the
/// item.
Item& AddAudioItem(Track& track, double position, double length,
                   const std::string& file = "audio.wav");
Take& AddAudioTake(Item& item, const std::string& file);

/// Adds an item whose source is as long as it is. Notes are placed in ticks, 960 to the quarter
/// note.
Item& AddMidiItem(Track& track, double position, double length,
                  const std::vector<MidiNote>& notes = {});

/// Adds an active envelope, shown in a lane of its own: "<VOLENV2", "<PANENV2"... Volumes are
/// amplitudes.
Envelope& AddEnvelope(Track& track, std::string_view keyword, std::vector<EnvelopePoint> points);
/// The same for "<VOLENV", "<PANENV" and "<MUTEENV" of a send or a take, and a take's "<PITCHENV".
Envelope& AddEnvelope(Send& send, std::string_view keyword, std::vector<EnvelopePoint> points);
Envelope& AddEnvelope(Take& take, std::string_view keyword, std::vector<EnvelopePoint> points);
/// The same for a parameter of an effect in `chain`.
Envelope& AddEnvelope(EffectChain& chain, int effect, int parameter,
                      std::vector<EnvelopePoint> points);

void AddAutomationItem(Envelope& envelope, double position, double length);

Send& AddSend(Track& source, Track& destination, double volume = 1);
Send& AddHardwareOutput(Track& track);

/// Appends an effect. A plug-in that is not installed yet is installed, with these parameters; a
/// name without a kind in front becomes a "VST: ".
Effect& AddEffect(Track& track, const std::string& name,
                  std::vector<EffectParameter> parameters = {});
Effect& AddEffect(Take& take, const std::string& name,
                  std::vector<EffectParameter> parameters = {});

void AddRazorArea(Track& track, double start, double end);
void AddRazorArea(Envelope& envelope, double start, double end);

} // namespace standin
