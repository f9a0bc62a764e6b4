#pragma once
// The pseudo-random numbers of the question draw.

#include <cstdint>

namespace quiz {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Mixes a number into the generator's state.
    virtual void Reseed(std::int32_t number) = 0;
    // The next value r, 0 <= r < 1.
    virtual float Next() = 0;
};

// The program's generator. Its first state comes from the system's entropy, and a reseed
// mixes the number into the state instead of replacing it: the quiz reseeds from the test's
// seconds, which are 0 at the first question of every test, so a reseed from the number alone
// would begin every test of a kind with the same object.
class EntropyRandom final : public RandomSource {
public:
    EntropyRandom();
    explicit EntropyRandom(std::uint64_t initialState);
    void Reseed(std::int32_t number) override;
    float Next() override;

private:
    std::uint64_t state_;
};

} // namespace quiz
