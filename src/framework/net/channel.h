// A connection to a server, kept by the net plugin under its id, and the TCP kind of it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace pf {
class Connection;
}

namespace fw {

class NetPlugin;
class PacketSplitter;

class Channel {
public:
    explicit Channel(int id) : _id(id) {}
    virtual ~Channel() = default;

    int id() const { return _id; }

    virtual void initialize() {}
    virtual void finalize() {}
    virtual void connect() = 0;
    virtual void disconnect() = 0;
    virtual bool connected() const = 0;
    /// Takes the bytes of one packet.
    virtual void send(std::string_view packet) = 0;

protected:
    /// The net plugin that keeps this channel, found once rather than for every packet; null until registered.
    NetPlugin* netPlugin() const { return _netPlugin; }

private:
    friend class NetPlugin;

    int _id;
    NetPlugin* _netPlugin = nullptr;
};

/// Hands whole packets to the net plugin; a subclass says what the connection's progress means to the game.
/// It never connects again by itself.
class SocketChannel : public Channel {
public:
    SocketChannel(int id, std::string ip, int port);
    ~SocketChannel() override;

    void finalize() override;
    /// Starts a new connection in place of any earlier one. Its progress is told between frames, as the network reports
    /// it: `connecting` the first time, `reconnecting` after, then one of the outcomes.
    void connect() override;
    /// Closes the connection; no callback follows.
    void disconnect() override;
    bool connected() const override;
    /// Without a connection nothing is sent, and the console says so.
    void send(std::string_view packet) override;

    const std::string& ip() const { return _ip; }
    int port() const { return _port; }

protected:
    virtual void receive(std::string_view packet);

    // `content` describes the step for the console.
    virtual void connecting(const std::string& content) = 0;
    virtual void reconnecting(const std::string& content) = 0;
    virtual void connectSuccess(const std::string& content) = 0;
    virtual void connectFailure(const std::string& content) = 0;
    virtual void closed(const std::string& content) = 0;
    virtual void error(const std::string& content) = 0;

private:
    using Callback = void (SocketChannel::*)(const std::string&);

    void onBytes(std::string_view bytes);
    void tell(Callback callback, const std::string& content);
    void endWith(Callback callback, std::string content);
    std::string address() const;

    std::string _ip;
    int _port;
    std::unique_ptr<pf::Connection> _connection;
    std::unique_ptr<PacketSplitter> _splitter;
    unsigned _streams = 0;  // Counts the connections ended, so that a read knows when its own has.
    bool _hasConnectedBefore = false;
};

}  // namespace fw
