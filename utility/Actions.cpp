#include "utility/Actions.h"

#include "platform/Format.h"
#include "platform/Modules.h"
#include "utility/Resources.h"

namespace tl
{

bool FailWithMissingFile(Text file, Variable result)
{
    return Fail(Format(LoadText(SFileNotExists), file), result);
}

} // namespace tl
