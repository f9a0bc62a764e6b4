// The category in play, the map items that move with the map and that a question shows; and
// the picture objects among them.
#include "quiz/form1.h"

namespace quiz {

Form1::IdRange Form1::CategoryInPlay() const {
    return {s_.CategoryFirst, s_.CategoryFirst + s_.GroupSize[s_.Category] - 1};
}

Form1::IdRange Form1::MountainRanges() const {
    return {s_.MountainFirst, s_.MountainFirst + s_.MountainCount - 1};
}

Form1::IdRange Form1::Rivers() const {
    return {s_.RiverFirst, s_.RiverFirst + s_.RiverCount - 1};
}

bool Form1::IsPictureObject(int id) const {
    return MountainRanges().Contains(id) || Rivers().Contains(id);
}

void Form1::SetItemsVisible(IdRange items, bool visible) {
    for (int i = items.first; i <= items.last; ++i)
        e_.Image3[i].Visible = visible;
}

void Form1::ShowHitAreasInPlay() {
    SetItemsVisible(CategoryInPlay(), true);
    // The outline pictures belong to the category but are shown only by a choice question.
    if (s_.Category == 2)
        SetItemsVisible(MountainRanges(), false);
    if (s_.Category == 3)
        SetItemsVisible(Rivers(), false);
}

} // namespace quiz
