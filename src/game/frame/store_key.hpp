/*
 * Names the entries of the persistent store as compile-time text, so that writers and readers of a
 * value share one spelling. The constant's name matters only to the code, while the quoted text is
 * what the store looks up: renaming a constant is harmless, but changing its text leaves the value
 * saved under the old text unread, and the reader gets its fallback instead. Two constants must
 * never share a text, or each would overwrite the other's value.
 */
#pragma once
#include <string_view>

namespace qv {

// Every key of the persistent store. "setting:" keys belong to the user settings, "static:" keys
// to the records (and four of them to the upgrades), "account:" to the gem account.
struct StoreKey {
    // User settings.
    static constexpr std::string_view health_bar_on = "setting:healthBar";
    // The text differs from the constant's name here, as it does for a few others, so a key cannot
    // be derived from its constant; copy the quoted text exactly when searching saved data.
    static constexpr std::string_view combo_list_on = "setting:comboList";
    static constexpr std::string_view performance_save_on = "setting:performance";
    static constexpr std::string_view dice_on = "setting:dice_on";
    static constexpr std::string_view zen_on = "setting:zen_on";
    static constexpr std::string_view galaxy_mode_on = "setting:galaxy_mode_on";
    static constexpr std::string_view lang_select = "setting:lang_select";
    static constexpr std::string_view music_on = "setting:music_on";
    static constexpr std::string_view sound_on = "setting:sound_on";
    static constexpr std::string_view music_volume = "setting:music_volume";
    static constexpr std::string_view sound_volume = "setting:sound_volume";
    static constexpr std::string_view tutorial_on = "setting:tutorial_on";
    static constexpr std::string_view joystick_type = "setting:joystick_type";
    static constexpr std::string_view role_type = "setting:role_type";
    static constexpr std::string_view mode_type = "setting:mode_type";
    static constexpr std::string_view view_type = "setting:view_type";
    static constexpr std::string_view control_size = "setting:control_size";

    // Lifetime records.
    static constexpr std::string_view boost_get_cnt = "static:boost_get_cnt";
    static constexpr std::string_view ghost_destroy_cnt = "static:ghost_destroy_cnt";
    static constexpr std::string_view injured_cnt = "static:injured_cnt";
    static constexpr std::string_view dash_cnt = "static:dash_cnt";
    static constexpr std::string_view pop_cnt = "static:pop_cnt";
    static constexpr std::string_view total_distance = "static:total_distance";
    static constexpr std::string_view max_distance = "static:max_distance";
    static constexpr std::string_view highest_score = "static:highest_score";
    static constexpr std::string_view enlight_pylon_cnt = "static:enlight_pylon_cnt";
    static constexpr std::string_view find_company_cnt = "static:find_company_cnt";
    static constexpr std::string_view white_elf_cnt = "static:white_elf_cnt";
    static constexpr std::string_view light_ball_cnt = "static:light_ball_cnt";
    static constexpr std::string_view constellation_cnt = "static:constellation_cnt";
    static constexpr std::string_view meet_constellation_name_list = "static:meet_constellation_name_list";
    static constexpr std::string_view catch_constellation_name_list = "static:catch_constellation_name_list";
    // The constant is in mixed case but the stored text is gem_formation_cnt; the text is the one
    // to keep.
    static constexpr std::string_view gemFormation_cnt = "static:gem_formation_cnt";
    static constexpr std::string_view bless_cnt = "static:bless_cnt";
    static constexpr std::string_view round_cnt = "static:round_cnt";
    static constexpr std::string_view zen_round_cnt = "static:zen_round_cnt";
    static constexpr std::string_view galaxy_round_cnt = "static:galaxy_round_cnt";
    static constexpr std::string_view guard_round_cnt = "static:guard_round_cnt";

    // Upgrades.
    static constexpr std::string_view max_health = "static:max_health";
    // The spelling is the same in the constant and in the stored text. Correcting it in the text
    // would cut off values already saved under it.
    static constexpr std::string_view max_enegy = "static:max_enegy";
    // The upgrades share the static: prefix with the lifetime records, so code that picks out
    // records by prefix would catch these four as well.
    static constexpr std::string_view dash_enable = "static:dash_enable";
    static constexpr std::string_view shield_enable = "static:shield_enable";

    // Gem account.
    static constexpr std::string_view crystal_cnt = "account:crystal_cnt";
};

}  // namespace qv
