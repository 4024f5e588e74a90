// An environment variable set for a while (a test's SDL driver, its data folder) and put back as it
// was, set or not, when the object goes.
#pragma once

#include <optional>
#include <string>

class cEnvironmentVariable
{
  public:
    cEnvironmentVariable(const char* name, const char* value);
    ~cEnvironmentVariable();
    cEnvironmentVariable(const cEnvironmentVariable&) = delete;
    cEnvironmentVariable& operator=(const cEnvironmentVariable&) = delete;

  private:
    std::string name;
    std::optional<std::string> previous;
};
