#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace standin {

/// The buttons of a message box, numbered as Windows and the host number them.
enum class Button { Ok = 1, Cancel, Abort, Retry, Ignore, Yes, No };

struct ShownBox {
    std::string title;
    std::string text;
    Button answer = Button::Ok;
};

/// Answers and records message boxes, whether the host or Windows was asked to show them.
class MessageBoxes {
public:
    /// Queues the answer to a coming box. A box with none queued gets its most cautious button.
    void Answer(Button button) { answers_.push_back(button); }

    [[nodiscard]] const std::vector<ShownBox>& Shown() const { return shown_; }

    /// Keeps a box open for the length of `whileOpen`, then answers it. `buttons` is the box's type
    /// number: 0 OK, 1 OK and Cancel, and so on.
    Button Show(std::string title, std::string text, int buttons);

    /// What happens behind an open box. The host sets it to one timer tick. It is not re-entered.
    std::function<void()> whileOpen;

private:
    Button NextAnswer(int buttons);

    std::deque<Button> answers_;
    std::vector<ShownBox> shown_;
    bool open_ = false;
};

} // namespace standin
