// What a file of scripts needs: the timeline language, its recurring moves, the predicates and the book.
#pragma once

#include "battle/timeline/moves.h"
#include "battle/timeline/predicates.h"
#include "battle/timeline/script_book.h"
