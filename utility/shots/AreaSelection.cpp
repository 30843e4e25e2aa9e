#include "utility/shots/AreaSelection.h"

#include "platform/Format.h"
#include "platform/Window.h"

#include <algorithm>

namespace tl
{

void AreaSelection::Press(POINT cursor)
{
    dragging_ = true;
    selected_ = false;
    first_ = start_ = cursor;
    second_.reset();
}

void AreaSelection::Move(POINT cursor)
{
    if (dragging_)
    {
        second_ = end_ = cursor;
        selected_ = true;
    }
    else if (!selected_)
    {
        first_ = cursor;
        second_.reset();
    }
}

void AreaSelection::Release()
{
    dragging_ = false;
    selected_ = first_ && second_ && first_->x != second_->x && first_->y != second_->y;
}

bool AreaSelection::HasSelection() const
{
    const RECT area = Area();
    return selected_ && !IsRectEmpty(&area);
}

RECT AreaSelection::Area() const
{
    return {std::min(start_.x, end_.x), std::min(start_.y, end_.y), std::max(start_.x, end_.x),
            std::max(start_.y, end_.y)};
}

std::string AreaSelection::Hint(POINT cursor) const
{
    const RECT area = Area();
    const std::string position = Format("%d,%d", cursor.x, cursor.y);
    return IsRectEmpty(&area) ? position : Format("%s - %d,%d", position, Width(area), Height(area));
}

} // namespace tl
