#include "bridge/Action.h"

#include "bridge/Resources.h"
#include "bridge/Variables.h"
#include "platform/Format.h"
#include "platform/Modules.h"

namespace tl
{

void Variable::Set(Text value) const
{
    SetHostVariable(name_, value);
}

void Variable::SetNumber(std::int64_t value) const
{
    Set(ToDecimal(value));
}

void Variable::SetBoolean(bool value) const
{
    Set(value ? "True" : "False");
}

void Variable::SetList(std::span<const std::string> values) const
{
    int index = 0;
    for (const std::string& value : values)
        SetHostArrayVariable(index++, name_, value);
}

void Variable::SetCountedList(std::span<const std::string> values, Variable count) const
{
    SetList(values);
    if (!values.empty())
        count.SetNumber(values.size());
}

bool Action::FailWithInvalidArguments() const
{
    return Fail(Format(LoadText(SInvalidArguments), LoadText(ActionNameId(number_))));
}

bool Action::FailWithInvalidArguments(Variable result) const
{
    FailWithInvalidArguments();
    return Conclude(false, result);
}

bool Fail(Text message)
{
    SetHostVariable(LastErrorVariable, message);
    return false;
}

bool Fail(Text message, Variable result)
{
    Fail(message);
    return Conclude(false, result);
}

bool FailWithLastError(Variable result)
{
    return Fail(DescribeError(GetLastError()), result);
}

bool Conclude(bool succeeded, Variable result)
{
    result.SetBoolean(succeeded);
    return succeeded;
}

bool ConcludeSystemCall(bool succeeded, Variable result)
{
    return succeeded ? Conclude(true, result) : FailWithLastError(result);
}

} // namespace tl
