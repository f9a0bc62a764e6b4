#pragma once
// The map scaled for one device pixel ratio and, for each outline picture, how laying it into
// the map changes the scaled map. A worker thread makes them: the map first, so that the first
// paint waits for it alone, then, once the map has been taken for that paint, the outlines, so
// that showing one later only copies pixels.

#include "quiz/question_bank.h"
#include "window/qt/pixel_difference.h"

#include <QImage>
#include <QSize>

#include <array>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace win {

class MapPreparation {
public:
    explicit MapPreparation(qreal devicePixelRatio);
    // Stops the worker at its next outline and waits for it.
    ~MapPreparation();
    MapPreparation(const MapPreparation&) = delete;
    MapPreparation& operator=(const MapPreparation&) = delete;

    qreal Ratio() const { return ratio_; }
    // The scaled map, null when the map could not be decoded; waits for the worker if needed.
    const QImage& Map();
    // What outline picture `id` changes in the scaled map; waits for the worker if needed.
    const PixelDifference& Outline(int id);

    // The map's size on the screen in device pixels.
    static QSize DeviceSize(qreal devicePixelRatio);

private:
    static constexpr int kOutlineCount = quiz::kMountainCount + quiz::kRiverCount;
    static_assert(quiz::kRiverFirst == quiz::kMountainFirst + quiz::kMountainCount,
                  "the outline pictures have consecutive ids");
    using Outlines = std::array<PixelDifference, kOutlineCount>;

    void Prepare(std::stop_token stop);

    const qreal ratio_;
    std::promise<QImage> mapPromise_;
    std::promise<Outlines> outlinesPromise_;
    std::future<QImage> mapFuture_ = mapPromise_.get_future();
    std::future<Outlines> outlinesFuture_ = outlinesPromise_.get_future();
    std::mutex mutex_;
    std::condition_variable_any mapTaken_;
    bool mapWasTaken_ = false; // guarded by mutex_
    std::optional<QImage> map_;
    std::optional<Outlines> outlines_;
    std::jthread worker_; // last, so that it is stopped and joined before the rest goes
};

} // namespace win
