// The explicit list of script files: a static library would drop one that registered itself.
#include "battle/timeline/script_book.h"

namespace gm::Script {

void addBuffVisuals(ScriptBook& book);
void addSampleScripts(ScriptBook& book);

void addAllScripts(ScriptBook& book) {
    addBuffVisuals(book);
    addSampleScripts(book);
}

}  // namespace gm::Script
