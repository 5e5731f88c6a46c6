// What the app around the game offers: speech, video, web pages, the channel's account and players' head pictures.
// Each class is an interface whose own bodies are the desktop's behaviour; a phone build or a test overrides them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace pf {

enum class PlatformId { Windows = 0, Linux = 1, Mac = 2, Android = 3, IPhone = 4, IPad = 5 };

/// What the phone tells of itself when the player signs in; a field stays empty where it cannot tell.
struct DeviceFacts {
    std::string id;
    std::string os;
    std::string osVersion;
    std::string name;
    std::string model;
    std::string screen;
    std::string networkOperator;
    std::string networkMode;
};

/// The phone's own code.
class PhoneShell {
public:
    /// Called by the shell between frames, with one text.
    using Callback = std::function<void(const std::string&)>;
    using Argument = std::variant<int, bool, std::string, Callback>;

    virtual ~PhoneShell() = default;

    /// Every desktop counts as platform 0.
    virtual PlatformId platformId() const { return PlatformId::Windows; }
    /// Calls a static method of the Android shell; the class path is written with slashes.
    virtual void callStaticMethod(const std::string& classPath, const std::string& method,
                                  std::vector<Argument> arguments = {}) {}
    /// Opens a page through the iOS bridge.
    virtual void openURL(const std::string& url) {}
    /// The desktop names its system and nothing more.
    virtual DeviceFacts device() const;

    bool inAndroid() const { return platformId() == PlatformId::Android; }
    bool inIos() const { return platformId() == PlatformId::IPhone || platformId() == PlatformId::IPad; }
};

/// Who the distribution channel says the player is.
struct ChannelIdentity {
    std::string userName;
    std::string site;
    int platformId = 0;
    std::string signature;
    std::string token;
    int timeStamp = 0;
    std::string userExt;  ///< whatever else the channel says of the account
    std::string suid;
};

/// The distribution channel's account and payment service.
class ChannelAccount {
public:
    /// The named fields of a payment request, in order.
    using Payment = std::vector<std::pair<std::string, std::string>>;

    virtual ~ChannelAccount() = default;

    /// The desktop has no account service: the player is whoever they say they are, and the server decides.
    virtual void signIn(const std::string& typedName, std::function<void(const ChannelIdentity&)> done);
    /// Hands a recharge to the channel. The desktop takes no money.
    virtual void excharge(const Payment& payment);
    virtual void removeSDKIcon() {}
    virtual void authorizeCount(bool switchAccount, int code) {}
};

/// The pictures that players choose for their own heads.
class HeadPictures {
public:
    virtual ~HeadPictures() = default;

    /// Lets the player pick or take a picture; `done` gets its bytes, or no bytes when there is none, as on the
    /// desktop.
    virtual void choose(bool fromCamera, std::function<void(const std::string& bytes)> done) { done({}); }
};

struct Shell {
    std::shared_ptr<PhoneShell> phone = std::make_shared<PhoneShell>();
    std::shared_ptr<ChannelAccount> account = std::make_shared<ChannelAccount>();
    std::shared_ptr<HeadPictures> heads = std::make_shared<HeadPictures>();
};

}  // namespace pf
