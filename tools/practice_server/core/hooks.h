// How features hear of each other without including each other.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "practice_server/core/records.h"

namespace practice {

struct Player;

/// Listeners are added while features are installed, and run in that order.
template <class... Arguments>
class Hook {
public:
    void add(std::function<void(Arguments...)> listener) { _listeners.push_back(std::move(listener)); }

    void operator()(Arguments... arguments) const {
        for (const auto& listener : _listeners) listener(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> _listeners;
};

struct BattleOutcome {
    int combatId = 0;  ///< the row of the combat table
    bool won = false;
    int stars = 0;
    int damage = 0;
};

struct Hooks {
    /// An account's role was made and has its starting heroes and items. The place to furnish a veteran.
    Hook<Player&> created;
    /// After the record and the sign-in pushes have gone out.
    Hook<Player&> signedIn;
    Hook<Player&> signedOut;
    /// The player's `today` states have just been dropped.
    Hook<Player&> newDay;
    /// Once for each level, with that level.
    Hook<Player&, int> levelGained;
    /// With the stage's id and the stars of this pass.
    Hook<Player&, int, int> stagePassed;
    /// Raised by whichever feature ran the battle.
    Hook<Player&, const BattleOutcome&> battleEnded;
    /// With the request's id, whatever came of it. Enough to count deeds for tasks.
    Hook<Player&, int> requestHandled;
    /// A deed that only its feature can tell: a task's action word and what it was done with (a hero, an altar).
    Hook<Player&, std::string_view, int> deedDone;
    /// A settled recharge, with the crystals it paid for.
    Hook<Player&, int> recharged;
    /// The client has built the player's map and asked who is there: the time to send monsters.
    Hook<Player&> mapShown;
    /// Adds what equipment, totems and the like give to a fighter's attributes.
    Hook<Player&, const Hero&, Attributes&> addBonuses;
};

}  // namespace practice
