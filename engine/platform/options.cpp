/*
 * Turns the command line into a set of options plus at most one error message, and holds the usage
 * text. A single pass compares each argument with the known names; options that take a value fetch
 * it through a lambda that advances the same index, and numbers go through strict parsers. The
 * first error ends the pass, and conflicts between options are checked afterwards. Options read
 * before an error stay in the result, so callers need to test ok() before relying on them.
 */
#include "engine/platform/options.hpp"

#include <charconv>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

// Succeeds when the whole text is one number that fits T: "12x" stops before the end and fails, as
// do an empty text, a leading space or a plus sign. With "12x" the 12 has already been written to
// `out`, which is why callers parse into a local and copy it on success.
template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseSeconds(std::string_view text, double& out) {
    // from_chars for floating point is complete in GCC 12.
    if (!ParseNumber(text, out)) return false;
    // from_chars also reads "inf" and "nan" as valid doubles, so the finite test has to refuse
    // them; zero is accepted.
    return std::isfinite(out) && out >= 0.0;
}

}  // namespace

ParsedOptions ParseCommandLine(int argc, const char* const* argv) {
    ParsedOptions result;
    AppOptions& o = result.options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like, so "--seed -5" works. Moving `i` here
        // keeps the loop from reading the value again as an option. On false the error is already
        // set and the caller just breaks, which leaves the for loop.
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) {
                result.error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            // An empty folder or file name would quietly mean "the default" (the player's
            // real data folder) or nothing at all.
            if (out.empty()) {
                result.error = std::string(arg) + " needs a value, not an empty one";
                return false;
            }
            return true;
        };
        std::string_view v;
        if (arg == "--help" || arg == "-h") {
            // Parsing carries on after this, so a later bad argument can leave both the help flag
            // and an error set.
            o.help = true;
        } else if (arg == "--windowed") {
            o.windowed = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--autoplay") {
            o.autoplay = true;
        } else if (arg == "--frames") {
            if (!value(v)) break;
            std::int64_t n = 0;
            // Zero is a valid limit here, unlike --bench-frames, which starts at 1.
            if (!ParseNumber(v, n) || n < 0) {
                result.error =
                    "--frames takes a whole number of frames, not '" + std::string(v) + "'";
                break;
            }
            o.frames = n;
        } else if (arg == "--seconds") {
            if (!value(v)) break;
            double s = 0.0;
            if (!ParseSeconds(v, s)) {
                result.error = "--seconds takes a number of seconds, not '" + std::string(v) + "'";
                break;
            }
            o.seconds = s;
        } else if (arg == "--seed") {
            if (!value(v)) break;
            // The 32-bit type sets the range: -5 is accepted, while 3000000000 does not fit and is
            // reported as an error.
            std::int32_t seed = 0;
            if (!ParseNumber(v, seed)) {
                result.error = "--seed takes a whole number, not '" + std::string(v) + "'";
                break;
            }
            o.seed = seed;
        } else if (arg == "--data-dir") {
            if (!value(v)) break;
            // The view is copied into a string, so the options do not depend on argv staying
            // alive.
            o.dataDir = v;
        } else if (arg == "--assets") {
            if (!value(v)) break;
            o.assetsDir = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) break;
            o.screenshot = v;
        } else if (arg == "--gallery") {
            o.gallery = true;
        } else if (arg == "--bench-frames") {
            if (!value(v)) break;
            std::int64_t n = 0;
            if (!ParseNumber(v, n) || n < 1) {
                result.error = "--bench-frames takes a whole number of frames above 0, not '" +
                               std::string(v) + "'";
                break;
            }
            o.benchFrames = n;
        } else if (arg == "--ui-demo") {
            o.uiDemo = true;
        } else if (arg == "--showcase") {
            o.showcase = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--export-sounds") {
            if (!value(v)) break;
            o.exportSounds = v;
        } else if (arg == "--report") {
            if (!value(v)) break;
            o.reportDir = v;
        } else {
            result.error = "unknown option '" + std::string(arg) + "'";
            break;
        }
    }
    // Conflicts are checked after the loop so that the order of the options does not matter. Each
    // check first asks ok(), which keeps the earliest message from being overwritten.
    if (result.ok() && o.headless && !o.screenshot.empty())
        result.error = "--screenshot needs a window; it cannot be combined with --headless";
    // The flags add up as integers: two of them give 2 and are refused, one or none passes.
    if (result.ok() && (o.gallery + o.uiDemo + o.showcase) > 1)
        result.error = "--gallery, --ui-demo and --showcase cannot be combined";
    if (result.ok() && o.headless && o.windowed)
        result.error = "--headless and --windowed cannot be combined";
    // The report follows the game playing itself; a player's own game writes none.
    if (result.ok() && !o.reportDir.empty() && !o.autoplay)
        result.error = "--report needs --autoplay";
    return result;
}

// Written by hand, separately from the parser's chain of names, so a new or changed option has to
// be entered in both places.
std::string UsageText(const std::string& program) {
    return "Usage: " + program +
           " [options]\n"
           "Halcyra - defend the home planet, build its defences, launch the Ark.\n"
           "\n"
           "  --windowed          open in a window instead of full screen\n"
           "  --headless          run without a window or sound (prints a JSON summary)\n"
           "  --frames N          stop after N frames\n"
           "  --seconds S         stop after S seconds of game time (fixed step when headless)\n"
           "  --autoplay          the game plays itself\n"
           "  --seed N            seed the random generator\n"
           "  --data-dir DIR      keep the save game in DIR\n"
           "  --assets DIR        read the game's data files from DIR\n"
           "  --screenshot FILE   write a PNG of the window after the last frame\n"
           "  --gallery           show the rendering showcase instead of the game\n"
           "  --bench-frames N    draw N frames as fast as possible and print frame times\n"
           "  --ui-demo           show the user-interface showcase instead of the game\n"
           "  --showcase          show every structure in a ring for pictures (L levels,\n"
           "                      M materials) instead of the game\n"
           "  --export-sounds DIR write every sound effect and music track to DIR as WAV\n"
           "  --report DIR        with --autoplay: write a balance report (balance.csv) to DIR,\n"
           "                      one row per game minute\n"
           "  --verbose           print every log line on the terminal, not only notices and "
           "errors\n"
           "  --help              show this text\n";
}

}  // namespace engine
