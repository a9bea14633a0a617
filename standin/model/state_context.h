#pragma once

#include "platform/reaper/interfaces.h"

#include <functional>
#include <string>

namespace standin {

/// Project text on its way to or from the extension.
class StateContext final : public reaper::Implementation<StateContext, ProjectStateContext> {
public:
    explicit StateContext(std::string text = {}) : text_{std::move(text)} {}

    /// Each line ended by "\n".
    [[nodiscard]] const std::string& Text() const { return text_; }

    void AddLine(const char* format, ...) override;
    int GetLine(char* buffer, int size) override;
    std::int64_t GetOutputSize() override { return static_cast<std::int64_t>(text_.size()); }
    int GetTempFlag() override { return flag_; }
    void SetTempFlag(int flag) override { flag_ = flag; }

    std::function<void()> beforeFirstLine;

private:
    std::string text_;
    std::size_t readOffset_ = 0;
    int flag_ = 0;
};

} // namespace standin
