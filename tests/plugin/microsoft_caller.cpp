// Compiled by Clang for Microsoft's ABI, as the host is. It includes nothing of ours: it declares
// the class in the ordinary way, virtual destructor and all.

class ControlSurface {
public:
    virtual ~ControlSurface();
    virtual const char* GetTypeString();
    virtual const char* GetDescString();
    virtual const char* GetConfigString();
    virtual void CloseNoReset();
    virtual void Run();
    virtual void SetTrackListChange();
};

extern "C" const char* CallGetTypeString(ControlSurface* surface)
{
    return surface->GetTypeString();
}

extern "C" void CallSetTrackListChange(ControlSurface* surface)
{
    surface->SetTrackListChange();
}

extern "C" void CallDelete(ControlSurface* surface)
{
    delete surface;
}
