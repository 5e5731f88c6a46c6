/*
 * Passes video playback and web links on to the phone's shell: static Java methods of the app's
 * activities on Android, and for links on iOS a call on the shell itself. Each call looks the
 * shell up afresh through the current runtime.
 */
#include "model/core/shell_bridges.h"

#include "framework/runtime.h"
#include "platform/base/log.h"
#include "platform/shell/shell.h"

namespace gm::Common {
namespace {

constexpr char APP_ACTIVITY[] = "com/vexa/union/AppActivity";
constexpr char VIDEO_ACTIVITY[] = "com/vexa/union/video/VideoActivity";

pf::PhoneShell& phone() {
    return *fw::Runtime::current().shell().phone;
}

}  // namespace

void VideoManager::play(const std::string& fname, std::function<void()> endCb) {
    // `endCb` is called unchecked, here and after a video, so it must not be empty.
    if (!phone().inAndroid()) return endCb();
    const pf::PhoneShell::Callback ended = [endCb = std::move(endCb)](const std::string&) { endCb(); };
    phone().callStaticMethod(APP_ACTIVITY, "playVideo", {fname, ended});
}

void VideoManager::stop() {
    if (phone().inAndroid()) phone().callStaticMethod(VIDEO_ACTIVITY, "stopVideo");
}

void WebManager::openURL(const std::string& url) {
    pf::log("WebManager", "openURL " + url);
    if (phone().inAndroid()) phone().callStaticMethod(APP_ACTIVITY, "openURL", {url});
    if (phone().inIos()) phone().openURL(url);
}

}  // namespace gm::Common
