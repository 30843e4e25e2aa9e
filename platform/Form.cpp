#include "platform/Form.h"

#include "platform/Bitmap.h"
#include "platform/Messages.h"
#include "platform/Modality.h"

namespace tl
{

void Form::Paint(const std::function<void(HDC)>& draw)
{
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(Handle(), &paint);
    const ScopeExit endPaint([&] { EndPaint(Handle(), &paint); });
    const RECT& area = paint.rcPaint;
    if (!dc || IsRectEmpty(&area))
        return;

    const Bitmap buffer(Width(area), Height(area));
    SetWindowOrgEx(buffer.Canvas(), area.left, area.top, nullptr);
    draw(buffer.Canvas());
    BitBlt(dc, area.left, area.top, Width(area), Height(area), buffer.Canvas(), area.left, area.top, SRCCOPY);
}

void Form::ShowModal(const std::function<bool()>& finished)
{
    ModalState modal;
    const ScopeExit hide([&] {
        modal.EnableWindows(); // before this window goes, or Windows would activate another program
        ShowWindow(Handle(), SW_HIDE);
    });

    ReleaseCapture();
    modal.DisableWindows();
    ShowWindow(Handle(), SW_SHOW);
    SetForegroundWindow(Handle());
    RunMessageLoop([&] { return !Handle() || finished(); });
}

} // namespace tl
