#pragma once
#include <span>

#include "game/ui/lang_manager.hpp"

namespace qv {

// The three text tables, compiled in as constant data: a text can never fail to load, and a
// table is checked like any other code.
std::span<const LangEntry> EngContext();
std::span<const LangEntry> ChineseContext();
std::span<const LangEntry> Chinese2Context();

// Hands the tables to the language manager.
void RegisterLangTables();

}  // namespace qv
