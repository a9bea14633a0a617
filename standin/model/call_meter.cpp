#include "model/call_meter.h"

#include "model/host.h"
#include "model/rules.h"

#include <utility>

namespace standin {
namespace {

const char* g_CurrentName = "the test";

} // namespace

HostCall::HostCall(const char* name, CallingThread allowed)
{
    // Product code that a test program links lives on after the test's host.
    if (!Host::IsRunning()) {
        allowed_ = false;
        return;
    }

    CallMeter& meter = Host::Current().calls;
    if (std::this_thread::get_id() != meter.interfaceThread_) {
        allowed_ = allowed == CallingThread::Any;
        if (!allowed_)
            BreakRule(std::string{name} +
                      " was called from another thread than the interface thread");
        return;
    }

    meter_ = &meter;
    outerName_ = std::exchange(g_CurrentName, name);
    ++meter.count_;
    if (meter.depth_++ == 0 && meter.measuring_)
        meter.entered_ = std::chrono::steady_clock::now();
}

HostCall::~HostCall()
{
    if (!meter_)
        return;
    g_CurrentName = outerName_;
    if (--meter_->depth_ == 0 && meter_->measuring_)
        meter_->inside_ += std::chrono::steady_clock::now() - meter_->entered_;
}

const char* HostCall::CurrentName()
{
    return g_CurrentName;
}

} // namespace standin
