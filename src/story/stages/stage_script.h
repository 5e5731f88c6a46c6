// What a file of stage scripts needs: the timeline language, the story's builders and the table of scripts.
#pragma once

#include "battle/timeline/moves.h"
#include "battle/timeline/predicates.h"
#include "story/stages/builders.h"
#include "story/stages/cast.h"
#include "story/stages/staging.h"
#include "story/world_story_effect.h"
