/*
 * Runs a one-slot mailbox between the game and a writer thread. Submit fills the slot and wakes
 * Run, which empties it, writes without holding the lock and records an outcome for TakeOutcomes.
 * One mutex guards the slot, the flags and the outcomes.
 */
#include "game/progression/save_writer.hpp"

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"

namespace game {

// thread_ is declared last, so the members Run uses exist before it starts.
SaveWriter::SaveWriter(std::filesystem::path savePath)
    : path_(std::move(savePath)), backups_(path_), thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::uint64_t SaveWriter::Submit(std::string text, double playSeconds) {
    std::uint64_t id = 0;
    {
        const std::lock_guard lock(mutex_);
        id = nextId_++;
        waiting_ = Job{id, std::move(text), playSeconds};
    }
    wake_.notify_all();
    return id;
}

std::vector<SaveWriter::Outcome> SaveWriter::TakeOutcomes() {
    const std::lock_guard lock(mutex_);
    return std::exchange(outcomes_, {});
}

void SaveWriter::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        // Testing the slot rather than stopping_ lets a save queued before shutdown still be
        // written.
        if (!waiting_) return;  // stopping, with nothing left to write
        Job job = std::move(*waiting_);
        waiting_.reset();
        // Set before the lock is released: with the slot already empty, Flush would otherwise
        // return during the write.
        writing_ = true;
        lock.unlock();
        backups_.BeforeSave(job.playSeconds);
        const engine::files::WriteResult written = engine::files::WriteAtomic(path_, job.text);
        if (!written.ok) engine::Log::Error("the game could not be saved: ", written.error);
        lock.lock();
        writing_ = false;
        outcomes_.push_back({job.id, written.ok, written.error});
        idle_.notify_all();
    }
}

}  // namespace game
