/*
 * Fills the engine's resources with each subsystem's templates, then registers the language tables
 * and, last, the scenes.
 */
#include "content/content.hpp"

#include "content/creatures/creature_content.hpp"
#include "content/creatures/pickup_templates.hpp"
#include "content/galaxy/galaxy_templates.hpp"
#include "content/lang/lang_tables.hpp"
#include "content/scenes/scenes.hpp"
#include "content/skills/skill_templates.hpp"
#include "content/templates/frame_templates.hpp"
#include "content/ui/bird_portrait.hpp"
#include "content/world/world_templates.hpp"
#include "engine/core/engine.hpp"

namespace qv {

void RegisterContent(Engine& engine) {
    RegisterFrameTemplates(engine.resources());
    RegisterWorldTemplates(engine.resources());
    RegisterCreatureTemplates(engine.resources());
    RegisterPickupTemplates(engine.resources());
    RegisterSkillTemplates(engine.resources());
    RegisterGalaxyTemplates(engine.resources());
    RegisterBirdDisplays(engine.resources());
    // Takes no argument, so these tables are not tied to the engine passed in.
    RegisterLangTables();
    // Scenes are given the whole engine, where the templates need only its resources.
    RegisterScenes(engine);
}

}  // namespace qv
