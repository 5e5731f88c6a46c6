// A game server played by the test: it stands in for the network, pushes messages and keeps the client's requests.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/net/message.h"
#include "framework/net/packer.h"
#include "platform/io/tcp.h"

namespace test {

/// Fills a message from protobuf text format; throws when the text does not fit it.
void parseText(const std::string& text, fw::Message& message);

template <class M>
M message(const std::string& text = {}) {
    M parsed;
    parseText(text, parsed);
    return parsed;
}

class ScriptedPeer : public pf::Network {
public:
    std::unique_ptr<pf::Connection> connect(const std::string& host, uint16_t port,
                                            pf::ConnectionListener listener) override;
    /// Accepts or refuses a connection that is waiting.
    void poll() override;

    /// The client has handled the message when this returns: `push<p14::sc_14003>("result: 1 copper_num: 50")`.
    template <class M>
    void push(const std::string& text = {}) {
        push(message<M>(text));
    }
    void push(const fw::Message& message);
    void pushBytes(std::string_view bytes);

    /// The requests of one kind so far, oldest first.
    template <class M>
    std::vector<M> sent() const {
        std::vector<M> requests;
        for (const std::string& body : bodiesOf(M::default_instance())) {
            requests.emplace_back().ParsePartialFromString(body);
        }
        return requests;
    }

    /// The same in one-line text format: `EXPECT_THAT(sentTexts<p14::cs_14012>(), ElementsAre("cell_num: 2"))`.
    template <class M>
    std::vector<std::string> sentTexts() const {
        std::vector<std::string> texts;
        for (const M& request : sent<M>()) texts.push_back(request.ShortDebugString());
        return texts;
    }

    /// Throws when there is none.
    template <class M>
    M lastSent() const {
        M request;
        request.ParsePartialFromString(lastBodyOf(request));
        return request;
    }

    /// The ids of all requests so far, in order.
    std::vector<int> sentIds() const;
    void clearSent() { _requests.clear(); }

    bool isConnected() const;
    void refuseConnections(bool refuse) { _refuses = refuse; }
    void closeConnection();
    void breakConnection();

private:
    struct Link;
    class ClientEnd;
    struct Request {
        int id;
        std::string body;
    };

    std::shared_ptr<Link> connectedLink() const;
    void takeBytes(std::string_view bytes);
    std::vector<std::string> bodiesOf(const fw::Message& kind) const;
    std::string lastBodyOf(const fw::Message& kind) const;

    std::weak_ptr<Link> _link;
    fw::PacketSplitter _splitter;
    std::vector<Request> _requests;
    bool _refuses = false;
};

}  // namespace test
