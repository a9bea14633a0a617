#pragma once

#include "platform/reaper/host_object.h"
#include "platform/reaper/types.h"

#include <cstdint>

/// Hears of changes to the project and the transport, on the interface thread.
class IReaperControlSurface : public reaper::HostObject {
public:
    virtual const char* GetTypeString() { return ""; }
    virtual const char* GetDescString() { return ""; }
    virtual const char* GetConfigString() { return ""; }
    virtual void CloseNoReset() {}
    virtual void Run() {}
    virtual void SetTrackListChange() {}
    virtual void SetSurfaceVolume(MediaTrack*, double /*volume*/) {}
    virtual void SetSurfacePan(MediaTrack*, double /*pan*/) {}
    virtual void SetSurfaceMute(MediaTrack*, bool /*muted*/) {}
    virtual void SetSurfaceSelected(MediaTrack*, bool /*selected*/) {}
    virtual void SetSurfaceSolo(MediaTrack*, bool /*soloed*/) {}
    virtual void SetSurfaceRecArm(MediaTrack*, bool /*armed*/) {}
    virtual void SetPlayState(bool /*playing*/, bool /*paused*/, bool /*recording*/) {}
    virtual void SetRepeatState(bool /*repeating*/) {}
    virtual void SetTrackTitle(MediaTrack*, const char* /*title*/) {}
    virtual bool GetTouchState(MediaTrack*, int /*isPan*/) { return false; }
    virtual void SetAutoMode(int /*mode*/) {}
    virtual void ResetCachedVolPanStates() {}
    virtual void OnTrackSelection(MediaTrack*) {}
    virtual bool IsKeyDown(int /*key*/) { return false; }
    virtual int Extended(int /*call*/, void*, void*, void*) { return 0; }

protected:
    ~IReaperControlSurface() = default;
};

/// The text of a project as it is being read or written.
class ProjectStateContext : public reaper::HostObject {
public:
    /// `format` is a printf format: never pass data as it.
    virtual void AddLine(const char* format, ...) = 0;
    /// Returns 0, or -1 at the end of the text.
    virtual int GetLine(char* buffer, int size) = 0;
    virtual std::int64_t GetOutputSize() = 0;
    virtual int GetTempFlag() = 0;
    virtual void SetTempFlag(int flag) = 0;

protected:
    ~ProjectStateContext() = default;
};

namespace reaper {

/// A bitmap that the host can draw into.
class HostBitmap : public HostObject {
public:
    virtual std::uint32_t* GetPixels() = 0;
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    /// The distance between rows, in pixels.
    virtual int GetRowSpan() = 0;
    virtual bool IsFlipped() { return false; }
    virtual bool Resize(int width, int height) = 0;
    virtual void* GetDeviceContext() { return nullptr; }
    virtual std::int64_t Extended(int /*call*/, void*) { return 0; }

protected:
    ~HostBitmap() = default;
};

} // namespace reaper
