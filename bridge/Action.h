#pragma once

#include "bridge/TextRules.h"
#include "bridge/WholeNumbers.h"
#include "platform/Errors.h"
#include "platform/ZStringView.h"

#include <cstdint>
#include <span>

namespace tl
{

// The three kinds of parameter. Each is a view of the host's text, valid during the action.

using Text = ZStringView;

// Still a text: each action reads it in its own way.
struct Number : Text
{
    using Text::Text;
};

// A publication variable, by name.
class Variable
{
public:
    explicit Variable(Text name) noexcept : name_(name) {}

    [[nodiscard]] Text Name() const noexcept { return name_; }

    void Set(Text value) const;
    void SetNumber(std::int64_t value) const;
    void SetBoolean(bool value) const;

    // Writes the variables named after this one, followed by 0, 1, 2 and so on.
    void SetList(std::span<const std::string> values) const;

    // The same, and then how many they are. `count` must hold 0 already: an empty list leaves it so.
    void SetCountedList(std::span<const std::string> values, Variable count) const;

private:
    Text name_;
};

// The action that is running.
class Action
{
public:
    explicit Action(int number) noexcept : number_(number) {}

    bool FailWithInvalidArguments() const;
    bool FailWithInvalidArguments(Variable result) const;

private:
    int number_;
};

// The standard endings of an action. A failure writes "LastError" first, so that the publication's error hook runs
// before `result` turns "False". Each gives the value that the action returns.

bool Fail(Text message);
bool Fail(Text message, Variable result);
bool FailWithLastError(Variable result);

// "True" or "False", without a message.
bool Conclude(bool succeeded, Variable result);

// "True", or the failure of the system call just made.
bool ConcludeSystemCall(bool succeeded, Variable result);

// Runs `work`. A `Failure` raised by it is reported; anything else leaves the action, and nbExecAction then writes
// "LastError" alone.
template <class Failure = std::exception, class Work>
bool Attempt(Variable result, Work&& work)
{
    const auto failure = FailureOf<Failure>(work);
    return !failure || Fail(*failure, result);
}

// The same, for work that has no other result than "True".
template <class Failure = std::exception, class Work>
bool ConcludeAttempt(Variable result, Work&& work)
{
    return Attempt<Failure>(result, work) && Conclude(true, result);
}

} // namespace tl
