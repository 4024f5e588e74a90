/*
 * Installs a static hook that passes each platform file call to the one living object. The hook
 * logs the call, then runs a waiting action, then answers with the failure set for that kind, or 0
 * for none.
 */
#include "support/file_calls.h"

#include <cstdlib>

namespace
{

cFileCalls* s_Current = nullptr;

} // namespace

cFileCalls::cFileCalls()
{
    // A second object would take over the hook and then clear it under the first.
    if (s_Current)
        std::abort();
    s_Current = this;
    platform::SetFileCallHook(Hook);
}

cFileCalls::~cFileCalls()
{
    // The hook goes first, as it uses the pointer unchecked.
    platform::SetFileCallHook(nullptr);
    s_Current = nullptr;
}

std::vector<std::string> cFileCalls::Steps() const
{
    static const std::map<platform::eFileCall, std::string> kNames = {
        {platform::eFileCall::Create, "create"}, {platform::eFileCall::Write, "write"},
        {platform::eFileCall::Flush, "flush"},   {platform::eFileCall::Sync, "sync"},
        {platform::eFileCall::Close, "close"},   {platform::eFileCall::Rename, "rename"},
        {platform::eFileCall::Remove, "remove"}, {platform::eFileCall::SyncFolder, "sync folder"},
    };
    std::vector<std::string> steps;
    for (const sCall& call : calls)
        steps.push_back(kNames.at(call.call));
    return steps;
}

int cFileCalls::Hook(const platform::sFileCall& call)
{
    cFileCalls& self = *s_Current;
    self.calls.push_back({call.call, call.path ? call.path : "", call.to ? call.to : ""});
    if (const auto action = self.actions.find(call.call); action != self.actions.end())
    {
        // Taken out first: the action may make calls of the same kind.
        const std::function<void()> run = std::move(action->second);
        self.actions.erase(action);
        run();
    }
    // Looked up after the action, so an action can still set or change the failure of this very
    // call.
    const auto failure = self.failures.find(call.call);
    return failure == self.failures.end() ? 0 : failure->second;
}
