// Fuzz target: any bytes as the text of a saved game (and as a UTC time).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.hpp"
#include "fault_report.hpp"
#include "tests/game/progression/save_input_check.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);  // a damaged save logs a line per field it repairs
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    game::fuzz::AbortOnFaults("save loader", game::testing::CheckSaveText(bytes));
    return 0;
}
