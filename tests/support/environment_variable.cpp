/*
 * Sets the variable on construction and undoes that on destruction.
 */
#include "support/environment_variable.h"

#include <cstdlib>

cEnvironmentVariable::cEnvironmentVariable(const char* name, const char* value) : name(name)
{
    // Copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name))
        previous = old;
    setenv(name, value, 1);
}

cEnvironmentVariable::~cEnvironmentVariable()
{
    if (previous)
        setenv(name.c_str(), previous->c_str(), 1);
    else
        unsetenv(name.c_str());
}
