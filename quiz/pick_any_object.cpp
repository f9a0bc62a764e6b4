// The draw of the all-objects mode: any object not yet asked, and its category in play.
#include "quiz/form1.h"

#include <cmath>

namespace quiz {

void Form1::PickAnyObject() {
    random_.Reseed(s_.Seconds);
    // The product is rounded to the nearest id, halves to the even one (the default rounding
    // mode), so ids 0 and 61 carry half the weight of the others.
    do {
        const float product = random_.Next() * 61.0f;
        s_.Current = static_cast<int>(std::nearbyint(product));
    } while (s_.Asked[s_.Current] == 1);
    s_.Asked[s_.Current] = 1;
    e_.Label1.Caption = s_.ObjectNames[s_.Current];

    // The categories are consecutive ranges from id 0: walk their first ids.
    int found = 0;
    s_.CategoryFirst = 0;
    s_.Category = 0;
    while (found != 1) {
        if (s_.Current < s_.GroupSize[0]) {
            found = 1;
            s_.CategoryFirst = 0;
        } else {
            s_.Category = s_.Category + 1;
            s_.CategoryFirst = s_.CategoryFirst + s_.GroupSize[s_.Category - 1];
            if (s_.Current >= s_.CategoryFirst &&
                s_.Current < s_.CategoryFirst + s_.GroupSize[s_.Category])
                found = 1;
        }
    }

    if (IsPictureObject(s_.Current)) {
        ShowChoiceQuestion();
        return;
    }
    ShowHitAreasInPlay();
}

} // namespace quiz
