// The moon formation as the server reports it: the carried secret art, and one's own and the team leader's stones.
#pragma once

#include "framework/command.h"
#include "framework/data_proxy.h"

namespace gm::Moon {

struct Stone {
    int pos = 0;
    int tempId = 0;
};

struct Vo {
    fw::Property<int> myAoyiId;  ///< the item template; 0 is none
    fw::Property<std::vector<Stone>> myMoonPro;
    fw::Property<std::vector<Stone>> headerMoonPro;
};

/// The client asks for none of this; it only hears what the server pushes.
class Command : public fw::Command {
public:
    explicit Command(Vo& vo);
    void initialize() override;

private:
    Vo& _vo;
};

class DataProxy : public fw::DataProxy {
public:
    DataProxy();
    void initialize() override;

    const Vo& vo() const { return _vo; }
    Command& command() const { return *fw::findCommand<Command>(); }

private:
    Vo _vo;
};

}  // namespace gm::Moon
