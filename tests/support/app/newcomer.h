// A new role's first minutes, played as journeys play them: the prologue, and the town's first greetings.
#pragma once

#include <string>

#include "support/app/journey.h"

namespace test {

/// One move of the walking lesson, when it shows: tap on, walk to its spot or drag to look around.
bool followTheWalkingLesson(Journey& journey);
/// The battle's lesson in dragging the fury skill, when it shows: from the skill to the foe that it marks.
bool followTheSlideLesson(Journey& journey);
/// Plays the prologue as a newcomer who skips its story and fights automatically, until he is in town and the town's
/// greetings (a level-up, the first guide, the walking lesson, a dialogue) are behind him.
void playThePrologue(Journey& journey);
/// After the prologue: waits for the guide to the first task, tapping away the notice of a new feature.
void awaitTheFirstTasksGuide(Journey& journey);
/// Taps the first task's guide and steps frame by frame until it lets go. The task then walks him to the campaign's
/// gate, which the walking lesson leaves him near: a walk of a few frames, over before a tap's usual wait ends.
void takeTheFirstTask(Journey& journey);
/// Makes a role on the journey's server, past the prologue and raised to that level, and signs it in.
void signInAtLevel(Journey& journey, const std::string& account, int level,
                   pilot::Pilot::NewRole role = pilot::Pilot::NewRole::MAN);
/// Plays the prologue, and lets the first task's guide go with a tap on it: the newcomer stands free in town.
void reachTown(Journey& journey);

}  // namespace test
