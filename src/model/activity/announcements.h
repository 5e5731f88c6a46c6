// What the client announces by itself in the chat and the scrolling broadcast. Nothing goes to the server.
#pragma once

#include <string>
#include <vector>

namespace gm::Activity {

/// Scrolls the text of that unique id, as if the server had sent it.
void queueBroadcast(int textId, const std::vector<std::string>& params = {});

/// A system line, in markup, in the world or the team channel.
void postWorldLine(const std::string& markup);
void postTeamLine(const std::string& markup);

}  // namespace gm::Activity
