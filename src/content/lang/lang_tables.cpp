/*
 * Installs all three text tables in one call, told apart only by argument order.
 */
#include "content/lang/lang_tables.hpp"

namespace qv {

void RegisterLangTables() { LangManager::SetTables(EngContext(), ChineseContext(), Chinese2Context()); }

}  // namespace qv
