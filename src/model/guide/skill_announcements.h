// Whether a protagonist skill that opens at the player's level has been announced yet: until the guided fight that
// announces it, the skill bar hides it and automatic play leaves it alone.
#pragma once

namespace gm::FightGuide {

/// The announcement of a skill function, 1 to 5, has been shown to this player.
bool isAnnounced(int functionId);

/// The skill of this template opens at the player's level and its announcement has not been shown yet.
bool awaitsAnnouncement(int skillTemplateId);

}  // namespace gm::FightGuide
