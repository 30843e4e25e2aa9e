#include "host/Publication.h"
#include "tests/support/PluginTest.h"

#include <set>

namespace tl
{

TEST_CASE_FIXTURE(PluginTest, "docs/actions.md has every action, in its category and with its parameters")
{
    // "Strings tlLeftStr ..v"
    std::multiset<std::string> registered, documented;
    std::string category;
    for (const Plugin& plugin : Plugins)
    {
        for (const Plugin::Row& row : plugin.Rows)
        {
            std::string shape;
            for (int slot = 0; slot < row.ParamCount; ++slot)
                shape += row.Kinds[slot] == 6 ? 'v' : '.';
            if (row.Number == 0)
                category = row.Name;
            else
                registered.insert(Concat(category, ' ', row.Name, ' ', shape));
        }
    }

    for (const std::string& text : LinesOf(ReadSourceFile("docs/actions.md")))
    {
        if (text.starts_with("## "))
            category = text.substr(3);
        if (!text.starts_with("- `tl"))
            continue;
        const ScriptLine line = ParseScriptLine(text.substr(3, text.find('`', 3) - 3));
        std::string shape;
        for (const std::string& argument : line.Arguments)
            shape += argument.starts_with('[') ? 'v' : '.';
        documented.insert(Concat(category, ' ', line.Command, ' ', shape));
    }

    for (const std::string& action : registered)
        CHECK_MESSAGE(documented.count(action) == 1, action);
    CHECK(documented.size() == registered.size());
}

TEST_CASE_FIXTURE(PluginTest, "the scripts in the README play")
{
    std::string script;
    bool inScript = false;
    for (const std::string& line : LinesOf(ReadSourceFile("README.md")))
    {
        if (line == "```")
            inScript = !inScript;
        else if (inScript)
            script += line + '\n';
    }
    PlayPublication(*this, script);
    CHECK(GetVariable("Due") == "2/29/2024");
    CHECK(GetVariable("Result") == "True");
    CHECK(GetVariable("Problem") == R"(tlUtil: The file "C:\missing.txt" not exists)");
}

} // namespace tl
