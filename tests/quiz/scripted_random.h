#pragma once
// A generator that hands out the values a test lines up, and counts its reseeds.

#include "bank_facts.h"

#include "quiz/random_source.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <stdexcept>

namespace quiz_test {

class ScriptedRandom final : public quiz::RandomSource {
public:
    void Queue(std::initializer_list<float> values) { values_.insert(values_.end(), values); }
    void Queue(float value) { values_.push_back(value); }

    void Reseed(std::int32_t number) override {
        ++reseeds;
        lastSeed = number;
    }
    float Next() override {
        // Throwing ends the test instead of looping in a draw that never finds a free object.
        if (values_.empty())
            throw std::logic_error("the quiz drew more values than the test lined up");
        const float value = values_.front();
        values_.pop_front();
        return value;
    }

    std::size_t Remaining() const { return values_.size(); }

    int reseeds = 0;
    std::int32_t lastSeed = -1;

private:
    std::deque<float> values_;
};

// A value for which the draw within a category of `size` objects gives its `offset`-th object.
inline float ValueForCategoryDraw(int offset, int size) {
    return (static_cast<float>(offset) + 0.5f) / static_cast<float>(size);
}

// A value for which the draw from all objects gives `id`: a product a quarter below the id.
inline float ValueForAnyDraw(int id) {
    return id == 0 ? 0.0f : (static_cast<float>(id) - 0.25f) / 61.0f;
}

// A value for which the next draw of a test started with category button `option` gives `id`.
inline float ValueToDraw(int option, int id) {
    if (option == 4)
        return ValueForAnyDraw(id);
    const auto category = static_cast<std::size_t>(option);
    return ValueForCategoryDraw(id - kFirstIds[category], kCategorySizes[category]);
}

} // namespace quiz_test
