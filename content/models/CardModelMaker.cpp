/*
 * Turns the first enable into one AddCardModels call; made_ blocks repeats.
 */
#include "content/models/CardModelMaker.h"

#include "content/models/CardModels.h"

namespace dl {

void CardModelMaker::OnEnable() {
    if (made_) return;
    made_ = true;
    content::AddCardModels(world());
}

}  // namespace dl
