#pragma once
// Runs a job for every row of an image on all cores. Each row is computed by exactly one
// thread and rows do not share results, so the image does not depend on the scheduling.

#include <algorithm>
#include <thread>
#include <vector>

namespace mapgen {

template <typename RowJob> void ForEachRow(int rows, RowJob job) {
    const int threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([=, &job] {
            auto state = job.MakeThreadState();
            for (int row = t; row < rows; row += threads)
                job(row, state);
        });
    }
    for (auto& worker : workers)
        worker.join();
}

} // namespace mapgen
