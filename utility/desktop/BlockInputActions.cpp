#include "utility/Actions.h"
#include "utility/desktop/BlockInputForm.h"

#include <memory>

namespace tl
{

namespace
{

std::unique_ptr<TBlockInputForm> blockInputForm;

} // namespace

bool BlockInputActionExec(const Action&, Text block, Variable result)
{
    return ConcludeSystemCall(BlockInput(TextToBoolean(block)), result);
}

bool BlockInputExActionExec(const Action&, Text block, Variable result)
{
    if (TextToBoolean(block) == (blockInputForm != nullptr))
        return Conclude(false, result);

    // The pointer changes first: showing or destroying the form moves the focus, which may run script.
    if (blockInputForm)
    {
        blockInputForm.reset();
    }
    else
    {
        blockInputForm = std::make_unique<TBlockInputForm>();
        blockInputForm->Show();
    }
    return Conclude(true, result);
}

} // namespace tl
