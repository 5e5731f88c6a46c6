#include "ui/text/phrase_labels.h"

#include "platform/nodes/text.h"
#include "platform/widgets/label.h"

namespace gm {

void breakLinesBetweenPhrases(pf::Label& label, bool breaks) {
    for (const auto& part : label.parts()) {
        if (const auto text = std::dynamic_pointer_cast<pf::Text>(part)) text->setBreaksBetweenPhrases(breaks);
    }
    label.setArea(label.area());  // the label takes the size of its lines again
}

}  // namespace gm
