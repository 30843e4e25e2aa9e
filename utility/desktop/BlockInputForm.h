#pragma once

#include "platform/Window.h"

namespace tl
{

// Covers the primary screen and takes all input there, while being all but invisible.
class TBlockInputForm final : Window
{
public:
    TBlockInputForm();

    void Show() const;

private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

} // namespace tl
