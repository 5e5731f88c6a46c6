// A phone shell for tests: it records which of its methods the game called, with their arguments, and answers a
// callback when the test says so, as a phone's speech or video service would.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/shell/shell.h"

namespace test {

struct ScriptedPhone : pf::PhoneShell {
    pf::PlatformId platformId() const override { return platform; }
    void callStaticMethod(const std::string&, const std::string& method, std::vector<Argument> given) override {
        calls.push_back(method);
        arguments[method] = std::move(given);
    }
    void openURL(const std::string& url) override { calls.push_back("ios " + url); }
    pf::DeviceFacts device() const override { return facts; }
    /// Calls the callback that the last call of `method` handed over as its argument number `callback`, from 0.
    void answer(const std::string& method, int callback, const std::string& text) {
        std::get<Callback>(arguments.at(method).at(callback))(text);
    }

    pf::PlatformId platform = pf::PlatformId::Android;
    pf::DeviceFacts facts;
    std::vector<std::string> calls;
    std::map<std::string, std::vector<Argument>> arguments;
};

}  // namespace test
