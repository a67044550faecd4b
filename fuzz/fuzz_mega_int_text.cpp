// Fuzz target: any bytes as the text a MegaInt is built from.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.hpp"
#include "fault_report.hpp"
#include "tests/game/core/mega_int_text_check.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);  // most inputs are not numbers and log an error line each
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    game::fuzz::AbortOnFaults("MegaInt text", game::testing::CheckMegaIntText(text));
    return 0;
}
