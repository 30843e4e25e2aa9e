#include "platform/HintWindow.h"
#include "utility/shots/AreaSelection.h"
#include "utility/shots/ScreenArea.h"

#include <algorithm>
#include <vector>

namespace tl
{

namespace
{

class TScreenAreaForm final : Form
{
public:
    explicit TScreenAreaForm(const TScreenArea& settings) : settings_(settings)
    {
        Create({.ClassName = "TScreenAreaForm",
                .Style = WS_POPUP,
                .ExtendedStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW,
                .Bounds = desktop_,
                .Parent = GetActiveWindow()});
    }

    std::optional<Bitmap> Run()
    {
        hint_.emplace(Handle());
        ShowModal([this] { return closing_; });
        if (!confirmed_)
            return std::nullopt;
        return Bitmap(screenshot_.Canvas(), *confirmed_);
    }

private:
    struct Line
    {
        RECT Bounds;
        bool Vertical;
    };

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message)
        {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            Paint([this](HDC dc) { FormPaint(dc); });
            return 0;
        case WM_LBUTTONDOWN:
            FormMouseDown(wParam & MK_CONTROL);
            return 0;
        case WM_MOUSEMOVE:
            FormMouseMove();
            return 0;
        case WM_LBUTTONUP:
        case WM_RBUTTONUP:
        case WM_MBUTTONUP:
            FormMouseUp(message == WM_LBUTTONUP);
            return 0;
        case WM_KEYUP:
        case WM_SYSKEYUP: // with Alt held
            FormKeyUp(wParam);
            return 0;
        case WM_CLOSE:
            closing_ = true;
            return 0;
        default:
            return Window::HandleMessage(message, wParam, lParam);
        }
    }

    void FormMouseDown(bool withControl)
    {
        cursor_ = CursorPosition();
        if (withControl && selection_.HasSelection())
            CaptureSelection();
        else
            Change([&] { selection_.Press(*cursor_); });
    }

    void FormMouseMove()
    {
        // Windows reports a move whenever a window is shown or moved, as the hint is below.
        const POINT cursor = CursorPosition();
        if (cursor_ && cursor_->x == cursor.x && cursor_->y == cursor.y)
            return;
        cursor_ = cursor;
        Change([&] { selection_.Move(cursor); });
        hint_->Show(selection_.Hint(cursor), {cursor.x + 10, cursor.y});
    }

    void FormMouseUp(bool leftButton)
    {
        Change([&] { selection_.Release(); });
        if (leftButton && settings_.CaptureOnMouseUp && selection_.HasSelection())
            CaptureSelection();
    }

    void FormKeyUp(WPARAM key)
    {
        if (key == VK_ESCAPE)
            closing_ = true;
        else if (key == VK_RETURN && selection_.HasSelection())
            CaptureSelection();
    }

    void CaptureSelection()
    {
        confirmed_ = selection_.Area();
        closing_ = true;
    }

    // Only where the lines were and where they are now needs painting.
    void Change(auto change)
    {
        const auto invalidateLines = [this] {
            for (const Line& line : Lines())
                InvalidateRect(Handle(), &line.Bounds, false);
        };
        invalidateLines();
        change();
        invalidateLines();
    }

    [[nodiscard]] std::vector<Line> Lines() const
    {
        const int width = std::clamp<int>(settings_.LineWidth, 0, std::max(desktop_.right, desktop_.bottom));
        std::vector<Line> lines;
        for (const auto& corner : {selection_.FirstCorner(), selection_.SecondCorner()})
        {
            if (!corner)
                continue;
            lines.push_back({{corner->x, 0, corner->x + width, desktop_.bottom}, true});
            lines.push_back({{0, corner->y, desktop_.right, corner->y + width}, false});
        }
        return lines;
    }

    void FormPaint(HDC dc) const
    {
        BitBlt(dc, 0, 0, desktop_.right, desktop_.bottom, screenshot_.Canvas(), 0, 0, SRCCOPY);

        // Only a pen of one pixel can be dashed, so a wide line is many thin ones.
        const COLORREF color = selection_.IsFixed() ? settings_.SelectedColor : settings_.TrackingColor;
        const UniqueGdiObject<HPEN> pen(CreatePen(settings_.PenStyle, 1, color & 0xFFFFFF));
        const auto selected = SelectInto(dc, pen.Get());
        SetBkMode(dc, TRANSPARENT);
        for (const auto& [bounds, vertical] : Lines())
        {
            for (int offset = 0; offset < (vertical ? Width(bounds) : Height(bounds)); ++offset)
            {
                const int x = bounds.left + (vertical ? offset : 0);
                const int y = bounds.top + (vertical ? 0 : offset);
                MoveToEx(dc, x, y, nullptr);
                LineTo(dc, vertical ? x : bounds.right, vertical ? bounds.bottom : y);
            }
        }
    }

    const TScreenArea& settings_;
    const RECT desktop_{0, 0, GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN)};
    const Bitmap screenshot_{WindowDC(GetDC(nullptr)).Get(), desktop_};
    AreaSelection selection_;
    std::optional<POINT> cursor_; // at the last press or move
    std::optional<HintWindow> hint_;
    std::optional<RECT> confirmed_;
    bool closing_ = false;
};

} // namespace

std::optional<Bitmap> TScreenArea::Execute() const
{
    return TScreenAreaForm(*this).Run();
}

} // namespace tl
