// The explicit list of script files: a static library would drop one that registered itself.
#include "battle/timeline/script_book.h"

namespace gm::Script {

void addBuffVisuals(ScriptBook& book);
void addSampleScripts(ScriptBook& book);
void addProtagonistSkills(ScriptBook& book);
void addAttacks60(ScriptBook& book);
void addAttacks8000(ScriptBook& book);
void addAttacks8009(ScriptBook& book);
void addAttacks8200(ScriptBook& book);
void addAttacks8209(ScriptBook& book);
void addAttacks8400(ScriptBook& book);
void addShowcases(ScriptBook& book);

void addAllScripts(ScriptBook& book) {
    addBuffVisuals(book);
    addSampleScripts(book);
    addProtagonistSkills(book);
    addAttacks60(book);
    addAttacks8000(book);
    addAttacks8009(book);
    addAttacks8200(book);
    addAttacks8209(book);
    addAttacks8400(book);
    addShowcases(book);
}

}  // namespace gm::Script
