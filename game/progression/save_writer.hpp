#pragma once
// Writes the save on a thread of its own, so a frame never waits on the disk's syncs. The
// game hands over the finished text of a save; only the newest one waits (an older one
// still waiting is dropped, as the newer holds everything it held), and the writer runs the
// same protocol as ever: the rotating backups refreshed, then the atomic write with the
// previous save kept. The game collects the outcomes on its own thread, and waits for the
// writer only when it exits.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/progression/save_backups.hpp"

namespace game {

class SaveWriter {
public:
    struct Outcome {
        std::uint64_t id = 0;
        bool ok = false;
        std::string error;  // the system's words, when not ok
    };

    explicit SaveWriter(std::filesystem::path savePath);
    // Finishes the save still waiting, then stops.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Queues `text` as the newest save (`playSeconds` of this session decide which backups
    // are due) and returns its id.
    std::uint64_t Submit(std::string text, double playSeconds);
    // The outcomes of the saves finished since the last call, oldest first; a save dropped
    // for a newer one has none.
    std::vector<Outcome> TakeOutcomes();
    // Returns once nothing waits and nothing is being written.
    void Flush();

private:
    struct Job {
        std::uint64_t id;
        std::string text;
        double playSeconds;
    };
    void Run();

    std::filesystem::path path_;
    SaveBackups backups_;  // used by the writer's thread only
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<Job> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::uint64_t nextId_ = 1;
    std::vector<Outcome> outcomes_;
    std::thread thread_;
};

}  // namespace game
