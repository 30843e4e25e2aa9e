#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace tl
{

// The states of picking a rectangle: a cross-hair follows the cursor, a drag stretches a second one away from it, and
// releasing a button fixes both.
class AreaSelection
{
public:
    void Press(POINT cursor); // of the left button
    void Move(POINT cursor);
    void Release(); // of any button

    // Where the two pairs of lines cross; nothing for a pair that is hidden.
    [[nodiscard]] std::optional<POINT> FirstCorner() const { return first_; }
    [[nodiscard]] std::optional<POINT> SecondCorner() const { return second_; }

    [[nodiscard]] bool IsFixed() const { return selected_ && !dragging_; }
    [[nodiscard]] bool HasSelection() const;
    [[nodiscard]] RECT Area() const;
    [[nodiscard]] std::string Hint(POINT cursor) const;

private:
    bool dragging_ = false;
    bool selected_ = false;
    POINT start_{};
    POINT end_{};
    std::optional<POINT> first_;
    std::optional<POINT> second_;
};

} // namespace tl
