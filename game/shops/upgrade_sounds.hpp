#pragma once
// The upgrade menus' one set of sounds (reactor, ship, shipyard): choosing an upgrade,
// buying it and being short of money sound the same in every one of them.
namespace game::upgrade_sounds {

inline constexpr const char* kSelect = "upgrade_select";
inline constexpr const char* kBuySuccess = "upgrade_success";
inline constexpr const char* kBuyFail = "upgrade_fail";

}  // namespace game::upgrade_sounds
