// The state that the underground city and the guild copy have in common, so that one boss panel serves both.
#pragma once

#include <vector>

#include "framework/binding/property.h"
#include "framework/util/lists.h"

namespace gm {

class TeamDungeon {
public:
    explicit TeamDungeon(int awardsADay) : totalAwardCount(awardsADay) {}

    const int totalAwardCount;
    fw::Property<int> leftAwardCount;
    /// Only grows: write it with `addPassedDuplicates`.
    fw::Property<std::vector<int>> passDuplicateIDList;
    /// The leader's automatic start.
    bool autoBeginState = false;

    bool judgeDuplicateHasPass(int id) const { return fw::contains(passDuplicateIDList(), id); }

    /// Announces once, if any id is new.
    template <class Ids>
    void addPassedDuplicates(const Ids& ids) {
        std::vector<int> passed = passDuplicateIDList();
        for (const int id : ids) {
            if (!fw::contains(passed, id)) passed.push_back(id);
        }
        passDuplicateIDList = std::move(passed);
    }
};

}  // namespace gm
