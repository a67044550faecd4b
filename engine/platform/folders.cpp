/*
 * Works out the data, cache and asset folders, each by trying sources in a fixed order, with an
 * explicit override first where one is accepted. An empty path tells the caller that no source
 * fitted.
 */
#include "engine/platform/folders.hpp"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path FindDataFolder(const std::string& override) {
    std::error_code ec;
    if (!override.empty()) {
        fs::create_directories(override, ec);
        return fs::absolute(override, ec);
    }
    char* pref = SDL_GetPrefPath("Halcyra", "Halcyra");
    if (!pref) return {};
    fs::path folder = pref;
    SDL_free(pref);
    return folder;
}

fs::path FindCacheFolder() {
    // The XDG rule: a relative value is to be ignored.
    const auto absolute = [](const char* value) {
        // Unset and empty variables count as not absolute, so the lookup moves on to the next
        // source.
        return value && *value ? fs::path(value).is_absolute() : false;
    };
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); absolute(cache))
        return fs::path(cache) / "halcyra";
    if (const char* home = std::getenv("HOME"); absolute(home))
        return fs::path(home) / ".cache" / "halcyra";
    return {};
}

fs::path FindAssetsFolder(const std::string& override) {
    std::error_code ec;
    if (!override.empty()) return fs::absolute(override, ec);
    if (char* base = SDL_GetBasePath()) {
        const fs::path exeDir = base;
        SDL_free(base);
        // Canonicalising removes the "..": an executable in /usr/bin gives
        // /usr/bin/../share/halcyra, returned as /usr/share/halcyra. The error code keeps a
        // missing candidate from throwing.
        for (const fs::path& candidate : {exeDir / "assets", exeDir / ".." / "share" / "halcyra"})
            if (fs::is_directory(candidate, ec)) return fs::weakly_canonical(candidate, ec);
    }
#ifdef HALCYRA_SOURCE_ASSETS
    if (fs::is_directory(HALCYRA_SOURCE_ASSETS, ec)) return HALCYRA_SOURCE_ASSETS;
#endif
    return {};
}

}  // namespace engine
