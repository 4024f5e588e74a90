// The platform's steps of replacing a file, seen from a test: every call the platform is asked to
// make while the object lives, in order, and failures the test puts in their way. One object at a
// time.
#pragma once

#include "platform/system.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class cFileCalls
{
  public:
    struct sCall
    {
        platform::eFileCall call;
        std::string path; // empty for the calls on an open file
        std::string to;   // a rename's
    };

    cFileCalls();
    ~cFileCalls();
    cFileCalls(const cFileCalls&) = delete;
    cFileCalls& operator=(const cFileCalls&) = delete;

    // Every call asked for, the failed ones too.
    const std::vector<sCall>& Calls() const { return calls; }
    // Their kinds by name ("create", "write", "flush", "sync", "close", "rename", "remove",
    // "sync folder"), to compare with the order a test expects.
    std::vector<std::string> Steps() const;
    // From now on every call of the kind fails with the errno value instead of being made.
    void Fail(platform::eFileCall call, int error) { failures[call] = error; }
    // Runs once, just before the first call of the kind is made; what it asks for is seen too.
    void Before(platform::eFileCall call, std::function<void()> action) { actions[call] = std::move(action); }

  private:
    static int Hook(const platform::sFileCall& call);

    std::vector<sCall> calls;
    std::map<platform::eFileCall, int> failures;
    std::map<platform::eFileCall, std::function<void()>> actions;
};
