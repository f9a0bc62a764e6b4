#include "quiz/random_source.h"

#include <random>

namespace quiz {
namespace {

// splitmix64: a full-period 64-bit sequence with a strong output mix.
std::uint64_t SplitMix(std::uint64_t& state) {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

EntropyRandom::EntropyRandom() {
    std::random_device device;
    state_ = (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

EntropyRandom::EntropyRandom(std::uint64_t initialState) : state_(initialState) {}

void EntropyRandom::Reseed(std::int32_t number) {
    std::uint64_t mixed = state_ ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(number)) *
                                    0xD6E8FEB86659FD93ull);
    state_ = SplitMix(mixed);
}

float EntropyRandom::Next() {
    // 24 bits fill a float's mantissa exactly, so every value is below 1 and each of the
    // 2^24 steps of [0, 1) can come.
    return static_cast<float>(SplitMix(state_) >> 40) * (1.0f / 16777216.0f);
}

} // namespace quiz
