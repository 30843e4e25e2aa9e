#pragma once

#include "bridge/Catalogue.h"

namespace tl
{

// The prototype of every action routine, made from its catalogue row. A definition whose parameters differ from the
// row's kinds has no prototype, and so does not compile.
#define CATEGORY(order, text)
#define ACTION(number, name, routine, kinds, hint) Signature<void kinds>::Routine routine;
#include "utility/Catalogue.inc"
#undef CATEGORY
#undef ACTION

// "LastError" names the file, and `result` turns "False".
bool FailWithMissingFile(Text file, Variable result);

} // namespace tl
