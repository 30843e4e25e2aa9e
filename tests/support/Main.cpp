#define DOCTEST_CONFIG_IMPLEMENT
#include <doctest.h>

#include <iostream>

int main(int argumentCount, char** arguments)
{
    std::cout << std::unitbuf; // so that a test that runs out of time still shows how far it came
    return doctest::Context(argumentCount, arguments).run();
}
